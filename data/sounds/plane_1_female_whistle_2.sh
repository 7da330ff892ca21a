# SOUNDS.PLANE_1.FEMALE.WHISTLE_2: airplane type 1 (small propeller plane), female voice,
# whistling while fueling: a tune that wanders down and back
plane_voice "$OUT" 1 female whistle_2
