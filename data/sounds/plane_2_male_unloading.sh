# SOUNDS.PLANE_2.MALE.UNLOADING: airplane type 2 (regional propeller plane), male voice,
# passengers leaving: a relieved "haah" and a "bye-bye"
plane_voice "$OUT" 2 male unloading
