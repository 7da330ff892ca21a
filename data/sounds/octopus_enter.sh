# SOUNDS.OCTOPUS_ENTER: the octopus rises: a splash, rising bubbles and a
# deep, goofy "bloo-oop"
noise s.wav 0.8 white lowpass 3500 fade l 0 0.8 0.78
bub() { seg synth 0.05 sine "$1" fade h 0.005 0.05 0.02 gain -n -16 pad 0 "$2"; }
bub 300:800 0.04; bub 350:900 0.07; bub 280:760 0.03; bub 400:1000 0.08; bub 330:880 0.05
bub 450:1100 0.06; bub 380:950 0.04
seg_out b.wav pad 0.1
gen d.wav synth 0.6 sine 110:190 sine 220:380 remix 1v0.8,2v0.2 fade h 0.05 0.6 0.3 gain -n -12 pad 0.55
mixv "$OUT" s.wav b.wav d.wav
