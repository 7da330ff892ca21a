# SOUNDS.FUELING (looped, 2 s): fuel flowing: a glugging liquid rumble over a
# pump's hum, with a few bubbles
noise g.wav 2.4 brown lowpass 600 tremolo 6 70 -- gain -2
gen h.wav synth 2.4 square 98 square 100 remix 1v0.5,2v0.5 gain -18 lowpass 400 tremolo 12 30 gain -n -20
bub() { seg synth 0.05 sine "$1" fade h 0.005 0.05 0.02 gain -n -20 pad "$2" 0; }
bub 400:1100 0.25; bub 500:1300 0.3; bub 350:900 0.45; bub 450:1200 0.5
seg_out b.wav
mixv m.wav g.wav h.wav b.wav
make_loop m.wav "$OUT" 2 0.3
LEVEL=-4   # a background loop sits under the one-shot effects
