# SOUNDS.PLANE_2.FEMALE.WHISTLE_2: airplane type 2 (regional propeller plane), female voice,
# whistling while fueling: a tune that wanders down and back
plane_voice "$OUT" 2 female whistle_2
