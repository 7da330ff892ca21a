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
# (V: lines belong to the body, after K:).
#
# MIDI by abc2midi, audio by fluidsynth with the FluidR3 General MIDI
# soundfont in a medium room (a voice sets its own reverb send with
# "%%MIDI control 91 N" and its place in the stereo field with
# "%%MIDI control 10 N"), then levelled to the music's loudness
# (MUSIC_LOUDNESS in levels.sh beside this script) and Ogg Vorbis by oggenc
# with a fixed serial number: the output is byte-identical on every run.
# Every part of a piece takes the gain that levels X:2, so that an intro and
# its loop sound equally loud. Clipping is an error.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 FILE.abc intro|loop|once OUT.ogg" >&2
  exit 2
fi
ABC=$1 PART=$2 DEST=$3
SF2=${FARHOPS_SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
# shellcheck source=levels.sh
. "${BASH_SOURCE[0]%/*}/levels.sh"
[ -f "$ABC" ] || { echo "render_music: no file $ABC" >&2; exit 1; }
[ -f "$SF2" ] || { echo "render_music: no soundfont $SF2 (Debian package fluid-soundfont-gm)" >&2; exit 1; }
case $PART in
  intro|loop|once) ;;
  *) echo "render_music: PART must be intro, loop or once, not $PART" >&2; exit 2 ;;
esac

export LC_ALL=C
[[ $DEST == /* ]] || DEST=$PWD/$DEST
[ -d "${DEST%/*}" ] || mkdir -p "${DEST%/*}"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/render_music.XXXXXX")
OUTPART=${DEST%/*}/.${DEST##*/}.$$.part
trap 'rm -rf "$WORK" "$OUTPART"' EXIT

midi() { # ABC MIDI TUNE
  if ! abc2midi "$1" "$3" -o "$2" >"$WORK/abc2midi.log" 2>&1 || [ ! -s "$2" ]; then
    cat "$WORK/abc2midi.log" >&2
    echo "render_music: abc2midi failed on $ABC (tune X:$3)" >&2
    exit 1
  fi
  if grep -qi 'error' "$WORK/abc2midi.log"; then
    cat "$WORK/abc2midi.log" >&2
    echo "render_music: abc2midi reports errors in $ABC (tune X:$3)" >&2
    exit 1
  fi
}

# render_part PART: synthesises the part (intro: tune X:1, loop and once:
# X:2) into $WORK/PART/synth.wav, its length in samples in $WORK/PART/samples
render_part() {
  local part=$1 tune=2 dir
  [ "$part" = intro ] && tune=1
  dir=$WORK/$part; mkdir -p "$dir"

  # The tune: from its "X:n" line up to the next "X:" line or the end.
  awk -v n="$tune" '/^X:/ { on = ($0 ~ "^X: *" n "[[:space:]]*$") } on' "$ABC" >"$dir/once.abc"
  grep -q '^K:' "$dir/once.abc" || { echo "render_music: $ABC has no tune X:$tune" >&2; exit 1; }
  # The same tune played twice: the header, then the body twice over.
  awk '!body { print; if ($0 ~ /^K:/) body = 1; next } /^[[:space:]]*$/ { next } { b = b $0 "\n" } END { printf "%s%s", b, b }' \
    "$dir/once.abc" >"$dir/twice.abc"
  midi "$dir/once.abc" "$dir/once.mid" "$tune"
  midi "$dir/twice.abc" "$dir/twice.mid" "$tune"

  # Length of one pass, in samples at 44.1 kHz: in the doubled MIDI file the
  # first note of the second pass comes exactly one pass after the first note.
  mftext "$dir/once.mid" >"$dir/once.txt"
  mftext "$dir/twice.mid" >"$dir/twice.txt"
  local samples
  samples=$(awk '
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
    }' "$dir/once.txt" "$dir/twice.txt")
  [ "${samples:-0}" -gt 0 ] || { echo "render_music: cannot measure the length of $ABC (tune X:$tune)" >&2; exit 1; }

  # fluidsynth renders until every note has died away, so the doubled file
  # also yields the tail after the second pass. The synthesiser's gain leaves
  # headroom; the level comes afterwards. The room: medium size, a little
  # damped, as wide as it goes.
  local mid=$dir/twice.mid
  [ "$part" = once ] && mid=$dir/once.mid
  # (-f /dev/null: no user or system configuration file may change the sound)
  HOME=$WORK fluidsynth -n -i -q -f /dev/null -F "$dir/synth.wav" -T wav -O float -r 44100 -g 0.3 \
    -R 1 -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.35 -o synth.reverb.width=1 -o synth.reverb.level=0.9 \
    -C 1 "$SF2" "$mid" >"$dir/fluidsynth.log" 2>&1 || {
    cat "$dir/fluidsynth.log" >&2; echo "render_music: fluidsynth failed" >&2; exit 1; }

  echo "$samples" >"$dir/samples"
}

# cut_part PART OUT.wav [LIMIT]: the rendered part as 32-bit float, cut to
# its length, not yet levelled. With LIMIT (dBFS), a limiter first holds the
# peaks of the whole rendering under it: the loop's second pass then starts
# with the limiter in the state that the end of the first pass left, as when
# the game plays it again.
cut_part() {
  local part=$1 out=$2 dir=$WORK/$1 samples limit=() cut
  samples=$(<"$dir/samples")
  # flat over LIMIT: an instant attack (sox's compander lets anything slower
  # overshoot) and a slow release, so that the gain holds over the cycles of
  # a bass note instead of bending each one
  [ $# -gt 2 ] && limit=(compand 0,0.3 "-90,-90,$3,$3,0,$3" 0 0)
  case $part in
    intro) cut=(trim 0 "${samples}s") ;;
    loop)  cut=(trim "${samples}s" "${samples}s") ;;
    once)  cut=(reverse silence 1 0.01 -70d reverse) ;;
  esac
  checked_sox "$dir/synth.wav" -e floating-point -b 32 "$out" "${limit[@]}" "${cut[@]}"
}

