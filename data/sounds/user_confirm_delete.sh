# SOUNDS.USER_CONFIRM_DELETE: careful!: two soft, low "bonk" tones stepping down
notes "$OUT" lead 0.26 "A3:0.2 E3:0"
