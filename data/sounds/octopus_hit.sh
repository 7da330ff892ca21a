# SOUNDS.OCTOPUS_HIT: a click hits the octopus: a squishy rubber "bonk"
gen a.wav synth 0.18 sine 330:140 fade l 0.001 0.18 0.17 gain -n -12
noise b.wav 0.1 pink bandpass 900 2q tremolo 60 70 fade l 0 0.1 0.09 -- gain -8
mixv "$OUT" a.wav b.wav
