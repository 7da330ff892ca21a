# SOUNDS.PLANE_1.FEMALE.UNLOADING: airplane type 1 (small propeller plane), female voice,
# passengers leaving: a relieved "haah" and a "bye-bye"
plane_voice "$OUT" 1 female unloading
