# SOUNDS.PLANE_1.LANDING: airplane type 1 (small propeller plane)
# starts its landing approach: the engine comes closer, throttling back
plane_moment "$OUT" 1 landing
