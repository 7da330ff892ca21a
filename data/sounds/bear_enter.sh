# SOUNDS.BEAR_ENTER: a polar bear drifts in on its floe: a low, friendly
# "grrr-ouh" and a splash of water
voice_set 85 0.8 1 1
say g.wav "gu:1:1.1:.35 hu:1.1:0.85:.4"
noise s.wav 0.5 white lowpass 3000 fade l 0 0.5 0.48 -- gain -8 pad 0.7
mixv "$OUT" g.wav s.wav
