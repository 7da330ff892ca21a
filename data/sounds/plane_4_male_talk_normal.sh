# SOUNDS.PLANE_4.MALE.TALK_NORMAL: airplane type 4 (jumbo jet), male voice,
# idle chatter when content: even and relaxed
plane_voice "$OUT" 4 male talk_normal
