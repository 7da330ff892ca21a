# SOUNDS.AWARD_GENERIC: an award is won: a medal "shing", a bell chord and a
# shimmer
notes b.wav bell 1.4 "C6+E6+G6:0"
notes g.wav glock 0.8 "G6:0.06 C7:0" -- gain -4
sparkle s.wav 1.1 gain -6
mixv "$OUT" b.wav g.wav s.wav
