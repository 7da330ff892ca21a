# SOUNDS.PENGUIN_JUMPS: the penguin hops: a quick "whup!" and flapping
# flippers
gen a.wav synth 0.14 sine 300:950 fade h 0.005 0.14 0.05 gain -n -12
for i in 1 2 3; do
  seg synth 0.05 pinknoise gain -12 bandpass 1100 1q fade h 0.005 0.05 0.04 gain -n -16 pad 0 0.03
done
seg_out f.wav pad 0.12
mixv "$OUT" a.wav f.wav
