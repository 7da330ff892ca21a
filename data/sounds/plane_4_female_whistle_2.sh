# SOUNDS.PLANE_4.FEMALE.WHISTLE_2: airplane type 4 (jumbo jet), female voice,
# whistling while fueling: a tune that wanders down and back
plane_voice "$OUT" 4 female whistle_2
