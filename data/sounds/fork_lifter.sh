# SOUNDS.FORK_LIFTER: the forklift moves its pallet: a hydraulic whine and a
# clunk
gen h.wav synth 0.65 sawtooth 180:320 gain -18 lowpass 900 tremolo 30 30 fade h 0.05 0.65 0.1 gain -n -12
thump t.wav 0.2 120 pad 0.62
gen c.wav synth 0.15 sine 700 sine 1900 remix 1v0.6,2v0.4 fade l 0.001 0.15 0.14 gain -n -16 pad 0.62
mixv "$OUT" h.wav t.wav c.wav
