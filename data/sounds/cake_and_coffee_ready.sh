# SOUNDS.CAKE_AND_COFFEE_READY: coffee and cake can be served again: a
# counter bell, "ding!"
notes "$OUT" bell 1.2 "A6+E7:0"
