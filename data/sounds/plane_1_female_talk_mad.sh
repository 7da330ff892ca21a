# SOUNDS.PLANE_1.FEMALE.TALK_MAD: airplane type 1 (small propeller plane), female voice,
# idle ranting when mad: rough, fast and falling
plane_voice "$OUT" 1 female talk_mad
