# SOUNDS.PLANE_2.FEMALE.TALK_HAPPY: airplane type 2 (regional propeller plane), female voice,
# idle chatter when happy: quick and rising
plane_voice "$OUT" 2 female talk_happy
