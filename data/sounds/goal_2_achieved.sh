# SOUNDS.GOAL_2_ACHIEVED: the second score bar: three notes up
notes "$OUT" glock 0.7 "C6:0.09 E6:0.09 G6:0"
