# SOUNDS.REROUTING: the orders are replaced: a quick "zip-zup", down then up
gen "$OUT" synth 0.11 sine 1500:600 fade h 0.005 0.11 0.03 gain -n -12 \
  : synth 0.15 sine 600:1400 fade h 0.005 0.15 0.06 gain -n -12
