# SOUNDS.AWARD_BABY_CRY: the stork medal (safe landings with a mother-to-be
# aboard): a cute little baby "waah-waah", then a twinkle
voice_set 430 1.6 1
say v.wav "wa:1:1.25:.35 _:.08 wa:1.05:1.3:.5" -- tremolo 7 30
notes g.wav glock 0.8 "E6:0.07 A6:0" -- gain -4 pad 1.0
mixv "$OUT" v.wav g.wav
