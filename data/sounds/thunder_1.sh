# SOUNDS.THUNDER_1: a close thunderclap: a sharp crack and a rolling rumble
noise c.wav 0.2 white highpass 800 fade l 0 0.2 0.19
noise r.wav 2.6 brown lowpass 300 tremolo 3 40 fade l 0.05 2.6 2.5
mixv "$OUT" c.wav r.wav
