# SOUNDS.PLANE_4.FEMALE.LOADING: airplane type 4 (jumbo jet), female voice,
# passengers boarding: an eager "hup-pa, hup-pa, whee!"
plane_voice "$OUT" 4 female loading
