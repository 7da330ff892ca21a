# SOUNDS.PLANE_4.CANNOT: airplane type 4 (jumbo jet) refuses an order:
# a "nuh-uh" (one sample for both sexes, pitched between them)
plane_voice "$OUT" 4 neutral cannot
