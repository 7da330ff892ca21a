# SOUNDS.PLANE_4.LANDING: airplane type 4 (jumbo jet)
# starts its landing approach: the engine comes closer, throttling back
plane_moment "$OUT" 4 landing
