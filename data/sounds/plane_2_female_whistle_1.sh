# SOUNDS.PLANE_2.FEMALE.WHISTLE_1: airplane type 2 (regional propeller plane), female voice,
# whistling while fueling: a rising little tune
plane_voice "$OUT" 2 female whistle_1
