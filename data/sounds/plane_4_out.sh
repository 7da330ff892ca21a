# SOUNDS.PLANE_4.OUT: airplane type 4 (jumbo jet)
# leaves in anger: a sulky "wah-waaah" on its horn and the engine fading away
plane_moment "$OUT" 4 out
