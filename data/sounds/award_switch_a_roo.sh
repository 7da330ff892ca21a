# SOUNDS.AWARD_SWITCH_A_ROO: the swap-places medal: two whooshes cross from
# side to side (stereo) around a springy "boing"
whoosh a.wav 0.7 500 2600 fade t 0 0.7 0.7
whoosh b.wav 0.7 2600 500 fade t 0.7
boing g.wav 0.6 260 gain -2 pad 0.5
mixv l.wav a.wav b.wav g.wav
whoosh c.wav 0.7 500 2600 fade t 0.7
whoosh d.wav 0.7 2600 500 fade t 0 0.7 0.7
mixv r.wav c.wav d.wav g.wav
stereo "$OUT" l.wav r.wav
