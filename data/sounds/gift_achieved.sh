# SOUNDS.GIFT_ACHIEVED: a gift is caught: a quick "pling-pling-pling" and a
# shimmer
notes g.wav glock 0.6 "C6:0.06 G6:0.06 C7:0"
sparkle s.wav 0.5 gain -10 pad 0.1
mixv "$OUT" g.wav s.wav
