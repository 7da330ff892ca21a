# SOUNDS.ARCHES.RATTLESNAKE: stage 1 scenery, a rattlesnake on the rocks: a
# buzzing rattle and a hiss
noise r.wav 0.9 white bandpass 6000 1q tremolo 45 90 fade h 0.05 0.9 0.2
noise h.wav 0.5 white highpass 4000 fade h 0.1 0.5 0.25 -- gain -6 pad 0.85
mixv "$OUT" r.wav h.wav
