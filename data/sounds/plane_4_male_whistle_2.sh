# SOUNDS.PLANE_4.MALE.WHISTLE_2: airplane type 4 (jumbo jet), male voice,
# whistling while fueling: a tune that wanders down and back
plane_voice "$OUT" 4 male whistle_2
