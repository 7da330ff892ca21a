# SOUNDS.TITLE: the first title piece flies in from the left: a rising
# whoosh that lands on a bright brass "ta-daa" with a cymbal splash
whoosh w.wav 0.5 400 2600
notes c.wav brass 0.7 "C5+E5+G5+C6:0" -- pad 0.42
noise s.wav 0.9 white highpass 5000 fade l 0 0.9 0.88 -- gain -10 pad 0.42
mixv "$OUT" w.wav c.wav s.wav
