# SOUNDS.PLANE_1.FEMALE.TALK_HAPPY: airplane type 1 (small propeller plane), female voice,
# idle chatter when happy: quick and rising
plane_voice "$OUT" 1 female talk_happy
