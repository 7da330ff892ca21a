# SOUNDS.PLANE_2.FEMALE.LOADING: airplane type 2 (regional propeller plane), female voice,
# passengers boarding: an eager "hup-pa, hup-pa, whee!"
plane_voice "$OUT" 2 female loading
