# SOUNDS.WASHING: the wash-and-go: water spraying and brushes rolling over
# the airplane for about 7 s
noise wa.wav 7 white bandpass 4500 0.6q tremolo 0.7 40 -- gain -4
noise br.wav 7 pink bandpass 900 1q tremolo 3 60 -- gain -6
gen mo.wav synth 7 sawtooth 75 gain -18 lowpass 250 gain -n -18
mixv "$OUT" wa.wav br.wav mo.wav -- fade h 0.3 7 1.5
