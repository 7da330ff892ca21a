# SOUNDS.PLANE_1.MALE.TALK_HAPPY: airplane type 1 (small propeller plane), male voice,
# idle chatter when happy: quick and rising
plane_voice "$OUT" 1 male talk_happy
