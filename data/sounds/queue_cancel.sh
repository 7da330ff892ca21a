# SOUNDS.QUEUE_CANCEL: the orders are dropped: a falling "bloop"
gen "$OUT" synth 0.26 sine 900:240 sine 1800:480 remix 1v0.85,2v0.15 fade h 0.005 0.26 0.1
