# SOUNDS.REPAIRING_LOOP (looped, exactly 2 s): a cheerful workshop rhythm:
# hammer taps on metal and a wrench ratchet
tap() { seg synth 0.25 sine "$1" sine "$2" sine "$3" remix 1v0.5,2v0.3,3v0.2 fade l 0.001 0.25 0.25 gain -n "$4" pad 0.02 "$5"; }
tap 1800 4100 6300 -12 0.23    # 0.0 - 0.5
tap 1500 3500 5400 -14 0.23    # 0.5 - 1.0
tap 1800 4100 6300 -12 0       # 1.0 - 1.27
tap 1800 4100 6300 -15 0       # 1.27 - 1.54
seg_out h.wav
for i in 1 2 3 4 5 6 7; do     # 1.62 - 2.0: ratchet, 7 x 0.0543 s
  seg synth 0.012 whitenoise gain -12 bandpass 3200 3q fade l 0 0.012 0.011 gain -n -18 pad 0 0.04229
done
seg_out r.wav pad 1.62
mixv "$OUT" h.wav r.wav -- trim 0 2
