# SOUNDS.PLANE_1.FEMALE.TALK_NORMAL: airplane type 1 (small propeller plane), female voice,
# idle chatter when content: even and relaxed
plane_voice "$OUT" 1 female talk_normal
