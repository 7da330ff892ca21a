# SOUNDS.PLANE_4.MALE.TALK_MAD: airplane type 4 (jumbo jet), male voice,
# idle ranting when mad: rough, fast and falling
plane_voice "$OUT" 4 male talk_mad
