# SOUNDS.FINAL_REPORT.COUNTING_TICK: the score counts up: a tiny high tick
tick "$OUT" 2600
