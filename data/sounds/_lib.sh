# Helpers shared by the sound recipes in this folder (bash, sourced by
# tools/data/render_sound.sh before a recipe). Everything is synthesised by sox;
# the render script wraps `sox` so that each call is repeatable (-R) and a clip
# is an error. All scratch files are plain names in the current directory,
# which is a private temporary folder.
#
# Intermediate files are mono 44.1 kHz 32-bit float WAV. Elements are made at
# modest levels (about -12 dBFS) and mixed at unity gain; the render script
# levels the finished sound to the loudness of every effect.
#
# Starting programs is the slow part of a data build, so the helpers do their
# arithmetic in bash itself (decimals as integer thousandths, see `num`) and
# fold as much as they can into each sox run.

FMT=(-r 44100 -c 1 -e floating-point -b 32)
_n=0   # counter for unique scratch names

# ---------------------------------------------------------------- numbers
# num VAR DECIMAL      decimal text to integer thousandths: "0.35" -> 350,
#                      "-1.2" -> -1200, "2" -> 2000 (frequencies: Hz -> mHz)
num() {
  local _s=$2 _neg="" _i _f
  if [[ $_s == -* ]]; then _neg=-; _s=${_s#-}; fi
  if [[ $_s == *.* ]]; then _i=${_s%%.*}; _f=${_s#*.}; else _i=$_s; _f=""; fi
  _f="${_f}000"; _f=${_f:0:3}
  printf -v "$1" '%s%d' "$_neg" $((10#${_i:-0} * 1000 + 10#$_f))
}
# txt VAR THOUSANDTHS  back to decimal text: 350 -> "0.350"
txt() {
  local _v=$2 _s=""
  if ((_v < 0)); then _s=-; _v=$((-_v)); fi
  printf -v "$1" '%s%d.%03d' "$_s" $((_v / 1000)) $((_v % 1000))
}
# semitone ratios x 100000 over one octave
_ST=(100000 105946 112246 118921 125992 133484 141421 149831 158740 168179 178180 188775 200000)
# note frequencies in octave 4, in mHz
declare -A _NT=([C]=261626 [C#]=277183 [Db]=277183 [D]=293665 [D#]=311127 [Eb]=311127 [E]=329628
  [F]=349228 [F#]=369994 [Gb]=369994 [G]=391995 [G#]=415305 [Ab]=415305 [A]=440000 [A#]=466164
  [Bb]=466164 [B]=493883)
# mhz VAR NOTE         a note name (A4 = 440 Hz, C#5, Eb3) or Hz (1046.5) in mHz
mhz() {
  local _n=$2
  if [[ $_n =~ ^[0-9.]+$ ]]; then num "$1" "$_n"; return; fi
  local _name=${_n%%[0-9]*} _oct _v
  _oct=${_n#"$_name"}; _v=${_NT[$_name]}
  if ((_oct >= 4)); then _v=$((_v << (_oct - 4))); else _v=$((_v >> (4 - _oct))); fi
  printf -v "$1" '%d' "$_v"
}
# semi VAR X STEPS     X times 2^(STEPS/12) for a whole number of semitones
semi() {
  local _x=$2 _s=$3 _o _r
  _o=$((_s >= 0 ? _s / 12 : -((-_s + 11) / 12))); _r=$((_s - 12 * _o))
  _x=$((_x * _ST[_r] / 100000))
  if ((_o >= 0)); then _x=$((_x << _o)); else _x=$((_x >> -_o)); fi
  printf -v "$1" '%d' "$_x"
}
# cents VAR LO HI      the interval from LO to HI in cents (any one unit)
cents() {
  local _r=$(($3 * 100000 / $2)) _c=0 _k=0
  while ((_r >= 200000)); do _r=$((_r / 2)); _c=$((_c + 1200)); done
  while ((_r < 100000)); do _r=$((_r * 2)); _c=$((_c - 1200)); done
  while ((_r >= _ST[_k + 1])); do _k=$((_k + 1)); done
  printf -v "$1" '%d' $((_c + 100 * _k + 100 * (_r - _ST[_k]) / (_ST[_k + 1] - _ST[_k])))
}

# ---------------------------------------------------------------- file tools
# gen OUT synth ... [effects]   make a mono sound from nothing
gen() { local o=$1; shift; sox -n "${FMT[@]}" "$o" "$@"; }
# fx IN OUT effects...          process a file
fx() { local i=$1 o=$2; shift 2; sox "$i" "${FMT[@]}" "$o" "$@"; }
# silence OUT SECONDS
silence() { gen "$1" trim 0 "$2"; }
# concat OUT IN... [-- effects] play files one after the other
concat() {
  local o=$1; shift
  local a=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do a+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  sox "${a[@]}" "${FMT[@]}" "$o" "$@"
}
# mixv OUT IN... [-- effects]   mix files at unity gain (shorter ones padded),
#                               then apply the effects, if any
mixv() {
  local o=$1; shift
  local a=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do a+=(-v 1 "$1"); shift; done
  [ $# -gt 0 ] && shift
  if [ ${#a[@]} -eq 2 ]; then sox "${a[1]}" "${FMT[@]}" "$o" "$@"
  else sox -m "${a[@]}" "${FMT[@]}" "$o" "$@"; fi
}
# mixat OUT T1 F1 [T2 F2 ...] [-- effects]   mix files, each starting at its
#                               time in seconds, then apply the effects
mixat() {
  local o=$1; shift
  local a=() t f p
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    t=$1 f=$2; shift 2
    if [[ $t == 0 || $t == 0.0 || $t == 0.00 || $t == 0.000 ]]; then a+=("$f"); continue; fi
    _n=$((_n + 1)); p=_at$_n.wav
    sox "$f" "${FMT[@]}" "$p" pad "$t"
    a+=("$p")
  done
  mixv "$o" "${a[@]}" "$@"
}

# Segments: a sound made of parts played one after another, all in one sox
# run (sox plays effects chains separated by ":" in sequence):
#   seg synth 0.2 sine 440 fade h 0.01 0.2 0.05   one part: synth + effects
#   seg_rest 0.1                                  a silent part
#   seg_out OUT [effects...]                      render the parts (effects on
#                                                 the whole need a second run)
# Every part of one sound needs the same number of synth waveforms (sox gives
# each part as many synth channels as the first part has); a rest fits any.
SEGS=()
seg() { [ ${#SEGS[@]} -gt 0 ] && SEGS+=(:); SEGS+=("$@"); }
seg_rest() { seg synth "$1" sine 0; }
seg_out() {
  local o=$1; shift
  if [ $# -gt 0 ]; then gen _seg.wav "${SEGS[@]}"; fx _seg.wav "$o" "$@"; else gen "$o" "${SEGS[@]}"; fi
  SEGS=()
}

# make_loop IN OUT LEN XF: a seamless loop of LEN seconds from IN (at least
# LEN + XF long): the XF seconds after LEN are cross-faded into the start, so
# the end of the loop runs straight into its beginning.
make_loop() {
  local i=$1 o=$2 len=$3 xf=$4 l x b
  num l "$len"; num x "$xf"; txt b $((l - x))
  sox "$i" "${FMT[@]}" _lp_head.wav trim 0 "$xf" fade q "$xf" 0 0
  sox "$i" "${FMT[@]}" _lp_tail.wav trim "$len" "$xf" fade q 0 "$xf" "$xf"
  sox "$i" "${FMT[@]}" _lp_body.wav trim "$xf" "$b"
  mixv _lp_seam.wav _lp_head.wav _lp_tail.wav
  concat "$o" _lp_seam.wav _lp_body.wav
}

# ---------------------------------------------------------------- instruments
# notes OUT INSTRUMENT RING "NOTE:STEP NOTE:STEP ..." [-- effects]
#   plays the notes one after another; each starts STEP seconds before the next
#   and rings for RING seconds; NOTE is a note name (A4 = 440 Hz, C#5, Eb3) or
#   Hz. A NOTE may join several notes with "+" into a chord ("C5+E5+G5:0.4");
#   "_" is a rest. The whole tune is one sox run: every partial of every note
#   is a channel of one synth, delayed to its start and mixed down. The result
#   is normalised to -12 dBFS, then the effects, if any, are applied.
#   INSTRUMENT: pluck (plucked string), bell (inharmonic, long decay), glock
#   (bright metal bar), marimba (warm wooden bar), lead (filtered square),
#   brass (two detuned saws, soft attack), blip (pure sine, quick decay),
#   flute (sine with a breath, gentle swell).
# Single notes: INSTRUMENT OUT NOTE LENGTH [effects...], e.g. `bell b.wav C6 1`.
notes() {
  local o=$1 ins=$2 ring=$3 seq=$4; shift 4
  [ $# -gt 0 ] && [ "$1" = -- ] && shift
  local wave ratios weights env=() post=()
  case $ins in   # waveform, partials (frequency ratio x 1000) and their weights
    pluck)   wave=pluck    ratios=(1000)                weights=(1) ;;
    bell)    wave=sine     ratios=(1000 2010 3030 4200) weights=(0.5 0.3 0.15 0.08) ;;
    glock)   wave=sine     ratios=(1000 2760 5400)      weights=(0.6 0.25 0.1) ;;
    marimba) wave=sine     ratios=(1000 4000 9200)      weights=(0.7 0.2 0.05) ;;
    lead)    wave=square   ratios=(1000)                weights=(1) ;;
    brass)   wave=sawtooth ratios=(1000 1004)           weights=(0.5 0.5) ;;
    blip)    wave=sine     ratios=(1000)                weights=(1) ;;
    flute)   wave=sine     ratios=(1000 2000 0)         weights=(0.8 0.08 0.015) ;;  # 0: breath noise
    *) echo "notes: unknown instrument $ins" >&2; return 1 ;;
  esac
  local rl r1 r2; num rl "$ring"; txt r1 $((rl * 7 / 10)); txt r2 $((rl * 35 / 100))
  case $ins in   # envelope (before the per-note delays) and filters (after the mix)
    pluck)   env=(fade l 0 "$ring" "$r1") ;;
    lead)    env=(fade h 0.005 "$ring" "$r2"); post=(lowpass 2800) ;;
    brass)   env=(fade h 0.03 "$ring" "$r2"); post=(lowpass 1800 lowpass 3500) ;;
    flute)   env=(fade h 0.04 "$ring" "$r2"); post=(lowpass 5000) ;;
    *)       env=(fade l 0.002 "$ring" "$ring") ;;
  esac
  local t=0 ts tok note st k m f j i=0 parts=() ch=() dl=() mix=""
  for tok in $seq; do
    note=${tok%%:*}; num st "${tok#*:}"
    if [ "$note" != "_" ]; then
      IFS=+ read -r -a parts <<<"$note"
      txt ts "$t"
      for k in "${parts[@]}"; do
        mhz m "$k"
        for j in "${!ratios[@]}"; do
          i=$((i + 1))
          if [ "${ratios[j]}" = 0 ]; then ch+=(pinknoise)
          else txt f $((m * ratios[j] / 1000)); ch+=("$wave" "$f"); fi
          dl+=("$ts"); mix+="${mix:+,}${i}v${weights[j]}"
        done
      done
    fi
    t=$((t + st))
  done
  local head=-8   # headroom so that the sum of all the partials never clips
  ((i > 1)) && head=-14; ((i > 2)) && head=-20; ((i > 4)) && head=-26; ((i > 8)) && head=-32; ((i > 16)) && head=-38
  gen "$o" synth "$ring" "${ch[@]}" gain "$head" "${env[@]}" delay "${dl[@]}" remix "$mix" "${post[@]}" gain -n -12 "$@"
}
pluck()   { local o=$1 n=$2 l=$3; shift 3; notes "$o" pluck "$l" "$n:0" -- "$@"; }
bell()    { local o=$1 n=$2 l=$3; shift 3; notes "$o" bell "$l" "$n:0" -- "$@"; }
glock()   { local o=$1 n=$2 l=$3; shift 3; notes "$o" glock "$l" "$n:0" -- "$@"; }
marimba() { local o=$1 n=$2 l=$3; shift 3; notes "$o" marimba "$l" "$n:0" -- "$@"; }
lead()    { local o=$1 n=$2 l=$3; shift 3; notes "$o" lead "$l" "$n:0" -- "$@"; }
brass()   { local o=$1 n=$2 l=$3; shift 3; notes "$o" brass "$l" "$n:0" -- "$@"; }
blip()    { local o=$1 n=$2 l=$3; shift 3; notes "$o" blip "$l" "$n:0" -- "$@"; }
flute()   { local o=$1 n=$2 l=$3; shift 3; notes "$o" flute "$l" "$n:0" -- "$@"; }

# ---------------------------------------------------------------- noises
# Except for noise, these take trailing effects, applied after the sound is
# normalised to about -12 dBFS (e.g. `gain -6 pad 0.3`).

# noise OUT LENGTH COLOUR [effects...] [-- effects...]   white|pink|brown
#   noise through the effects, normalised to -12 dBFS, then through the
#   effects after "--" (e.g. `-- gain -6 pad 0.3` for its level and start)
noise() {
  local o=$1 len=$2 c=$3 pre=(); shift 3
  while [ $# -gt 0 ] && [ "$1" != -- ]; do pre+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  gen "$o" synth "$len" "${c}noise" gain -12 "${pre[@]}" gain -n -12 "$@"
}
# whoosh OUT LENGTH LOW HIGH [effects]: band-passed pink noise that swells and
# fades, its band sweeping from LOW to HIGH Hz (a sweep down when LOW > HIGH)
whoosh() {
  local o=$1 len=$2 lo=$3 hi=$4 l c a r b ml mh; shift 4
  num l "$len"; num ml "$lo"; num mh "$hi"; cents c "$ml" "$mh"
  txt a $((l * 45 / 100)); txt r $((l / 2)); txt b $((l * 95 / 100))
  gen "$o" synth "$len" pinknoise gain -12 bandpass "$lo" 1.5q gain -6 bend -f 50 "0,$c,$b" \
    fade h "$a" "$len" "$r" gain -n -12 "$@"
}
# thump OUT LENGTH HZ [effects]: a soft low drum-like hit
thump() {
  local o=$1 len=$2 hz=$3 l r m a; shift 3
  num l "$len"; num m "$hz"; txt r $((l * 95 / 100)); txt a $((m * 18 / 10))
  gen "$o" synth "$len" sine "$a:$hz" fade l 0.001 "$len" "$r" gain -n -12 "$@"
}
# tick OUT [HZ [effects]]: a tiny woody click
tick() {
  local o=$1 f=${2:-1900}; shift; [ $# -gt 0 ] && shift
  gen "$o" synth 0.03 sine "$f" whitenoise remix 1v0.85,2v0.15 gain -6 highpass 300 fade l 0 0.03 0.028 gain -n -12 "$@"
}
# boing OUT LENGTH HZ [effects]: a spring "boing" (wobbling pitch, dying away)
boing() {
  local o=$1 len=$2 f=$3 l m f2 r b=() t=0 a=160 g=1 p=0 q d; shift 3
  num l "$len"; mhz m "$f"; txt f2 $((m * 2)); txt r $((l * 9 / 10))
  # bend triples are gap,cents,duration: swing the pitch up and down around
  # the note every 45 ms, each swing smaller than the last
  while ((t + 45 < l - 20)); do
    q=$((g * a)); d=$((q - p)); b+=("0,$d,0.045")
    p=$q; g=$((-g)); a=$((a * 82 / 100)); t=$((t + 45))
  done
  gen "$o" synth "$len" sine "$f" sine "$f2" remix 1v0.8,2v0.2 gain -6 \
    bend -f 80 "${b[@]}" fade l 0.003 "$len" "$r" gain -n -12 "$@"
}
# sparkle OUT LENGTH [effects]: a shimmer of tiny high pings
sparkle() {
  local o=$1 len=$2; shift 2
  gen "$o" synth "$len" sine 3520 sine 4699 sine 5274 sine 6272 remix 1v0.3,2v0.3,3v0.2,4v0.2 \
    tremolo 17 90 tremolo 23 70 fade l 0 "$len" "$len" gain -n -12 "$@"
}
# stereo OUT LEFT RIGHT: two mono files as the two channels of one file
stereo() { sox -M "$2" "$3" -r 44100 -e floating-point -b 32 "$1"; }

# ---------------------------------------------------------------- voices
# Cartoon gibberish voices: a buzzy source through vowel formants, one
# syllable at a time. Set the voice with `voice_set F0 SIZE TEMPO [ROUGH]`:
# F0 = base pitch (Hz), SIZE = formant scale (1 = adult, higher = smaller and
# cuter), TEMPO = syllable length factor, ROUGH = 1 for a growly source.
voice_set() { num VOICE_F0 "$1"; num VOICE_SIZE "$2"; num VOICE_TEMPO "$3"; VOICE_ROUGH=${4:-0}; }
voice_set 150 1 1

# say OUT "TEXT:P0:P1:DUR ..." [-- effects]: a phrase of syllables; TEXT =
# [consonant]vowel, e.g. "ba", "di", "o", "hu", "mo" (vowels a e i o u;
# consonants b d g h m n p s t w); the pitch glides from P0 to P1 times the
# base pitch over DUR seconds (DUR is multiplied by the voice's TEMPO); "_:DUR"
# is a pause. A plosive (b d g p t k) starts sharply, m n w with a hum, h s and
# a lone vowel softly. The phrase is one sox run: one effects chain per
# syllable, the chains played one after another.
say() {
  local o=$1 phrase=$2; shift 2
  [ $# -gt 0 ] && [ "$1" = -- ] && shift
  local tok parts=() args=() c v k0 k1 d dt f0 f1 F1 F2 F3 lp rel att src extra F
  local z=$VOICE_SIZE
  for tok in $phrase; do
    IFS=: read -r -a parts <<<"$tok"
    [ ${#args[@]} -gt 0 ] && args+=(:)
    if [ "${parts[0]}" = "_" ]; then
      num d "${parts[1]}"; txt dt $((d * VOICE_TEMPO / 1000))
      args+=(synth "$dt" sine 0)
      continue
    fi
    c=""; v=${parts[0]}
    [ ${#v} -gt 1 ] && { c=${v:0:1}; v=${v:1:1}; }
    num k0 "${parts[1]}"; num k1 "${parts[2]}"; num d "${parts[3]}"; d=$((d * VOICE_TEMPO / 1000))
    case $v in
      a) F=(760 1200 2500) ;; e) F=(500 1800 2550) ;; i) F=(320 2250 3000) ;;
      o) F=(520 860 2450) ;;  u) F=(340 780 2250) ;;  *) F=(500 1500 2500) ;;
    esac
    txt f0 $((VOICE_F0 * k0 / 1000)); txt f1 $((VOICE_F0 * k1 / 1000))
    F1=$((F[0] * z / 1000)); F2=$((F[1] * z / 1000)); F3=$((F[2] * z / 1000)); lp=$((F3 * 13 / 10))
    txt rel $((d * 35 / 100)); txt dt "$d"
    case $c in b|d|g|p|t|k) att=0.004 ;; m|n|w) att=0.012 ;; *) att=0.025 ;; esac
    src=(sawtooth "$f0:$f1"); extra=()
    if [ "$VOICE_ROUGH" = 1 ]; then src=(sawtooth "$f0:$f1" square "$f0:$f1" remix 1v0.6,2v0.4); extra=(tremolo 38 45); fi
    [[ $c == [mnw] ]] && extra+=(equalizer 250 1q +6)
    args+=(synth "$dt" "${src[@]}" gain -24 "${extra[@]}" lowpass "$lp" lowpass "$lp"
      equalizer "$F1" 1.6q +16 equalizer "$F2" 2q +13 equalizer "$F3" 3q +8 highpass 90
      fade h "$att" "$dt" "$rel" gain -n -12)
  done
  if [ $# -gt 0 ]; then
    gen _say.wav "${args[@]}"; fx _say.wav "$o" "$@"
  else
    gen "$o" "${args[@]}"
  fi
}

