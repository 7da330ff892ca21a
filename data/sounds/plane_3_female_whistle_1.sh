# SOUNDS.PLANE_3.FEMALE.WHISTLE_1: airplane type 3 (chubby jet), female voice,
# whistling while fueling: a rising little tune
plane_voice "$OUT" 3 female whistle_1
