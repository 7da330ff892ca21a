# SOUNDS.GOAL_5_ACHIEVED: all five score bars: the biggest arpeggio, a full
# brass chord and a shimmer
notes g.wav glock 0.9 "C6:0.07 E6:0.07 G6:0.07 C7:0.07 E7:0.07 G7:0"
notes b.wav brass 1.1 "C4+C5+E5+G5+C6:0" -- gain -2 pad 0.35
sparkle s.wav 0.9 gain -8 pad 0.35
mixv "$OUT" g.wav b.wav s.wav
