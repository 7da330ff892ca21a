# SOUNDS.BONUS_X2: a x2 combo: two rising "pling"s
notes g.wav glock 0.6 "G6:0.07 D7:0"
notes p.wav pluck 0.5 "G5:0.07 D6:0" -- gain -6
mixv "$OUT" g.wav p.wav
