# SOUNDS.GIFT_MISS: a gift vanished: a soft, disappointed two-note "aww"
notes "$OUT" lead 0.32 "E5:0.16 C5:0"
