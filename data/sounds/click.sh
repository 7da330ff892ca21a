# SOUNDS.CLICK: the cursor clicks on something: a crisp, bright little tick
gen "$OUT" synth 0.045 sine 2400:1700 whitenoise remix 1v0.85,2v0.15 gain -6 highpass 400 \
  fade l 0 0.045 0.043
