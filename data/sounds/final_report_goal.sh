# SOUNDS.FINAL_REPORT.GOAL: the Goal is reached: a happy plucked arpeggio and
# chord
notes p.wav pluck 1.0 "C5:0.1 E5:0.1 G5:0.1 C5+E5+G5+C6:0"
notes g.wav glock 0.8 "C7:0" -- gain -8 pad 0.3
mixv "$OUT" p.wav g.wav