# checked_sox ARGS...: sox, repeatable, with any clip an error
checked_sox() {
  if ! sox -R "$@" 2>"$WORK/sox.log" || grep -q 'clipped' "$WORK/sox.log"; then
    cat "$WORK/sox.log" >&2
    echo "render_music: $ABC $PART clips or fails" >&2
    exit 1
  fi
}

# The level comes from X:2 (the loop, or the piece played once). Music peaks
# high over its loudness (drum hits, bass notes), so a limiter takes the few
# highest peaks down to leave room for the gain to the loudness target; what
# is left of the peaks may still lower the gain (level_gain).
REF=$PART
[ "$PART" = intro ] && REF=loop
render_part "$REF"
[ "$PART" = "$REF" ] || render_part "$PART"
cut_part "$REF" "$WORK/ref_raw.wav"
LOUD=$(python3 "$_LEVELS_MEASURE" --loudness "$WORK/ref_raw.wav")
LIMIT=$(awk -v l="$LOUD" -v t="$MUSIC_LOUDNESS" -v c="$PEAK_CEILING" 'BEGIN { printf "%.2f\n", c - (t - l) - 0.5 }')
cut_part "$REF" "$WORK/ref.wav" "$LIMIT"
[ "$PART" = "$REF" ] || cut_part "$PART" "$WORK/part.wav" "$LIMIT"
[ "$PART" = "$REF" ] && cp "$WORK/ref.wav" "$WORK/part.wav"
GAIN=$(level_gain "$WORK/ref.wav" "$MUSIC_LOUDNESS")
checked_sox "$WORK/part.wav" -b 16 -e signed-integer "$WORK/master.wav" gain "$GAIN"

# A piece needs its bass: at least MIN_LOW_SHARE % of its energy below
# 150 Hz (a tune over chords alone has about 1 %; with a bass line and a kick
# drum it has 8 % and more).
MIN_LOW_SHARE=5
rms_db() { sox "$1" -n remix - "${@:2}" stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }
LOW_SHARE=$(awk -v a="$(rms_db "$WORK/master.wav" sinc -150)" -v b="$(rms_db "$WORK/master.wav")" \
  'BEGIN { printf "%.1f\n", 100 * 10 ^ ((a - b) / 10) }')
if awk -v s="$LOW_SHARE" -v m="$MIN_LOW_SHARE" 'BEGIN { exit !(s < m) }'; then
  echo "render_music: $ABC $PART has only $LOW_SHARE % of its energy below 150 Hz (at least $MIN_LOW_SHARE %): give it a bass line and a kick drum" >&2
  exit 1
fi

oggenc -Q -q 4 --serial 1 -o "$OUTPART" "$WORK/master.wav"
# Vorbis may overshoot the master's peaks a little: decoded, it must not clip.
PEAK=$(sox "$OUTPART" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
if awk -v p="$PEAK" 'BEGIN { exit !(p > -0.1) }'; then
  echo "render_music: $ABC $PART peaks at $PEAK dBFS once encoded: it clips" >&2
  exit 1
fi
mv -f "$OUTPART" "$DEST"
