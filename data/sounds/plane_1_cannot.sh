# SOUNDS.PLANE_1.CANNOT: airplane type 1 (small propeller plane) refuses an order:
# a "nuh-uh" (one sample for both sexes, pitched between them)
plane_voice "$OUT" 1 neutral cannot
