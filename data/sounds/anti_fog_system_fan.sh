# SOUNDS.ANTI_FOG_SYSTEM_FAN (6 s, loops seamlessly): the fog blower: a big fan
# whirring, its blades beating 16 times a second, over a motor hum; long
# enough for the whole 5-second blow even when played once
noise f.wav 6.3 pink bandpass 700 0.7q tremolo 16 30
gen m.wav synth 6.3 sawtooth 120 gain -18 lowpass 600 gain -n -20
mixv a.wav f.wav m.wav
make_loop a.wav "$OUT" 6 0.3
LEVEL=-4   # a background loop sits under the one-shot effects
