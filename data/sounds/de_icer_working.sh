# SOUNDS.DE_ICER_WORKING (8 s, loops seamlessly): the de-icer at work: a fluid
# spray hissing over a throbbing pump; long enough for the whole 7-second
# job even when played once
noise s.wav 8.3 white highpass 2000 lowpass 9000 tremolo 4 20
gen p.wav synth 8.3 square 70 gain -18 lowpass 300 tremolo 8 60 gain -n -16
mixv a.wav s.wav p.wav
make_loop a.wav "$OUT" 8 0.3
LEVEL=-4   # a background loop sits under the one-shot effects
