# SOUNDS.PLANE_2.FEMALE.TALK_UPSET: airplane type 2 (regional propeller plane), female voice,
# idle grumbling when upset: slow and falling
plane_voice "$OUT" 2 female talk_upset
