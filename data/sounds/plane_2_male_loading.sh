# SOUNDS.PLANE_2.MALE.LOADING: airplane type 2 (regional propeller plane), male voice,
# passengers boarding: an eager "hup-pa, hup-pa, whee!"
plane_voice "$OUT" 2 male loading
