# SOUNDS.ANTI_FOG_DEICER_FINISH: the runway is clear again: a release "pshh"
# and a happy two-note chime with a shimmer
noise p.wav 0.35 white highpass 2500 fade l 0 0.35 0.33 -- gain -6
notes g.wav glock 0.8 "E6:0.1 A6:0" -- pad 0.15
sparkle s.wav 0.6 gain -10 pad 0.2
mixv "$OUT" p.wav g.wav s.wav
