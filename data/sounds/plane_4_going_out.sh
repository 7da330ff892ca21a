# SOUNDS.PLANE_4.GOING_OUT: airplane type 4 (jumbo jet)
# taxies out to take off: the engine revs up
plane_moment "$OUT" 4 going_out
