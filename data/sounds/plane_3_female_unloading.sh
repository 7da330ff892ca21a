# SOUNDS.PLANE_3.FEMALE.UNLOADING: airplane type 3 (chubby jet), female voice,
# passengers leaving: a relieved "haah" and a "bye-bye"
plane_voice "$OUT" 3 female unloading
