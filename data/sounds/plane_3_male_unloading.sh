# SOUNDS.PLANE_3.MALE.UNLOADING: airplane type 3 (chubby jet), male voice,
# passengers leaving: a relieved "haah" and a "bye-bye"
plane_voice "$OUT" 3 male unloading
