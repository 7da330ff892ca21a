# SOUNDS.HELICOPTER_LOOP (loops seamlessly, 1 s): a helicopter: rotor chop 12
# times a second over a turbine whine
noise c.wav 1.2 brown lowpass 900 tremolo 12 90
gen t.wav synth 1.2 sine 1400 sine 1407 pinknoise remix 1v0.3,2v0.3,3v0.4 gain -12 lowpass 3000 gain -n -26
mixv a.wav c.wav t.wav
make_loop a.wav "$OUT" 1 0.2
