# SOUNDS.PLANE_2.IN: airplane type 2 (regional propeller plane)
# arrives: the engine swells in, then a cheerful "beep-beep" hello
plane_moment "$OUT" 2 in
