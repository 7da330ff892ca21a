# SOUNDS.PLANE_2.FEMALE.TALK_MAD: airplane type 2 (regional propeller plane), female voice,
# idle ranting when mad: rough, fast and falling
plane_voice "$OUT" 2 female talk_mad
