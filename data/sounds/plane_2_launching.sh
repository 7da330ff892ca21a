# SOUNDS.PLANE_2.LAUNCHING: airplane type 2 (regional propeller plane)
# takes off: full power, rising pitch, then away
plane_moment "$OUT" 2 launching
