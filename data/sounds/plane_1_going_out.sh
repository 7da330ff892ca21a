# SOUNDS.PLANE_1.GOING_OUT: airplane type 1 (small propeller plane)
# taxies out to take off: the engine revs up
plane_moment "$OUT" 1 going_out
