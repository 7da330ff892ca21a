# SOUNDS.PLANE_4.MALE.LOADING: airplane type 4 (jumbo jet), male voice,
# passengers boarding: an eager "hup-pa, hup-pa, whee!"
plane_voice "$OUT" 4 male loading
