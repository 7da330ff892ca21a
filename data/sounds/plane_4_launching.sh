# SOUNDS.PLANE_4.LAUNCHING: airplane type 4 (jumbo jet)
# takes off: full power, rising pitch, then away
plane_moment "$OUT" 4 launching
