# SOUNDS.PLANE_4.FEMALE.TALK_NORMAL: airplane type 4 (jumbo jet), female voice,
# idle chatter when content: even and relaxed
plane_voice "$OUT" 4 female talk_normal
