# SOUNDS.PLANE_4.MALE.TALK_HAPPY: airplane type 4 (jumbo jet), male voice,
# idle chatter when happy: quick and rising
plane_voice "$OUT" 4 male talk_happy