# whistle OUT "NOTE:DUR[:NOTE2] ..." : a whistled tune: a pure tone with a
# little breath; a note with NOTE2 slides to it; "_:DUR" is a pause. NOTE is a
# note name or Hz. One sox run, one effects chain per note.
whistle() {
  local o=$1 tok parts=() args=() m f0 f1 d r
  for tok in $2; do
    IFS=: read -r -a parts <<<"$tok"
    [ ${#args[@]} -gt 0 ] && args+=(:)
    if [ "${parts[0]}" = "_" ]; then args+=(synth "${parts[1]}" sine 0); continue; fi
    mhz m "${parts[0]}"; txt f0 "$m"; f1=$f0
    [ ${#parts[@]} -gt 2 ] && { mhz m "${parts[2]}"; txt f1 "$m"; }
    num d "${parts[1]}"; txt r $((d * 3 / 10))
    args+=(synth "${parts[1]}" sine "$f0:$f1" pinknoise remix 1v0.97,2v0.03 gain -6
      fade h 0.02 "${parts[1]}" "$r" gain -n -12)
  done
  gen "$o" "${args[@]}"
}

# ---------------------------------------------------------------- engines
# prop_engine OUT LENGTH HZ: propeller drone (buzzy pulse at the blade rate)
prop_engine() {
  local o=$1 len=$2 m a h; mhz m "$3"; txt a $((m * 102 / 100)); txt h $((m / 2))
  gen "$o" synth "$len" square "$3" square "$a" brownnoise remix 1v0.3,2v0.3,3v0.4 gain -12 \
    lowpass 1200 lowpass 900 tremolo "$h" 40 gain -n -12
}
# jet_engine OUT LENGTH HZ: jet rumble, hiss and turbine whine at HZ
jet_engine() {
  local o=$1 len=$2 m a; mhz m "$3"; txt a $((m * 201 / 200))
  gen "$o" synth "$len" brownnoise pinknoise sine "$3" sine "$a" remix 1v0.8,2v0.12,3v0.01,4v0.01 gain -6 \
    lowpass 3500 gain -n -12
}

# ---------------------------------------------------------------- airplanes
# Four airplane types, each with its own voice and engine:
#   1 small propeller plane: quick, small, cheeky voice; buzzy single prop
#   2 regional propeller plane: friendly mid voice; twin props
#   3 chubby jet: jolly, rounder voice; jet with a bright turbine whine
#   4 jumbo: big, slow, deep voice; heavy jet rumble
# The male and female samples differ in pitch, mouth size and melody, so the
# airplane table can play both at pitch 1.0.

# plane_voice_set TYPE SEX(male|female|neutral)
plane_voice_set() {
  local t=$1 s=$2 f0m f0f szm szf tempo
  case $t in
    1) f0m=200 f0f=310 szm=1.25 szf=1.40 tempo=0.85 ;;
    2) f0m=155 f0f=255 szm=1.12 szf=1.28 tempo=0.95 ;;
    3) f0m=125 f0f=215 szm=1.00 szf=1.15 tempo=1.00 ;;
    4) f0m=95  f0f=170 szm=0.88 szf=1.02 tempo=1.15 ;;
    *) echo "plane_voice_set: unknown type $t" >&2; return 1 ;;
  esac
  case $s in
    male)    voice_set "$f0m" "$szm" "$tempo" ;;
    female)  voice_set "$f0f" "$szf" "$tempo" ;;
    neutral) local a b; num a "$szm"; num b "$szf"; txt a $(((a + b) / 2))
             voice_set $(((f0m + f0f) / 2)) "$a" "$tempo" ;;
  esac
}

