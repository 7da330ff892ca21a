# SOUNDS.PLANE_3.IN: airplane type 3 (chubby jet)
# arrives: the engine swells in, then a cheerful "beep-beep" hello
plane_moment "$OUT" 3 in
