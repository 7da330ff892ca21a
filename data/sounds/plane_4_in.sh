# SOUNDS.PLANE_4.IN: airplane type 4 (jumbo jet)
# arrives: the engine swells in, then a cheerful "beep-beep" hello
plane_moment "$OUT" 4 in
