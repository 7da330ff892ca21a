# SOUNDS.BIRD_FLEES: the eagle is shooed away: flapping wings and a cross
# "kek-kek"
for i in 1 2 3 4 5 6; do
  seg synth 0.07 pinknoise gain -12 bandpass 700 1q fade h 0.01 0.07 0.05 gain -n -12 pad 0 0.05
done
seg_out f.wav
sc() { seg synth 0.09 sawtooth "$1" gain -24 bandpass 2500 1q fade h 0.005 0.09 0.03 gain -n -14 pad 0 0.05; }
sc 2100:2600; sc 2200:2700
seg_out k.wav pad 0.15
mixv "$OUT" f.wav k.wav
