# SOUNDS.HANG_GLIDER_GAME_LOSE: the hang glider misses: a slide whistle falling
# and a soft "bonk"
gen s.wav synth 0.7 sine 1600:420 pinknoise remix 1v0.97,2v0.03 gain -6 fade h 0.03 0.7 0.1 gain -n -12
thump b.wav 0.22 220 pad 0.72
mixv "$OUT" s.wav b.wav
