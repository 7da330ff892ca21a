# SOUNDS.CANNOT: not enough money: a friendly low "bzz-bonk", two filtered
# square notes going down
notes "$OUT" lead 0.17 "D3:0.15 A2:0"
