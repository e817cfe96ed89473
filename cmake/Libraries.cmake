find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(box2d REQUIRED)
pkg_check_modules(Backends REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet openal)

# What the engine's headers are written in, and so what every layer sees.
add_library(engine_vocabulary INTERFACE)
target_link_libraries(engine_vocabulary INTERFACE glm::glm fmt::fmt)
target_compile_definitions(engine_vocabulary INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine's source files may include.
add_library(engine_backends INTERFACE)
target_link_libraries(engine_backends INTERFACE PkgConfig::Backends box2d::box2d nlohmann_json::nlohmann_json)
