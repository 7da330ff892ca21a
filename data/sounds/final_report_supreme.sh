# SOUNDS.FINAL_REPORT.SUPREME: Supreme and Perfect: the grandest jingle, a
# brass fanfare, a glockenspiel sweep, a cymbal and a shimmer
notes b.wav brass 1.2 "C5:0.1 E5:0.1 G5:0.1 C6:0.2 G5:0.1 C5+E5+G5+C6:0"
notes g.wav glock 1.0 "C6:0.05 E6:0.05 G6:0.05 C7:0.05 E7:0.05 G7:0" -- gain -6 pad 0.6
noise s.wav 1.5 white highpass 5000 fade l 0 1.5 1.48 -- gain -10 pad 0.6
sparkle k.wav 1.4 gain -8 pad 0.6
mixv "$OUT" b.wav g.wav s.wav k.wav
