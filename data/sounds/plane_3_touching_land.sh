# SOUNDS.PLANE_3.TOUCHING_LAND: airplane type 3 (chubby jet)
# touches down: two tyre chirps and a soft bump
plane_moment "$OUT" 3 touching_land
