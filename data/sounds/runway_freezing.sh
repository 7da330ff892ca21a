# SOUNDS.RUNWAY_FREEZING: a runway ices over: crackling ice and a glassy,
# shimmering tone sliding down
cr() { seg synth 0.008 whitenoise gain -12 highpass 4000 fade l 0 0.008 0.007 gain -n "$1" pad 0 "$2"; }
cr -16 0.05; cr -20 0.02; cr -14 0.11; cr -18 0.03; cr -16 0.07; cr -22 0.02; cr -15 0.09
cr -19 0.04; cr -17 0.12; cr -21 0.06; cr -18 0.15
seg_out c.wav
gen g.wav synth 1.4 sine 3200:1600 sine 4300:2150 remix 1v0.6,2v0.4 tremolo 13 60 fade h 0.05 1.4 0.9 gain -n -16
mixv "$OUT" c.wav g.wav
