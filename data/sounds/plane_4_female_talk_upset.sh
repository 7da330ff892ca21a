# SOUNDS.PLANE_4.FEMALE.TALK_UPSET: airplane type 4 (jumbo jet), female voice,
# idle grumbling when upset: slow and falling
plane_voice "$OUT" 4 female talk_upset
