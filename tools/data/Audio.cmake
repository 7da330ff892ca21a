# Sound effects and music: build commands that render data/sounds and
# data/music into Ogg Vorbis files.
#
#   include(tools/data/Audio.cmake)
#   farhops_audio_outputs(${GAME_DATA_STAGE} AUDIO_FILES)
#   list(APPEND GAME_DATA_STAGED ${AUDIO_FILES})
#
# farhops_audio_outputs(OUT_DIR RESULT_VAR) reads the two manifests,
# data/sounds/sounds.txt and data/music/music.txt ("RESOURCE_ID  FILE
# [streamed]" per line, "#" starts a comment), and adds one build command per
# distinct FILE, writing ${OUT_DIR}/FILE:
#   sounds/NAME.ogg          from the recipe data/sounds/NAME.sh
#                            (tools/data/render_sound.sh)
#   music/PIECE_PART.ogg     from part PART (intro, loop or once) of
#                            data/music/PIECE.abc (tools/data/render_music.sh)
# Each command depends on its source and its render script (and the sound
# helpers, the loudness targets of tools/data/levels.sh and the meter
# tools/data/measure_audio.py), so only what changed renders again, and the build runs them in
# parallel. RESULT_VAR receives the list of output files.
# The tools come from the Debian packages sox, libsox-fmt-all, vorbis-tools,
# abcmidi, fluidsynth, fluid-soundfont-gm and python3 (the loudness meter).

set(_FARHOPS_AUDIO_ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." CACHE INTERNAL "")
get_filename_component(_FARHOPS_AUDIO_ROOT "${_FARHOPS_AUDIO_ROOT}" ABSOLUTE)

include("${CMAKE_CURRENT_LIST_DIR}/Manifest.cmake")

# _farhops_audio_manifest(FILE OUT_VAR): the distinct file names of a manifest
function(_farhops_audio_manifest manifest out_var)
  farhops_manifest_rows("${manifest}" 2 3 rows)
  set(files)
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 1 file)
    list(APPEND files "${file}")
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(farhops_audio_outputs OUT_DIR RESULT_VAR)
  set(root "${_FARHOPS_AUDIO_ROOT}")
  set(sound_script "${root}/tools/data/render_sound.sh")
  set(music_script "${root}/tools/data/render_music.sh")
  set(sound_lib "${root}/data/sounds/_lib.sh")
  # the loudness targets and the loudness meter both scripts level with
  set(levels "${root}/tools/data/levels.sh" "${root}/tools/data/measure_audio.py")
  set(outputs)

  _farhops_audio_manifest("${root}/data/sounds/sounds.txt" sound_files)
  foreach(file IN LISTS sound_files)
    if(NOT file MATCHES "^sounds/([a-z0-9_]+)\\.ogg$")
      message(FATAL_ERROR "data/sounds/sounds.txt: \"${file}\" is not sounds/<name>.ogg")
    endif()
    set(recipe "${root}/data/sounds/${CMAKE_MATCH_1}.sh")
    if(NOT EXISTS "${recipe}")
      message(FATAL_ERROR "No sound recipe ${recipe} for ${file}")
    endif()
    set(output "${OUT_DIR}/${file}")
    add_custom_command(OUTPUT "${output}"
      COMMAND bash "${sound_script}" "${recipe}" "${output}"
      DEPENDS "${recipe}" "${sound_lib}" "${sound_script}" ${levels}
      COMMENT "Rendering ${file}"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()

  _farhops_audio_manifest("${root}/data/music/music.txt" music_files)
  foreach(file IN LISTS music_files)
    if(NOT file MATCHES "^music/([a-z0-9_]+)_(intro|loop|once)\\.ogg$")
      message(FATAL_ERROR "data/music/music.txt: \"${file}\" is not music/<piece>_<intro|loop|once>.ogg")
    endif()
    set(abc "${root}/data/music/${CMAKE_MATCH_1}.abc")
    set(part "${CMAKE_MATCH_2}")
    if(NOT EXISTS "${abc}")
      message(FATAL_ERROR "No music source ${abc} for ${file}")
    endif()
    set(output "${OUT_DIR}/${file}")
    add_custom_command(OUTPUT "${output}"
      COMMAND bash "${music_script}" "${abc}" "${part}" "${output}"
      DEPENDS "${abc}" "${music_script}" ${levels}
      COMMENT "Rendering ${file}"
      VERBATIM)
    list(APPEND outputs "${output}")
  endforeach()

  set(${RESULT_VAR} ${outputs} PARENT_SCOPE)
endfunction()
