# SOUNDS.PLANE_1.IN: airplane type 1 (small propeller plane)
# arrives: the engine swells in, then a cheerful "beep-beep" hello
plane_moment "$OUT" 1 in
