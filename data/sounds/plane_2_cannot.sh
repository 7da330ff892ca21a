# SOUNDS.PLANE_2.CANNOT: airplane type 2 (regional propeller plane) refuses an order:
# a "nuh-uh" (one sample for both sexes, pitched between them)
plane_voice "$OUT" 2 neutral cannot
