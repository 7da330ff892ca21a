# SOUNDS.PLANE_4.MALE.UNLOADING: airplane type 4 (jumbo jet), male voice,
# passengers leaving: a relieved "haah" and a "bye-bye"
plane_voice "$OUT" 4 male unloading
