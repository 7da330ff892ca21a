# SOUNDS.BONUS_X3: a x3 combo: three rising "pling"s
notes g.wav glock 0.6 "G6:0.07 B6:0.07 D7:0"
notes p.wav pluck 0.5 "G5:0.07 B5:0.07 D6:0" -- gain -6
mixv "$OUT" g.wav p.wav
