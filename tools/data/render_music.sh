#!/bin/bash
# Renders one part of a piece of music written in ABC to Ogg Vorbis.
#
#   tools/data/render_music.sh data/music/main.abc loop build/data/music/main_loop.ogg
#
# The ABC file holds up to two tunes: X:1 is the intro, X:2 the loop. PART is
#   intro  X:1 played once, cut exactly at its last bar line, so that the loop
#          follows without a gap (give the intro the loop's last bar as its
#          own last bar and the hand-over sounds like the loop's own seam);
#   loop   X:2 as a seamless loop: the tune is rendered twice in a row and only
#          the second pass is kept, so the reverb tail of the end of the loop
#          sounds over its beginning, just as when the game plays it again;
#   once   X:2 played once, with its full reverb tail (a piece that is not
#          looped).
# A tune must keep one tempo. Its voices must not be declared in the header
# (V: lines belong to the body, after K:). An optional comment line
# "% render-gain: G" sets the synthesiser gain (default 0.5); the same gain
# for every part of a piece keeps its intro and loop at one level.
#
# MIDI by abc2midi, audio by fluidsynth with the FluidR3 General MIDI
# soundfont, then Ogg Vorbis by oggenc with a fixed serial number: the output
# is byte-identical on every run. Clipping is an error.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 FILE.abc intro|loop|once OUT.ogg" >&2
  exit 2
fi
ABC=$1 PART=$2 DEST=$3
SF2=${FARHOPS_SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
[ -f "$ABC" ] || { echo "render_music: no file $ABC" >&2; exit 1; }
[ -f "$SF2" ] || { echo "render_music: no soundfont $SF2 (Debian package fluid-soundfont-gm)" >&2; exit 1; }
case $PART in
  intro) TUNE=1 ;;
  loop|once) TUNE=2 ;;
  *) echo "render_music: PART must be intro, loop or once, not $PART" >&2; exit 2 ;;
esac

export LC_ALL=C
[[ $DEST == /* ]] || DEST=$PWD/$DEST
[ -d "${DEST%/*}" ] || mkdir -p "${DEST%/*}"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/render_music.XXXXXX")
OUTPART=${DEST%/*}/.${DEST##*/}.$$.part
trap 'rm -rf "$WORK" "$OUTPART"' EXIT

GAIN=0.5
while IFS= read -r line; do
  if [[ $line =~ ^%[[:space:]]*render-gain:[[:space:]]*([0-9.]+) ]]; then GAIN=${BASH_REMATCH[1]}; break; fi
done <"$ABC"

# The tune: from its "X:n" line up to the next "X:" line or the end.
awk -v n="$TUNE" '/^X:/ { on = ($0 ~ "^X: *" n "[[:space:]]*$") } on' "$ABC" >"$WORK/once.abc"
grep -q '^K:' "$WORK/once.abc" || { echo "render_music: $ABC has no tune X:$TUNE" >&2; exit 1; }
# The same tune played twice: the header, then the body twice over.
awk '!body { print; if ($0 ~ /^K:/) body = 1; next } /^[[:space:]]*$/ { next } { b = b $0 "\n" } END { printf "%s%s", b, b }' \
  "$WORK/once.abc" >"$WORK/twice.abc"

midi() { # ABC MIDI
  if ! abc2midi "$1" "$TUNE" -o "$2" >"$WORK/abc2midi.log" 2>&1 || [ ! -s "$2" ]; then
    cat "$WORK/abc2midi.log" >&2
    echo "render_music: abc2midi failed on $ABC (tune X:$TUNE)" >&2
    exit 1
  fi
  if grep -qi 'error' "$WORK/abc2midi.log"; then
    cat "$WORK/abc2midi.log" >&2
    echo "render_music: abc2midi reports errors in $ABC (tune X:$TUNE)" >&2
    exit 1
  fi
}
midi "$WORK/once.abc" "$WORK/once.mid"
midi "$WORK/twice.abc" "$WORK/twice.mid"

# Length of one pass, in samples at 44.1 kHz: in the doubled MIDI file the
# first note of the second pass comes exactly one pass after the first note.
mftext "$WORK/once.mid" >"$WORK/once.txt"
mftext "$WORK/twice.mid" >"$WORK/twice.txt"
SAMPLES=$(awk '
  FNR == 1 { file++ }
  file == 1 && /Note on/ && !/vol=0/ { n1++ }
  file == 2 && /^Header/ { split($0, h, "division="); div = h[2] + 0 }
  file == 2 && /Tempo/ { split($0, q, "="); t = q[3] + 0; if (!(t in seen)) { seen[t]; tempos++; tempo = t } }
  file == 2 && /Note on/ && !/vol=0/ { split($1, x, "="); times[++n2] = x[2] + 0 }
  END {
    if (tempos != 1) { print "tempo changes are not supported" > "/dev/stderr"; exit 1 }
    if (n2 != 2 * n1) { print "played twice, the tune does not repeat itself: it must start in the state it ends in (give its first beat a chord symbol when it uses chord symbols)" > "/dev/stderr"; exit 1 }
    # sort the note times (insertion sort: the lists are short)
    for (i = 2; i <= n2; i++) { v = times[i]; j = i - 1; while (j > 0 && times[j] > v) { times[j + 1] = times[j]; j-- } times[j + 1] = v }
    ticks = times[n1 + 1] - times[1]
    printf "%d\n", ticks * tempo / div / 1000000 * 44100 + 0.5
  }' "$WORK/once.txt" "$WORK/twice.txt")
[ "${SAMPLES:-0}" -gt 0 ] || { echo "render_music: cannot measure the length of $ABC (tune X:$TUNE)" >&2; exit 1; }

# fluidsynth renders until every note has died away, so the doubled file
# also yields the tail after the second pass.
MID=$WORK/twice.mid
[ "$PART" = once ] && MID=$WORK/once.mid
# (-f /dev/null: no user or system configuration file may change the sound)
HOME=$WORK fluidsynth -n -i -q -f /dev/null -F "$WORK/synth.wav" -T wav -O float -r 44100 -g "$GAIN" \
  "$SF2" "$MID" >"$WORK/fluidsynth.log" 2>&1 || {
  cat "$WORK/fluidsynth.log" >&2; echo "render_music: fluidsynth failed" >&2; exit 1; }

case $PART in
  intro) CUT=(trim 0 "${SAMPLES}s") ;;
  loop)  CUT=(trim "${SAMPLES}s" "${SAMPLES}s") ;;
  once)  CUT=(reverse silence 1 0.01 -70d reverse) ;;
esac
if ! sox -R "$WORK/synth.wav" -b 16 -e signed-integer "$WORK/master.wav" "${CUT[@]}" 2>"$WORK/sox.log" \
   || grep -q 'clipped' "$WORK/sox.log"; then
  cat "$WORK/sox.log" >&2
  echo "render_music: $ABC $PART clips or fails: lower its render-gain" >&2
  exit 1
fi
oggenc -Q -q 4 --serial 1 -o "$OUTPART" "$WORK/master.wav"
mv -f "$OUTPART" "$DEST"
