# SOUNDS.GOAL_1_ACHIEVED: the first score bar is reached: a bright two-note lift
notes "$OUT" glock 0.7 "C6:0.1 G6:0"
