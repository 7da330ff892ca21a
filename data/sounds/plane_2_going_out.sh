# SOUNDS.PLANE_2.GOING_OUT: airplane type 2 (regional propeller plane)
# taxies out to take off: the engine revs up
plane_moment "$OUT" 2 going_out
