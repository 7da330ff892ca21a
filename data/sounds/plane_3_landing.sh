# SOUNDS.PLANE_3.LANDING: airplane type 3 (chubby jet)
# starts its landing approach: the engine comes closer, throttling back
plane_moment "$OUT" 3 landing
