# SOUNDS.FORBIDDEN_CLICK: that airplane cannot take orders now: a short,
# nasal "bop-bop"
notes "$OUT" lead 0.09 "A3:0.11 F3:0"
