#!/bin/bash
# Renders one sound-effect recipe to Ogg Vorbis (44.1 kHz, 16-bit source).
#
#   tools/data/render_sound.sh data/sounds/cash.sh build/data/sounds/cash.ogg
#
# A recipe is a bash fragment that synthesises its sound with sox from nothing
# and writes a WAV file to "$OUT". It runs inside a private scratch directory
# (its current directory) and may use the helpers of _lib.sh in the recipe's
# folder, which are loaded first. The result is levelled to the loudness of
# every effect (SOUND_LOUDNESS in levels.sh beside this script); a recipe may
# set LEVEL (dB, default 0) to sit above or below it, as a background loop does.
#
# The output is byte-identical on every run: sox runs with -R (fixed seeds for
# noise and dither) and oggenc with a fixed stream serial number. Any sox clip
# warning is an error, so no sound is ever rendered clipped.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 RECIPE.sh OUT.ogg" >&2
  exit 2
fi
absolute() { if [[ $1 == /* ]]; then REPLY=$1; else REPLY=$PWD/$1; fi; }
absolute "$1"; RECIPE=$REPLY
absolute "$2"; DEST=$REPLY
LIB=${RECIPE%/*}/_lib.sh
[ -f "$RECIPE" ] || { echo "render_sound: no recipe $RECIPE" >&2; exit 1; }
[ -f "$LIB" ] || { echo "render_sound: no helper library $LIB" >&2; exit 1; }
[ -d "${DEST%/*}" ] || mkdir -p "${DEST%/*}"

export LC_ALL=C
WORK=$(mktemp -d "${TMPDIR:-/tmp}/render_sound.XXXXXX")
PART=${DEST%/*}/.${DEST##*/}.$$.part
trap 'rm -rf "$WORK" "$PART"' EXIT

OUT=$WORK/recipe_out.wav
LEVEL=0
# shellcheck source=levels.sh
. "${BASH_SOURCE[0]%/*}/levels.sh"
cd "$WORK"

# Every sox call of a recipe is repeatable (-R) and fails on clipping.
sox() {
  local err=""
  if ! command sox -R "$@" 2>"$WORK/.sox_err"; then
    read -r -d '' err <"$WORK/.sox_err" || true
    printf '%s\n' "$err" >&2
    return 1
  fi
  read -r -d '' err <"$WORK/.sox_err" || true
  if [[ $err == *clipped* ]]; then
    printf 'render_sound: clipping in %s: sox %s\n%s\n' "${RECIPE##*/}" "$*" "$err" >&2
    return 1
  fi
}

# shellcheck source=/dev/null
. "$LIB"
# shellcheck source=/dev/null
. "$RECIPE"
[ -s "$OUT" ] || { echo "render_sound: $RECIPE wrote no \$OUT" >&2; exit 1; }

# Master: 44.1 kHz, levelled to the effects' loudness, 16 bit; then Ogg
# Vorbis at quality 4.
sox "$OUT" -r 44100 -e floating-point -b 32 "$WORK/raw.wav" gain -n -12
GAIN=$(level_gain "$WORK/raw.wav" "$((SOUND_LOUDNESS + LEVEL))")
sox "$WORK/raw.wav" -b 16 -e signed-integer "$WORK/master.wav" gain "$GAIN"
oggenc -Q -q 4 --serial 1 -o "$PART" "$WORK/master.wav"
mv -f "$PART" "$DEST"
