# SOUNDS.CANNOT: not enough money: a friendly low "bzz-bonk", two filtered
# square notes going down
notes "$OUT" lead 0.17 "D3:0.15 A2:0"
PEAK=-11   # a dense sound: a lower peak keeps the loudness even
