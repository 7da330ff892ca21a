# SOUNDS.AWARD_BACKGROUND_WIN: a mini-game pin: a quick, bouncy "da-da-da-daa!"
notes l.wav lead 0.35 "C6:0.08 D6:0.08 E6:0.08 G6:0"
notes g.wav glock 0.7 "C7:0.08 D7:0.08 E7:0.08 G7:0" -- gain -8
mixv "$OUT" l.wav g.wav
