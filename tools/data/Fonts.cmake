# Fonts: build commands that copy the game's font faces and their licences
# from the Debian font packages into the data tree.
#
#   include(tools/data/Fonts.cmake)
#   farhops_font_outputs(${GAME_DATA_STAGE} FONT_FILES)
#   list(APPEND GAME_DATA_STAGED ${FONT_FILES})
#
# data/fonts/fonts.txt lists one file per line: "FILE  SOURCE" with FILE
# relative to the data tree and SOURCE an absolute path that a package of
# tools/debian-packages.txt installs. A missing source stops the configure
# step with the package to install, rather than a half-built pack.

set(_FARHOPS_FONTS_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." CACHE INTERNAL "")
get_filename_component(_FARHOPS_FONTS_ROOT "${_FARHOPS_FONTS_ROOT}" ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/Manifest.cmake")

function(farhops_font_outputs OUT_DIR RESULT_VAR)
  set(manifest "${_FARHOPS_FONTS_ROOT}/data/fonts/fonts.txt")
  farhops_manifest_rows("${manifest}" 2 2 rows)
  set(outputs)
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 file)
    list(GET fields 1 source)
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "${manifest}: ${source} is missing; run ./run build to install the font packages")
    endif()
    set(output "${OUT_DIR}/${file}")
    get_filename_component(folder "${output}" DIRECTORY)
    add_custom_command(OUTPUT "${output}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
      COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${output}"
      DEPENDS "${source}" "${manifest}"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()
  set(${RESULT_VAR} ${outputs} PARENT_SCOPE)
endfunction()
