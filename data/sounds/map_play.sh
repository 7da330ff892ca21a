# SOUNDS.MAP_PLAY: let's go!: a quick glockenspiel run up with a rising whoosh
notes g.wav glock 0.6 "C6:0.05 E6:0.05 G6:0.05 C7:0.05 E7:0"
whoosh w.wav 0.45 500 3200 gain -4
mixv "$OUT" g.wav w.wav
