# SOUNDS.PLANE_3.CANNOT: airplane type 3 (chubby jet) refuses an order:
# a "nuh-uh" (one sample for both sexes, pitched between them)
plane_voice "$OUT" 3 neutral cannot
