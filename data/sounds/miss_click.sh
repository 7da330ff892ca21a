# SOUNDS.MISS_CLICK: the cursor clicks on nothing: a soft, dull "tup"
gen "$OUT" synth 0.07 sine 480:260 brownnoise remix 1v0.8,2v0.2 gain -6 lowpass 1500 \
  fade l 0.001 0.07 0.065
