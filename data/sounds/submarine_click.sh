# SOUNDS.SUBMARINE_CLICK: the submarine is tapped: a metal "clonk" and a small
# ping
gen a.wav synth 0.35 sine 440 sine 1170 sine 2270 remix 1v0.5,2v0.3,3v0.2 fade l 0.001 0.35 0.34 gain -n -12
notes g.wav glock 0.3 "E7:0" -- gain -8 pad 0.04
mixv "$OUT" a.wav g.wav
