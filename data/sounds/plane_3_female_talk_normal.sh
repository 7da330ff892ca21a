# SOUNDS.PLANE_3.FEMALE.TALK_NORMAL: airplane type 3 (chubby jet), female voice,
# idle chatter when content: even and relaxed
plane_voice "$OUT" 3 female talk_normal
