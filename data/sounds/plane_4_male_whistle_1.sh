# SOUNDS.PLANE_4.MALE.WHISTLE_1: airplane type 4 (jumbo jet), male voice,
# whistling while fueling: a rising little tune
plane_voice "$OUT" 4 male whistle_1
