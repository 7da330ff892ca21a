# SOUNDS.TIME_OVER: the level's time is up: a boxing-ring bell, "ding ding ding"
notes "$OUT" bell 1.3 "A5+E6:0.3 A5+E6:0.3 A5+E6:0"
