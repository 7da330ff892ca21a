# SOUNDS.FINAL_REPORT.MASTER: Master: a short brass fanfare with a cymbal
notes b.wav brass 0.9 "G4:0.12 G4:0.12 G4:0.12 C5+E5+G5:0"
notes g.wav glock 0.9 "C6:0.06 E6:0.06 G6:0.06 C7:0" -- gain -6 pad 0.36
noise s.wav 1.2 white highpass 5000 fade l 0 1.2 1.18 -- gain -10 pad 0.36
mixv "$OUT" b.wav g.wav s.wav
