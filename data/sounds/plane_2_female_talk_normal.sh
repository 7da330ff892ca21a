# SOUNDS.PLANE_2.FEMALE.TALK_NORMAL: airplane type 2 (regional propeller plane), female voice,
# idle chatter when content: even and relaxed
plane_voice "$OUT" 2 female talk_normal
