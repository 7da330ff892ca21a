# SOUNDS.PLANE_3.OUT: airplane type 3 (chubby jet)
# leaves in anger: a sulky "wah-waaah" on its horn and the engine fading away
plane_moment "$OUT" 3 out
