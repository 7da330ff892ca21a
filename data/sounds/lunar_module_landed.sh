# SOUNDS.LUNAR_MODULE_LANDED: a perfect moon landing: the thruster hiss dies
# down, a soft touchdown and a happy "beep-boop"
noise h.wav 0.9 pink lowpass 1800 fade h 0 0.9 0.85
thump t.wav 0.3 90 pad 0.8
bb() { seg synth "$1" sine "$2" fade h 0.01 "$1" 0.03 gain -n -14 pad 0 0.04; }
bb 0.1 880; bb 0.16 1320
seg_out b.wav pad 1.05
mixv "$OUT" h.wav t.wav b.wav
