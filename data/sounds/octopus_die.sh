# SOUNDS.OCTOPUS_DIE: the octopus gives up: falling "blub-blub-blub" and a long
# slide down under the water
bl() { seg synth 0.12 sine "$1" fade h 0.01 0.12 0.05 gain -n -12 pad 0 0.03; }
bl 420:300; bl 360:260; bl 310:220
seg synth 0.8 sine 280:80 tremolo 9 50 fade h 0.01 0.8 0.5 gain -n -12
seg_out "$OUT"
