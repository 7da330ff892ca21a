# SOUNDS.ANTI_SAND: the sweeper brushes the sand off a runway: about 3.6 s of
# brisk brush strokes
st() { seg synth 0.3 pinknoise gain -12 bandpass "$1" 1q fade h 0.06 0.3 0.17 gain -n "$2"; }
st 2400 -12; st 2900 -14; st 2500 -12; st 3100 -15; st 2400 -12; st 2800 -14
st 2600 -12; st 3000 -15; st 2400 -12; st 2900 -14; st 2500 -13; st 2700 -16
seg_out "$OUT"
