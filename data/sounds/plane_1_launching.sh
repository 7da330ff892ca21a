# SOUNDS.PLANE_1.LAUNCHING: airplane type 1 (small propeller plane)
# takes off: full power, rising pitch, then away
plane_moment "$OUT" 1 launching
