# SOUNDS.LUNAR_BUGGY_LOOP (loops seamlessly, 2 s): a moon buggy: a wobbling
# electric whirr, crunchy wheels and a friendly "boop-beep"
gen w.wav synth 2.4 sine 220 sine 440 sine 663 remix 1v0.5,2v0.3,3v0.2 tremolo 4 40 gain -n -14
noise r.wav 2.4 brown bandpass 400 1q tremolo 6 60 -- gain -4
mixv a.wav w.wav r.wav
make_loop a.wav bed.wav 2 0.4
seg_rest 0.5
seg synth 0.1 sine 660 fade h 0.01 0.1 0.03 gain -n -16
seg_rest 0.05
seg synth 0.12 sine 990 fade h 0.01 0.12 0.04 gain -n -16
seg_out bp.wav
mixv "$OUT" bed.wav bp.wav
