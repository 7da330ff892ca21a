# SOUNDS.GOAL_1_LOST: the score fell below the first bar: a sad trombone,
# "wah wah wah waaah"
tb() { seg synth "$1" sawtooth "$2" gain -18 lowpass 1100 equalizer 700 1q +6 "${@:4}" fade h 0.03 "$1" "$3" gain -n -12; }
tb 0.28 392 0.08
tb 0.28 370 0.08
tb 0.28 349 0.08
tb 0.9 330:318 0.5 tremolo 6 35
seg_out "$OUT"
