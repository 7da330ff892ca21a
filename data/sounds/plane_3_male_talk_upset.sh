# SOUNDS.PLANE_3.MALE.TALK_UPSET: airplane type 3 (chubby jet), male voice,
# idle grumbling when upset: slow and falling
plane_voice "$OUT" 3 male talk_upset
