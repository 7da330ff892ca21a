# SOUNDS.SELECT_PLANE: an airplane is picked: a bubbly rising "boop" with a
# little plucked chime
gen a.wav synth 0.15 sine 350:950 fade h 0.005 0.15 0.06 gain -n -12
notes p.wav pluck 0.35 "E5+B5:0" -- gain -8
mixv "$OUT" a.wav p.wav
