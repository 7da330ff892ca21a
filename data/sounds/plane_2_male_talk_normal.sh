# SOUNDS.PLANE_2.MALE.TALK_NORMAL: airplane type 2 (regional propeller plane), male voice,
# idle chatter when content: even and relaxed
plane_voice "$OUT" 2 male talk_normal
