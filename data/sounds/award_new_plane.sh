# SOUNDS.AWARD_NEW_PLANE: an airplane trophy: an airplane zooms past and
# toots hello, then a cheerful glockenspiel run
whoosh w.wav 0.6 600 2400
plane_horn h.wav 2 "0:.1 _:.04 4:.18"
fx h.wav h2.wav pad 0.35
notes g.wav glock 0.8 "C6:0.06 E6:0.06 G6:0.06 C7:0" -- gain -2 pad 0.75
mixv "$OUT" w.wav h2.wav g.wav
