# SOUNDS.COIN_RELEASE: a coin drops from the helicopter: a light "pling" and a
# falling swish
notes g.wav glock 0.45 "B6:0.06 E7:0"
whoosh w.wav 0.4 3000 1200 gain -8
mixv "$OUT" g.wav w.wav
