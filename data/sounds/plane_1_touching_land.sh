# SOUNDS.PLANE_1.TOUCHING_LAND: airplane type 1 (small propeller plane)
# touches down: two tyre chirps and a soft bump
plane_moment "$OUT" 1 touching_land
