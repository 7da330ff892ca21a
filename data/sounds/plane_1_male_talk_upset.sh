# SOUNDS.PLANE_1.MALE.TALK_UPSET: airplane type 1 (small propeller plane), male voice,
# idle grumbling when upset: slow and falling
plane_voice "$OUT" 1 male talk_upset
