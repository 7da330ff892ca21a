# SOUNDS.MONKEY_JUMPS: the monkey leaps: a springy "boing" and an excited
# "ooh-ooh!"
boing b.wav 0.5 260
voice_set 330 1.5 1
say v.wav "u:1:1.3:.1 _:.04 hu:1.2:1.6:.12"
fx v.wav v2.wav pad 0.08
mixv "$OUT" b.wav v2.wav