# plane_voice OUT TYPE SEX WHAT: the mood voices, loading, unloading and
# whistles (WHAT = talk_happy talk_normal talk_upset talk_mad loading
# unloading whistle_1 whistle_2; SEX = male or female) and the refusal
# (WHAT = cannot, SEX = neutral: one sample serves both sexes).
plane_voice() {
  local o=$1 t=$2 s=$3 what=$4 p
  plane_voice_set "$t" "$s"
  case $what-$s in
    talk_happy-male)    p="ba:1:1.12:.08 di:1.15:1.2:.07 ba:1.1:1.05:.08 _:.03 do:1.2:1.45:.16" ;;
    talk_happy-female)  p="na:1:1.15:.08 ni:1.2:1.3:.07 _:.02 na:1.25:1.2:.08 wi:1.3:1.65:.17" ;;
    talk_normal-male)   p="ho:1:1:.09 ma:1.02:0.98:.1 _:.03 de:1:0.95:.09 bo:0.97:0.93:.13" ;;
    talk_normal-female) p="ha:1:1.05:.09 ne:1.08:1:.09 _:.03 mi:1:1.06:.1 do:1.03:0.95:.14" ;;
    talk_upset-male)    p="o:1:0.95:.14 _:.05 mu:0.95:0.85:.2 mo:0.9:0.8:.22" ;;
    talk_upset-female)  p="hu:1.05:0.98:.14 _:.05 ne:1:0.9:.16 mo:0.95:0.82:.22" ;;
    talk_mad-male)      VOICE_ROUGH=1; p="ga:1.15:1:.08 ba:1.2:1:.08 da:1.15:0.95:.08 _:.03 ga:1.25:0.78:.22" ;;
    talk_mad-female)    VOICE_ROUGH=1; p="ta:1.2:1.05:.08 ga:1.25:1.05:.08 da:1.2:1:.08 _:.03 ha:1.3:0.8:.22" ;;
    loading-male)       p="hu:1:1.08:.08 pa:1.05:1.15:.09 _:.04 hu:1.1:1.18:.08 pa:1.15:1.3:.09 _:.04 wi:1.2:1.6:.18" ;;
    loading-female)     p="hu:1:1.1:.08 pa:1.08:1.2:.09 _:.04 hu:1.15:1.25:.08 pa:1.2:1.35:.09 _:.04 wi:1.3:1.75:.18" ;;
    unloading-male)     p="ha:1.2:0.9:.28 _:.05 ba:1.1:1.15:.08 ba:1.05:0.95:.12" ;;
    unloading-female)   p="ha:1.25:0.9:.28 _:.05 ba:1.15:1.25:.08 bi:1.1:0.98:.12" ;;
    cannot-neutral)     p="na:1.1:1:.12 _:.07 a:1.15:0.88:.2" ;;
    whistle_1-male|whistle_1-female|whistle_2-male|whistle_2-female) ;;
    *) echo "plane_voice: unknown voice $what-$s" >&2; return 1 ;;
  esac
  case $what in
    whistle_1|whistle_2)
      # two little tunes, in semitones above the type's whistling note
      local base tok parts=() tune="" f g
      case $t in 1) base=1046500 ;; 2) base=880000 ;; 3) base=784000 ;; *) base=698500 ;; esac
      [ "$s" = female ] && semi base "$base" 3
      p="0:.11 4:.11 7:.11 12:.2 _:.05 7:.1 12:.28:14"
      [ "$what" = whistle_2 ] && p="7:.14:9 5:.12 4:.12 0:.14 _:.06 2:.16:7 _:.03 7:.1 4:.26"
      for tok in $p; do
        IFS=: read -r -a parts <<<"$tok"
        if [ "${parts[0]}" = _ ]; then tune+=" $tok"; continue; fi
        semi f "$base" "${parts[0]}"; txt f "$f"; tune+=" $f:${parts[1]}"
        if [ ${#parts[@]} -gt 2 ]; then semi g "$base" "${parts[2]}"; txt g "$g"; tune+=":$g"; fi
      done
      whistle "$o" "$tune" ;;
    *) say "$o" "$p" ;;
  esac
}

