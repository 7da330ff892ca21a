# SOUNDS.PLANE_4.TOUCHING_LAND: airplane type 4 (jumbo jet)
# touches down: two tyre chirps and a soft bump
plane_moment "$OUT" 4 touching_land
