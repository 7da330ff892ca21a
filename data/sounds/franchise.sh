# SOUNDS.FRANCHISE: the second title piece swoops in from the right: a
# falling swoosh and a twinkling glockenspiel run
whoosh w.wav 0.5 2600 600
notes g.wav glock 0.7 "E6:0.06 G6:0.06 C7:0.06 E7:0" -- pad 0.38
mixv "$OUT" w.wav g.wav
