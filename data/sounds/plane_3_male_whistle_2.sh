# SOUNDS.PLANE_3.MALE.WHISTLE_2: airplane type 3 (chubby jet), male voice,
# whistling while fueling: a tune that wanders down and back
plane_voice "$OUT" 3 male whistle_2
