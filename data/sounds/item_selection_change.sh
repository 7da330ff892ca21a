# SOUNDS.ITEM_SELECTION_CHANGE: another shop item is picked: a short, woody
# marimba "tok"
notes "$OUT" marimba 0.18 "A5:0"
