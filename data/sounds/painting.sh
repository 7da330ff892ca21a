# SOUNDS.PAINTING: spray painting: the can is shaken (the ball rattles), then a
# long, fluttering "psssht"
for i in 1 2 3 4; do
  seg synth 0.03 whitenoise gain -12 bandpass 2600 2q fade l 0 0.03 0.028 gain -n -14 pad 0 0.06
done
seg_rest 0.15
seg synth 4 whitenoise gain -12 highpass 3000 lowpass 10000 tremolo 9 15 fade h 0.06 4 0.8 gain -n -12
seg_out "$OUT"
