# SOUNDS.PLANE_3.MALE.TALK_NORMAL: airplane type 3 (chubby jet), male voice,
# idle chatter when content: even and relaxed
plane_voice "$OUT" 3 male talk_normal
