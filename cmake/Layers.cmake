set(GRIDHOLD_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(gridhold_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# gridhold_layer(<name> ON <layers>...) makes the library of src/<name>. Its include path holds a
# link to that folder alone, so an include that reaches upwards does not compile.
function(gridhold_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" ON)
  set(door "${CMAKE_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${door}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${name}" "${door}/${name}" SYMBOLIC)

  gridhold_sources(sources src/${name})
  if(NOT sources)
    set(sources "${CMAKE_BINARY_DIR}/empty.cpp")
    file(CONFIGURE OUTPUT "${sources}" CONTENT "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${door}")
  target_link_libraries(${name} PUBLIC ${layer_ON})
  target_precompile_headers(${name} PRIVATE ${GRIDHOLD_COMMON_HEADERS})
endfunction()

# gridhold_program(<name> FOLDER <folder> USES <libraries>...) makes a program of a folder.
function(gridhold_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" FOLDER USES)
  gridhold_sources(sources ${program_FOLDER})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/${program_FOLDER}")
  target_link_libraries(${name} PRIVATE ${program_USES})
  add_dependencies(${name} assets)
endfunction()
