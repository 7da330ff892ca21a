# SOUNDS.PLANE_PASSBY: an airplane passing over the main menu (the game fades
# it in or out over 5 s): a steady propeller drone drifting slightly in pitch
prop_engine e.wav 5 96
fx e.wav "$OUT" gain -10 bend 0.5,-90,4 fade h 0.3 5 0.6
