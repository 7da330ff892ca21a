# SOUNDS.PLANE_4.MALE.TALK_UPSET: airplane type 4 (jumbo jet), male voice,
# idle grumbling when upset: slow and falling
plane_voice "$OUT" 4 male talk_upset
