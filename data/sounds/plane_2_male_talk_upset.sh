# SOUNDS.PLANE_2.MALE.TALK_UPSET: airplane type 2 (regional propeller plane), male voice,
# idle grumbling when upset: slow and falling
plane_voice "$OUT" 2 male talk_upset
