# SOUNDS.PLANE_1.MALE.WHISTLE_1: airplane type 1 (small propeller plane), male voice,
# whistling while fueling: a rising little tune
plane_voice "$OUT" 1 male whistle_1
