# SOUNDS.OCTOPUS_DISASTER: the octopus reaches the ship: a big splash, a
# wooden crunch and a sad trombone
noise s.wav 1.3 white lowpass 4000 fade l 0 1.3 1.25
cr() { seg synth 0.06 brownnoise gain -12 bandpass "$1" 1.5q fade l 0 0.06 0.05 gain -n -12 pad 0 0.02; }
cr 500; cr 380; cr 620; cr 450
seg_out c.wav
tb() { seg synth "$1" sawtooth "$2" gain -18 lowpass 1100 equalizer 700 1q +6 fade h 0.03 "$1" "$3" gain -n -12; }
tb 0.3 392 0.08; tb 0.3 370 0.08; tb 0.8 349:338 0.5
seg_out t.wav pad 0.6
mixv "$OUT" s.wav c.wav t.wav
