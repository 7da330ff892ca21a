# SOUNDS.NUMBER_TWO: the big "2" springs into place: a springy "boing" over a
# plucked G major chord and a little shimmer
boing b.wav 0.75 190
notes p.wav pluck 0.8 "G4+B4+D5+G5:0" -- gain -3
sparkle s.wav 0.6 gain -10 pad 0.05
mixv "$OUT" b.wav p.wav s.wav
