# SOUNDS.PLANE_2.MALE.TALK_HAPPY: airplane type 2 (regional propeller plane), male voice,
# idle chatter when happy: quick and rising
plane_voice "$OUT" 2 male talk_happy
