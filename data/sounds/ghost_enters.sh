# SOUNDS.GHOST_ENTERS: a ghost floats in: a wobbly, echoing "wooo-OOO-ooo"
seg synth 0.6 sine 280:470 sine 560:940 remix 1v0.8,2v0.2 tremolo 5.5 35 fade h 0.25 0.6 0 gain -n -12
seg synth 0.9 sine 470:300 sine 940:600 remix 1v0.8,2v0.2 tremolo 5.5 35 fade h 0 0.9 0.6 gain -n -12
seg_rest 0.5
seg_out "$OUT" gain -6 reverb 60 50 90
