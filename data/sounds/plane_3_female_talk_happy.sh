# SOUNDS.PLANE_3.FEMALE.TALK_HAPPY: airplane type 3 (chubby jet), female voice,
# idle chatter when happy: quick and rising
plane_voice "$OUT" 3 female talk_happy
