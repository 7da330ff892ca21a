# SOUNDS.AWARD_PRESIDENT_MARCH: the VIP take-off medal: a snare roll and a
# proud little brass march
noise r.wav 0.45 white bandpass 3500 0.7q tremolo 32 90 fade h 0.2 0.45 0.05 -- gain -8
notes b.wav brass 0.45 "G4:0.16 G4:0.08 G4:0.08 C5:0.32 E5:0.16 D5:0.16 C5+E5+G5:0" -- pad 0.45
thump k1.wav 0.25 80 gain -2 pad 0.45
thump k2.wav 0.25 80 gain -2 pad 0.77
thump k3.wav 0.4 70 pad 1.41
mixv "$OUT" r.wav b.wav k1.wav k2.wav k3.wav
