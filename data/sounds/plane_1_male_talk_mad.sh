# SOUNDS.PLANE_1.MALE.TALK_MAD: airplane type 1 (small propeller plane), male voice,
# idle ranting when mad: rough, fast and falling
plane_voice "$OUT" 1 male talk_mad
