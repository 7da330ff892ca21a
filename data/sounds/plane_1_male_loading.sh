# SOUNDS.PLANE_1.MALE.LOADING: airplane type 1 (small propeller plane), male voice,
# passengers boarding: an eager "hup-pa, hup-pa, whee!"
plane_voice "$OUT" 1 male loading
