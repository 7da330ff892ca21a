# SOUNDS.SUBMARINE_ENTER: the submarine surfaces: a sonar "ping" with its echo
# and some bubbles
gen p.wav synth 1.2 sine 1500 sine 3010 remix 1v0.85,2v0.15 fade l 0.005 1.2 1.19 gain -n -12 gain -6 echo 0.8 0.7 300 0.35
bub() { seg synth 0.05 sine "$1" fade h 0.005 0.05 0.02 gain -n -18 pad 0 "$2"; }
bub 300:800 0.05; bub 360:900 0.04; bub 280:700 0.07; bub 420:1000 0.03
seg_out b.wav
mixv "$OUT" p.wav b.wav
