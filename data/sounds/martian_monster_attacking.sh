# SOUNDS.MARTIAN_MONSTER_ATTACKING: the monster zaps the city: three laser
# "pew"s over a rumble
zap() { seg synth 0.18 sine 2200:300 square 2200:300 remix 1v0.8,2v0.2 gain -12 lowpass 4000 fade h 0.005 0.18 0.08 gain -n -12 pad 0 0.07; }
zap; zap; zap
seg_out z.wav
noise r.wav 1.2 brown lowpass 250 fade h 0.1 1.2 0.6 -- gain -3
mixv "$OUT" z.wav r.wav
