# SOUNDS.IN_FLIGHT_MOVIES: the film starts: a projector rattles up and a
# little "ta-da"
noise p.wav 1.3 pink bandpass 2500 1q tremolo 24 90 fade h 0.1 1.3 0.5 -- gain -4
notes b.wav brass 0.5 "G4:0.12 C5+E5:0" -- pad 0.25
mixv "$OUT" p.wav b.wav
