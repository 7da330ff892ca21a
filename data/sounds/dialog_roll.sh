# SOUNDS.DIALOG_ROLL: a dialog opens: a paper banner unrolling, a quick
# ratchety "frrrp" rising in pitch, ending in a soft bump
gen a.wav synth 0.36 pinknoise gain -12 bandpass 1400 1q gain -6 tremolo 48 85 bend -f 50 0,800,0.32 \
  fade h 0.03 0.36 0.1 gain -n -12
thump b.wav 0.14 150 gain -6 pad 0.3
mixv "$OUT" a.wav b.wav
