# SOUNDS.REPAIRING_START: repairs begin: a wrench ratchets, then a clank
for i in 1 2 3 4 5 6 7 8; do
  seg synth 0.012 whitenoise gain -12 bandpass 3200 3q fade l 0 0.012 0.011 gain -n -16 pad 0 0.026
done
seg_out r.wav
gen c.wav synth 0.5 sine 523 sine 1390 sine 2650 sine 3910 remix 1v0.45,2v0.3,3v0.15,4v0.1 fade l 0.001 0.5 0.5 \
  gain -n -12 pad 0.3
mixv "$OUT" r.wav c.wav
