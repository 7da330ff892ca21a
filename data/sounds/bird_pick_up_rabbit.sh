# SOUNDS.BIRD_PICK_UP_RABBIT: the eagle grabs the rabbit: a swoop, a startled
# squeak and wing flaps carrying it away
whoosh w.wav 0.5 2500 700
sq() { seg synth 0.08 sine "$1" sine "$2" remix 1v0.7,2v0.3 fade h 0.005 0.08 0.03 gain -n -12 pad 0 0.03; }
sq 1800:2700 3600:5400; sq 2000:2900 4000:5800
seg_out q.wav pad 0.4
for i in 1 2 3 4; do
  seg synth 0.08 pinknoise gain -12 bandpass 650 1q fade h 0.01 0.08 0.06 gain -n -14 pad 0 0.08
done
seg_out f.wav pad 0.6
mixv "$OUT" w.wav q.wav f.wav
