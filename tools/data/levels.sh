# The loudness every sound effect and piece of music is levelled to (bash,
# sourced by render_sound.sh and render_music.sh).
#
# Loudness is measured as the game plays a file (tools/data/measure_audio.py
# --loudness): ITU-R BS.1770 integrated loudness, with the two channels of a
# stereo file each counted at half power. The mixer plays a file at the
# centre with each side at -3 dB: a mono effect goes to both speakers (in
# full, all told), each channel of a stereo piece to its own speaker at half
# power. So a mono effect and a stereo piece at the same figure sound equally
# loud in the game.
#
# The music is levelled 6 dB over the effects: the mixer's volume curve,
# (10^v - 1) / 9, plays the music line at its default volume 0.5 at -12.4 dB
# and at the top of the music slider (0.75) at -5.8 dB, while the effects
# line plays at 1 (0 dB). The music then sits about 6 dB under the effects
# by default and level with them with the slider at the top.
SOUND_LOUDNESS=-20   # LUFS; a recipe may set LEVEL, in dB from this
MUSIC_LOUDNESS=-14   # LUFS
PEAK_CEILING=-1.5    # dBFS: no file is raised further than its peak allows
_LEVELS_MEASURE=$(cd "${BASH_SOURCE[0]%/*}" && pwd)/measure_audio.py

# level_gain FILE TARGET: prints the gain in dB that brings FILE to TARGET
# LUFS, or less where the peak would pass PEAK_CEILING.
level_gain() {
  local file=$1 target=$2 loud peak
  loud=$(python3 "$_LEVELS_MEASURE" --loudness "$file") || return 1
  peak=$(LC_ALL=C command sox "$file" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
  [ -n "$peak" ] || { echo "level_gain: no peak for $file" >&2; return 1; }
  awk -v l="$loud" -v p="$peak" -v t="$target" -v c="$PEAK_CEILING" \
    'BEGIN { g = t - l; if (g > c - p) g = c - p; printf "%.2f\n", g }'
}
