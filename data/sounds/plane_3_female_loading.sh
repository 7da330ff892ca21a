# SOUNDS.PLANE_3.FEMALE.LOADING: airplane type 3 (chubby jet), female voice,
# passengers boarding: an eager "hup-pa, hup-pa, whee!"
plane_voice "$OUT" 3 female loading
