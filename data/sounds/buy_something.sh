# SOUNDS.BUY_SOMETHING: bought!: coins jingle and a bright rising "ta-da"
notes g.wav glock 0.7 "G5:0.08 C6:0.08 E6:0.08 G6:0"
notes c.wav bell 0.5 "C7:0.04 E7:0.04 C7:0" -- gain -6
mixv "$OUT" g.wav c.wav
