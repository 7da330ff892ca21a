# SOUNDS.PAINTING_READY: the painting spot is ready again: a bright two-note
# chime with a shimmer
notes g.wav glock 0.8 "G6:0.1 C7:0"
sparkle s.wav 0.6 gain -10 pad 0.1
mixv "$OUT" g.wav s.wav
