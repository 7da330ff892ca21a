# SOUNDS.PLANE_3.MALE.WHISTLE_1: airplane type 3 (chubby jet), male voice,
# whistling while fueling: a rising little tune
plane_voice "$OUT" 3 male whistle_1
