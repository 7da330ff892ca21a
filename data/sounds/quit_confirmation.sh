# SOUNDS.QUIT_CONFIRMATION: "leaving already?": a gentle three-note marimba
# question that ends up in the air
notes "$OUT" marimba 0.6 "G5:0.16 E5:0.16 F5:0"
