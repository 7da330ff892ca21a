# SOUNDS.PLACE_CLICK: an order is accepted: a quick rising "blip-blip"
notes "$OUT" blip 0.12 "C6:0.06 G6:0"
