# SOUNDS.HOHOHO: a jolly deep "ho ho ho!" with sleigh bells
voice_set 100 0.9 1
say v.wav "ho:1.25:1.15:.18 _:.08 ho:1.2:1.1:.18 _:.08 ho:1.3:0.95:.34"
gen j.wav synth 1.2 sine 2900 sine 4200 sine 5100 whitenoise remix 1v0.3,2v0.3,3v0.2,4v0.2 gain -12 highpass 2000 \
  tremolo 14 90 fade h 0.05 1.2 0.5 gain -n -20
mixv "$OUT" v.wav j.wav
