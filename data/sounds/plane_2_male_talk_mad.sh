# SOUNDS.PLANE_2.MALE.TALK_MAD: airplane type 2 (regional propeller plane), male voice,
# idle ranting when mad: rough, fast and falling
plane_voice "$OUT" 2 male talk_mad
