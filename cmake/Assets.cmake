# Programs find their assets beside themselves, so the build lays them there, with the fonts.
set(asset_copies)
function(gridhold_lay_asset source place)
  set(copy "${CMAKE_BINARY_DIR}/assets/${place}")
  add_custom_command(OUTPUT "${copy}" DEPENDS "${source}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${copy}"
                     COMMENT "Laying ${place}")
  set(asset_copies ${asset_copies} "${copy}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets"
     "${PROJECT_SOURCE_DIR}/assets/*")
foreach(file IN LISTS asset_files)
  gridhold_lay_asset("${PROJECT_SOURCE_DIR}/assets/${file}" "${file}")
endforeach()

find_path(LATO_FOLDER Lato-Black.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/lato lato TTF REQUIRED)
foreach(font Lato-Black.ttf Lato-Bold.ttf)
  gridhold_lay_asset("${LATO_FOLDER}/${font}" "fonts/${font}")
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_copies})
