# SOUNDS.MARTIAN_MONSTER_ENTERING: the martian monster appears: a wobbling
# space warble over a low, goofy growl
gen w.wav synth 1.4 sine 300:150 sine 317:160 remix 1v0.5,2v0.5 tremolo 9 70 fade h 0.1 1.4 0.5 gain -n -12
voice_set 80 0.8 1 1
say g.wav "gu:1:1.15:.45 o:1.1:0.9:.5"
fx g.wav g2.wav gain -4 pad 0.2
mixv "$OUT" w.wav g2.wav
