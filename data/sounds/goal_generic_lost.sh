# SOUNDS.GOAL_GENERIC_LOST: the score fell below a higher bar: a short "uh-oh"
tb() { seg synth "$1" sawtooth "$2" gain -18 lowpass 1100 equalizer 700 1q +6 fade h 0.02 "$1" "$3" gain -n -12; }
tb 0.2 330:322 0.05
seg_rest 0.05
tb 0.42 262:250 0.25
seg_out "$OUT"
