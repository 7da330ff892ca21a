# SOUNDS.IMPROVEMENTS_SCREEN: the shop opens: a shop-door bell,
# "ding-a-ling-ling"
notes "$OUT" bell 0.9 "E6:0.1 C6:0.1 E6:0.1 C6:0"