# plane_horn OUT TYPE "STEP:DUR[:STEP2] ..." : the airplane's horn playing
# semitone steps above its own base note (bigger planes sound lower); a note
# with STEP2 slides to it; "_:DUR" is a pause.
plane_horn() {
  local o=$1 t=$2 base tok parts=() args=() f f2 g g2 lp eq d r
  case $t in 1) base=880000 ;; 2) base=659300 ;; 3) base=523300 ;; *) base=349200 ;; esac
  txt lp $((base * 4)); txt eq $((base * 2))
  for tok in $3; do
    IFS=: read -r -a parts <<<"$tok"
    [ ${#args[@]} -gt 0 ] && args+=(:)
    if [ "${parts[0]}" = _ ]; then args+=(synth "${parts[1]}" sine 0); continue; fi
    semi f "$base" "${parts[0]}"; f2=$f
    [ ${#parts[@]} -gt 2 ] && semi f2 "$base" "${parts[2]}"
    txt g $((f * 3 / 2)); txt g2 $((f2 * 3 / 2)); txt f "$f"; txt f2 "$f2"
    num d "${parts[1]}"; txt r $((d * 3 / 10))
    args+=(synth "${parts[1]}" square "$f:$f2" sawtooth "$g:$g2" remix 1v0.6,2v0.4 gain -18
      lowpass "$lp" equalizer "$eq" 1q +6 fade h 0.015 "${parts[1]}" "$r" gain -n -12)
  done
  gen "$o" "${args[@]}"
}

# plane_engine OUT TYPE LENGTH: the type's engine, steady
plane_engine() {
  case $2 in
    1) prop_engine "$1" "$3" 110 ;;
    2) # two propellers slightly out of step
       gen "$1" synth "$3" square 78 square 81 brownnoise remix 1v0.3,2v0.3,3v0.4 gain -12 \
         lowpass 1000 lowpass 800 tremolo 39 40 gain -n -12 ;;
    3) jet_engine "$1" "$3" 2600 ;;
    *) gen "$1" synth "$3" brownnoise brownnoise pinknoise sine 1900 sine 1909 remix 1v0.5,2v0.5,3v0.1,4v0.01,5v0.01 \
         gain -6 lowpass 2500 bass +6 120 gain -n -12 ;;
  esac
}

