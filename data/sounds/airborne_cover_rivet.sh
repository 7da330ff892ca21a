# SOUNDS.AIRBORNE_COVER_RIVET: a rivet pops out of the cover: a bright metal
# "pink" with a click
gen a.wav synth 0.22 sine 2600 sine 6100 sine 8900 remix 1v0.6,2v0.3,3v0.1 fade l 0.001 0.22 0.21 gain -n -12
tick t.wav 3200 gain -4
mixv "$OUT" a.wav t.wav
