# SOUNDS.PLANE_4.FEMALE.UNLOADING: airplane type 4 (jumbo jet), female voice,
# passengers leaving: a relieved "haah" and a "bye-bye"
plane_voice "$OUT" 4 female unloading
