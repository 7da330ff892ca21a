# SOUNDS.PLANE_2.TOUCHING_LAND: airplane type 2 (regional propeller plane)
# touches down: two tyre chirps and a soft bump
plane_moment "$OUT" 2 touching_land