# plane_moment OUT TYPE WHAT: in, out, landing, touching_land, going_out,
# launching (played at pitch 1)
plane_moment() {
  local o=$1 t=$2 what=$3
  case $what in
    in)   # arrives: the engine swells in, then a cheerful "beep-beep" hello
      plane_engine _e.wav "$t" 1.9
      plane_horn _h.wav "$t" "0:.12 _:.05 4:.2"
      fx _e.wav _e2.wav gain -10 bend 0,-120,1.8 fade h 1.2 1.9 0.5 gain -n -16
      mixat "$o" 0 _e2.wav 1.2 _h.wav ;;
    out)  # leaves in anger: a sulky falling "wah-waaah" and the engine going away
      plane_horn _h.wav "$t" "0:.22:-1 _:.04 -2:.45:-6"
      plane_engine _e.wav "$t" 2.2
      fx _e.wav _e2.wav gain -10 bend 0.3,-300,1.8 fade h 0.4 2.2 1.5 gain -n -15 pad 0.2
      mixv "$o" _h.wav _e2.wav ;;
    landing)   # approach: the engine comes closer, throttling back
      plane_engine _e.wav "$t" 2.8
      fx _e.wav "$o" gain -10 bend 0.2,-250,2.4 fade h 1.3 2.8 0.9 ;;
    touching_land)   # tyres touch: two rubber chirps and a soft bump
      local bh=90; [ "$t" -ge 3 ] && bh=60
      gen _c1.wav synth 0.09 sine 1900:1300 sine 2400:1700 whitenoise remix 1v0.6,2v0.3,3v0.05 gain -12 \
        fade h 0.005 0.09 0.05 gain -n -12
      fx _c1.wav _c2.wav gain -5 pad 0.16
      thump _b.wav 0.3 "$bh"
      plane_engine _e.wav "$t" 1.2
      fx _e.wav _e2.wav fade h 0 1.2 1.0 gain -n -22
      mixv "$o" _b.wav _c1.wav _c2.wav _e2.wav ;;
    going_out)   # taxies out: the engine revs up
      plane_engine _e.wav "$t" 1.6
      fx _e.wav "$o" gain -10 bend 0.1,400,1.3 fade h 0.3 1.6 0.4 ;;
    launching)   # take-off: full power, rising, then away
      plane_engine _e.wav "$t" 3.2
      gen _r.wav synth 3.2 brownnoise gain -12 lowpass 250 gain -n -14
      mixv "$o" _e.wav _r.wav -- gain -10 bend 0.2,700,2.2 fade h 0.4 3.2 1.6 ;;
    *) echo "plane_moment: unknown moment $what" >&2; return 1 ;;
  esac
}
