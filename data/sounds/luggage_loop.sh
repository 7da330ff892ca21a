# SOUNDS.LUGGAGE_LOOP (looped, 2 s): the luggage belt: a rolling conveyor rumble
# with roller clacks, and suitcases thumping on
noise bed.wav 2.3 brown lowpass 400 tremolo 8 35
gen hum.wav synth 2.3 sawtooth 60 gain -18 lowpass 300 gain -n -20
mixv b.wav bed.wav hum.wav
make_loop b.wav belt.wav 2 0.3
thump t1.wav 0.25 110 gain -4 pad 0.35
thump t2.wav 0.25 90 gain -6 pad 1.3
mixv "$OUT" belt.wav t1.wav t2.wav
LEVEL=-4   # a background loop sits under the one-shot effects
