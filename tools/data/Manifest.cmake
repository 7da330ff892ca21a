# Reading the data manifests (data/art/*/render.txt, data/sounds/sounds.txt,
# data/music/music.txt, data/fonts/fonts.txt): one entry per line, fields
# separated by blanks, "#" starting a comment line.
#
#   farhops_manifest_rows(MANIFEST MIN_FIELDS MAX_FIELDS OUT_VAR)
#
# OUT_VAR receives one item per entry with its fields joined by "|"; turn an
# item back into a list with string(REPLACE "|" ";" fields "${row}"). A line
# with too few or too many fields stops the configure step and names the line.
# The manifest becomes a configure dependency, so editing it re-runs CMake.

function(farhops_manifest_rows manifest min_fields max_fields out_var)
  if(NOT EXISTS "${manifest}")
    message(FATAL_ERROR "Manifest not found: ${manifest}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
  file(STRINGS "${manifest}" lines)
  set(rows)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
    list(LENGTH fields count)
    if(count LESS min_fields OR count GREATER max_fields)
      message(FATAL_ERROR "${manifest}: expected ${min_fields} to ${max_fields} fields on \"${line}\"")
    endif()
    list(JOIN fields "|" row)
    list(APPEND rows "${row}")
  endforeach()
  set(${out_var} ${rows} PARENT_SCOPE)
endfunction()
