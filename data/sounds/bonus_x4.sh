# SOUNDS.BONUS_X4: a x4 combo: four rising "pling"s and a shimmer
notes g.wav glock 0.7 "G6:0.06 B6:0.06 D7:0.06 G7:0"
notes p.wav pluck 0.6 "G5:0.06 B5:0.06 D6:0.06 G6:0" -- gain -6
sparkle s.wav 0.7 gain -8 pad 0.18
mixv "$OUT" g.wav p.wav s.wav
