# SOUNDS.SUBMARINE_ESCAPE: the submarine dives away: a dive horn,
# "ah-oo-gah", bubbles and a sinking swish
seg synth 0.35 sawtooth 170:260 gain -18 lowpass 1200 equalizer 800 1q +6 fade h 0.03 0.35 0.05 gain -n -12
seg synth 0.3 sawtooth 260:200 gain -18 lowpass 1200 equalizer 800 1q +6 fade h 0.01 0.3 0.15 gain -n -12
seg_out h.wav
bub() { seg synth 0.05 sine "$1" fade h 0.005 0.05 0.02 gain -n -18 pad 0 "$2"; }
bub 300:800 0.03; bub 360:900 0.05; bub 280:700 0.02; bub 420:1000 0.06; bub 330:850 0.04
seg_out b.wav pad 0.6
whoosh w.wav 0.8 1500 300 gain -4 pad 0.6
mixv "$OUT" h.wav b.wav w.wav
