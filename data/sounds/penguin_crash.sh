# SOUNDS.PENGUIN_CRASH: the penguin misses and slides into a heap: a slide, a
# thud and some tumbling clatter
noise s.wav 0.45 pink bandpass 1500 1q fade h 0.05 0.45 0.1
thump t.wav 0.35 85 pad 0.42
cl() { seg synth 0.1 sine "$1" sine "$2" remix 1v0.6,2v0.4 fade l 0.001 0.1 0.1 gain -n "$3" pad 0 "$4"; }
cl 1250 3100 -14 0.04; cl 1680 4200 -16 0.08; cl 1100 2700 -18 0.02; cl 1400 3600 -20 0
seg_out c.wav pad 0.5
mixv "$OUT" s.wav t.wav c.wav
