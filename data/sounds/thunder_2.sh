# SOUNDS.THUNDER_2: distant thunder rolling by
noise "$OUT" 3 brown lowpass 200 tremolo 1.5 50 fade h 0.6 3 2
