# SOUNDS.PLANE_2.MALE.WHISTLE_1: airplane type 2 (regional propeller plane), male voice,
# whistling while fueling: a rising little tune
plane_voice "$OUT" 2 male whistle_1
