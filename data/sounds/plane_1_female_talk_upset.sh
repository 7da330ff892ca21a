# SOUNDS.PLANE_1.FEMALE.TALK_UPSET: airplane type 1 (small propeller plane), female voice,
# idle grumbling when upset: slow and falling
plane_voice "$OUT" 1 female talk_upset
