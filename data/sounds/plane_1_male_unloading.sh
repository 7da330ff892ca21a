# SOUNDS.PLANE_1.MALE.UNLOADING: airplane type 1 (small propeller plane), male voice,
# passengers leaving: a relieved "haah" and a "bye-bye"
plane_voice "$OUT" 1 male unloading
