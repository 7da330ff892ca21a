# SOUNDS.GOAL_4_ACHIEVED: the fourth score bar: a longer arpeggio landing on a
# warm brass chord
notes g.wav glock 0.8 "C6:0.08 E6:0.08 G6:0.08 C7:0.08 E7:0"
notes b.wav brass 0.8 "C5+E5+G5:0" -- gain -3 pad 0.32
mixv "$OUT" g.wav b.wav
