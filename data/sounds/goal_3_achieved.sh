# SOUNDS.GOAL_3_ACHIEVED: the third score bar: a four-note arpeggio
notes "$OUT" glock 0.8 "C6:0.08 E6:0.08 G6:0.08 C7:0"
