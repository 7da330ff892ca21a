# SOUNDS.PLANE_1.OUT: airplane type 1 (small propeller plane)
# leaves in anger: a sulky "wah-waaah" on its horn and the engine fading away
plane_moment "$OUT" 1 out
