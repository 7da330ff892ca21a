# SOUNDS.AWARD_FINISH_ALL_LEVELS: every level finished: a grand brass fanfare
# with drums, a cymbal and a long shimmer
notes b.wav brass 0.9 "G4:0.14 C5:0.14 E5:0.14 G5:0.42 E5:0.14 G5:0.14 C5+E5+G5+C6:0"
thump k1.wav 0.4 70 pad 0.42
thump k2.wav 0.6 60 pad 1.12
noise s.wav 2.2 white highpass 4500 fade l 0 2.2 2.18 -- gain -8 pad 1.12
sparkle k.wav 1.8 gain -6 pad 1.12
notes g.wav glock 1.0 "C7:0.05 E7:0.05 G7:0" -- gain -6 pad 1.3
mixv "$OUT" b.wav k1.wav k2.wav s.wav k.wav g.wav
