# SOUNDS.AWARD_EMERGENCY_SIREN: the organ-transport medal: a wailing siren,
# up and down twice, and a twinkle
wail() { seg synth 0.4 triangle "$1" triangle "$2" remix 1v0.7,2v0.3 gain -12 lowpass 3000 gain -n -12; }
wail 650:1150 1300:2300; wail 1150:650 2300:1300; wail 650:1150 1300:2300; wail 1150:650 2300:1300
seg_out s.wav fade h 0.05 1.6 0.4
notes g.wav glock 0.8 "E6:0.07 A6:0" -- gain -4 pad 1.5
mixv "$OUT" s.wav g.wav
