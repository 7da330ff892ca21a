# SOUNDS.CLICKING_SEATBUCKLE: loading is done: a seat belt buckling up,
# a light metal "click" and a firmer "clack" 0.14 s later
gen "$OUT" synth 0.14 whitenoise sine 2800 sine 4100 sine 5900 remix 1v0.45,2v0.3,3v0.15,4v0.1 gain -6 \
    bandpass 3800 1q fade l 0 0.14 0.135 gain -n -14 \
  : synth 0.3 whitenoise sine 2100 sine 3300 sine 4700 remix 1v0.5,2v0.3,3v0.12,4v0.08 gain -6 \
    bandpass 2800 1q fade l 0 0.3 0.29 gain -n -10
