# Art: build commands that render the SVG sources of data/art into PNGs.
#
#   include(tools/data/Art.cmake)
#   farhops_art_outputs(${GAME_DATA_STAGE} ART_FILES)
#   list(APPEND GAME_DATA_STAGED ${ART_FILES})
#
# Every data/art/<set>/render.txt lists one picture per line:
#   RESOURCE_ID  SOURCE_SVG  WIDTH  HEIGHT  OUTPUT_PNG
# with SOURCE_SVG relative to the manifest's folder and OUTPUT_PNG relative
# to the rendered data root. One command per picture, so only what changed
# renders again and the build renders in parallel (rsvg-convert, from the
# Debian package librsvg2-bin).

set(_FARHOPS_ART_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." CACHE INTERNAL "")
get_filename_component(_FARHOPS_ART_ROOT "${_FARHOPS_ART_ROOT}" ABSOLUTE)
include("${CMAKE_CURRENT_LIST_DIR}/Manifest.cmake")

function(farhops_art_outputs OUT_DIR RESULT_VAR)
  set(root "${_FARHOPS_ART_ROOT}")
  set(script "${root}/tools/data/render_svg.sh")
  file(GLOB manifests CONFIGURE_DEPENDS "${root}/data/art/*/render.txt")
  set(outputs)
  foreach(manifest IN LISTS manifests)
    get_filename_component(folder "${manifest}" DIRECTORY)
    farhops_manifest_rows("${manifest}" 5 5 rows)
    foreach(row IN LISTS rows)
      string(REPLACE "|" ";" fields "${row}")
      list(GET fields 1 svg)
      list(GET fields 2 width)
      list(GET fields 3 height)
      list(GET fields 4 png)
      if(NOT png MATCHES "^[a-z0-9_/]+\\.png$")
        message(FATAL_ERROR "${manifest}: \"${png}\" must be a lower-case .png path")
      endif()
      set(output "${OUT_DIR}/${png}")
      # Aliases may name one picture twice; render it once.
      if(output IN_LIST outputs)
        continue()
      endif()
      add_custom_command(OUTPUT "${output}"
        COMMAND "${script}" "${folder}/${svg}" ${width} ${height} "${output}"
        DEPENDS "${folder}/${svg}" "${script}"
        VERBATIM)
      list(APPEND outputs "${output}")
    endforeach()
  endforeach()
  set(${RESULT_VAR} ${outputs} PARENT_SCOPE)
endfunction()
