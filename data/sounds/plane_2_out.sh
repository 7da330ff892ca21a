# SOUNDS.PLANE_2.OUT: airplane type 2 (regional propeller plane)
# leaves in anger: a sulky "wah-waaah" on its horn and the engine fading away
plane_moment "$OUT" 2 out
