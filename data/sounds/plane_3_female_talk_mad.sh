# SOUNDS.PLANE_3.FEMALE.TALK_MAD: airplane type 3 (chubby jet), female voice,
# idle ranting when mad: rough, fast and falling
plane_voice "$OUT" 3 female talk_mad
