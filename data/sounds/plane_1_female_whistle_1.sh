# SOUNDS.PLANE_1.FEMALE.WHISTLE_1: airplane type 1 (small propeller plane), female voice,
# whistling while fueling: a rising little tune
plane_voice "$OUT" 1 female whistle_1
