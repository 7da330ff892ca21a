# SOUNDS.PLANE_4.FEMALE.TALK_HAPPY: airplane type 4 (jumbo jet), female voice,
# idle chatter when happy: quick and rising
plane_voice "$OUT" 4 female talk_happy
