# SOUNDS.PLANE_3.LAUNCHING: airplane type 3 (chubby jet)
# takes off: full power, rising pitch, then away
plane_moment "$OUT" 3 launching
