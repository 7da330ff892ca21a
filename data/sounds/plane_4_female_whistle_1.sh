# SOUNDS.PLANE_4.FEMALE.WHISTLE_1: airplane type 4 (jumbo jet), female voice,
# whistling while fueling: a rising little tune
plane_voice "$OUT" 4 female whistle_1
