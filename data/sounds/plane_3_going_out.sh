# SOUNDS.PLANE_3.GOING_OUT: airplane type 3 (chubby jet)
# taxies out to take off: the engine revs up
plane_moment "$OUT" 3 going_out
