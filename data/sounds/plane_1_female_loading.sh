# SOUNDS.PLANE_1.FEMALE.LOADING: airplane type 1 (small propeller plane), female voice,
# passengers boarding: an eager "hup-pa, hup-pa, whee!"
plane_voice "$OUT" 1 female loading
