# SOUNDS.PLANE_3.MALE.TALK_MAD: airplane type 3 (chubby jet), male voice,
# idle ranting when mad: rough, fast and falling
plane_voice "$OUT" 3 male talk_mad
