# SOUNDS.FINAL_REPORT.EXPERT: Expert: a glockenspiel run into a brass chord
notes g.wav glock 0.9 "G5:0.09 C6:0.09 E6:0.09 G6:0"
notes b.wav brass 1.0 "C5+E5+G5+C6:0" -- gain -2 pad 0.36
mixv "$OUT" g.wav b.wav
