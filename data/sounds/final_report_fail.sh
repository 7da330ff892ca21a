# SOUNDS.FINAL_REPORT.FAIL: the level is failed: a droopy descending phrase
# ending on a wobbly low note
tb() { seg synth "$1" sawtooth "$2" sawtooth "$3" remix 1v0.5,2v0.5 gain -18 lowpass 1000 equalizer 650 1q +6 "${@:5}" fade h 0.03 "$1" "$4" gain -n -12; }
tb 0.3 523 525 0.1
tb 0.3 494 496 0.1
tb 0.3 466 468 0.1
tb 1.1 440:415 442:417 0.7 tremolo 5 40
seg_out "$OUT"
