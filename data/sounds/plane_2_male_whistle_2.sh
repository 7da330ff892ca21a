# SOUNDS.PLANE_2.MALE.WHISTLE_2: airplane type 2 (regional propeller plane), male voice,
# whistling while fueling: a tune that wanders down and back
plane_voice "$OUT" 2 male whistle_2
