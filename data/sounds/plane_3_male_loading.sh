# SOUNDS.PLANE_3.MALE.LOADING: airplane type 3 (chubby jet), male voice,
# passengers boarding: an eager "hup-pa, hup-pa, whee!"
plane_voice "$OUT" 3 male loading
