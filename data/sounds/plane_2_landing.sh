# SOUNDS.PLANE_2.LANDING: airplane type 2 (regional propeller plane)
# starts its landing approach: the engine comes closer, throttling back
plane_moment "$OUT" 2 landing
