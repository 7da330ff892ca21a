# SOUNDS.SAND_APPEARS: sand blows over a runway: a grainy, gusting swish
noise a.wav 1.6 pink bandpass 3000 0.8q tremolo 35 50 fade h 0.4 1.6 0.8
noise b.wav 1.6 brown lowpass 500 fade h 0.6 1.6 0.8 -- gain -4
mixv "$OUT" a.wav b.wav
