# SOUNDS.PLANE_2.FEMALE.UNLOADING: airplane type 2 (regional propeller plane), female voice,
# passengers leaving: a relieved "haah" and a "bye-bye"
plane_voice "$OUT" 2 female unloading
