# SOUNDS.MARTIAN_MONSTER_DYING: the martian monster is beaten: a falling
# fizzing warble, a pop and a shimmer
gen w.wav synth 1.1 square 800:90 gain -18 lowpass 2000 tremolo 18 80 fade h 0.02 1.1 0.4 gain -n -12
noise p.wav 0.25 white lowpass 2500 fade l 0 0.25 0.24 -- gain -2 pad 1.0
sparkle s.wav 0.8 gain -8 pad 1.05
mixv "$OUT" w.wav p.wav s.wav
