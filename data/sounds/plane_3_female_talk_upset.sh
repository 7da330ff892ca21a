# SOUNDS.PLANE_3.FEMALE.TALK_UPSET: airplane type 3 (chubby jet), female voice,
# idle grumbling when upset: slow and falling
plane_voice "$OUT" 3 female talk_upset
