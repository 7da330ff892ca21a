# SOUNDS.PLANE_3.MALE.TALK_HAPPY: airplane type 3 (chubby jet), male voice,
# idle chatter when happy: quick and rising
plane_voice "$OUT" 3 male talk_happy
