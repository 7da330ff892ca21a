# SOUNDS.AWARD_SUPER_RUNWAY_COORDINATOR: the runway-combo medal: a jet roars
# by under a fast rising arpeggio and a brass chord
jet_engine j.wav 1.6 2600
fx j.wav j2.wav gain -10 bend 0.5,-500,0.7 fade h 0.6 1.6 0.8 gain -n -14
notes g.wav glock 0.6 "C6:0.05 E6:0.05 G6:0.05 C7:0.05 E7:0.05 G7:0" -- pad 0.4
notes b.wav brass 0.9 "C5+E5+G5+C6:0" -- gain -3 pad 0.7
mixv "$OUT" j2.wav g.wav b.wav
