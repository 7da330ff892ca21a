# SOUNDS.IN_FLIGHT_MOVIES_READY: movies can be shown again: popcorn pops and a
# "ding"
pop() { seg synth 0.025 whitenoise sine "$1" remix 1v0.6,2v0.4 gain -12 bandpass "$1" 1q fade l 0 0.025 0.024 gain -n -14 pad 0 "$2"; }
pop 1200 0.09; pop 1700 0.05; pop 1000 0.13; pop 1500 0.04; pop 1900 0.1
seg_out p.wav
notes d.wav glock 0.8 "E7:0" -- gain -3 pad 0.62
mixv "$OUT" p.wav d.wav
