# SOUNDS.CAKE_AND_COFFEE: coffee and cake are served: two porcelain clinks,
# a pour, and a happy pluck
clink() { seg synth 0.14 sine "$1" sine "$2" sine "$3" remix 1v0.5,2v0.3,3v0.2 fade l 0.001 0.14 0.14 gain -n -12 pad 0 "$4"; }
clink 2630 5900 8200 0.02; clink 2900 6300 8800 0
seg_out c.wav
noise p.wav 0.7 brown bandpass 700 1.5q tremolo 14 60 fade h 0.1 0.7 0.3 -- gain -6 pad 0.35
notes n.wav pluck 0.5 "C6:0.08 E6:0" -- gain -4 pad 0.95
mixv "$OUT" c.wav p.wav n.wav
