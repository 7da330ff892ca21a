# SOUNDS.PLANE_4.FEMALE.TALK_MAD: airplane type 4 (jumbo jet), female voice,
# idle ranting when mad: rough, fast and falling
plane_voice "$OUT" 4 female talk_mad
