# SOUNDS.LUNAR_MODULE_FLEEING: the module misses and flies off: the thruster
# roars up and away
noise r.wav 1.6 pink lowpass 1500 gain -10 bend 0.2,900,1.2 fade h 0.1 1.6 0.9
whoosh w.wav 1.2 400 2000 gain -6 pad 0.3
mixv "$OUT" r.wav w.wav
