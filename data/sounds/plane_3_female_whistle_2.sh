# SOUNDS.PLANE_3.FEMALE.WHISTLE_2: airplane type 3 (chubby jet), female voice,
# whistling while fueling: a tune that wanders down and back
plane_voice "$OUT" 3 female whistle_2
