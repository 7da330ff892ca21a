# SOUNDS.GHOST_DIES: the ghost is caught: a "poof" and a thin wail drifting
# up and away
noise p.wav 0.35 white lowpass 2000 fade l 0 0.35 0.33
gen w.wav synth 0.9 sine 450:1600 tremolo 7 40 fade h 0.05 0.9 0.6 gain -n -16 pad 0.1
sparkle s.wav 0.6 gain -10 pad 0.2
mixv "$OUT" p.wav w.wav s.wav
