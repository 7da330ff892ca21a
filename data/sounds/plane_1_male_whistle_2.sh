# SOUNDS.PLANE_1.MALE.WHISTLE_2: airplane type 1 (small propeller plane), male voice,
# whistling while fueling: a tune that wanders down and back
plane_voice "$OUT" 1 male whistle_2
