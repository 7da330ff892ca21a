# SOUNDS.ARCHES.COYOTE: stage 1 scenery, a coyote on an arch: a cartoon
# "a-woooo" echoing through the canyon
voice_set 420 1.3 1
say v.wav "wu:1:1.6:.4 u:1.6:1.2:.7"
fx v.wav "$OUT" pad 0 1 gain -8 echo 0.8 0.7 380 0.35 620 0.2
