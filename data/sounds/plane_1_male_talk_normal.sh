# SOUNDS.PLANE_1.MALE.TALK_NORMAL: airplane type 1 (small propeller plane), male voice,
# idle chatter when content: even and relaxed
plane_voice "$OUT" 1 male talk_normal
