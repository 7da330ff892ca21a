# SOUNDS.BIRD_ATTACKS: the eagle dives at the rabbit: a screeching "kee-aah"
# and the rush of the dive
sc() { seg synth "$1" sawtooth "$2" gain -24 bandpass 2600 1q equalizer 3800 2q +6 tremolo "$3" 40 fade h 0.02 "$1" "$4" gain -n -12; }
sc 0.2 1900:2400 30 0.05
sc 0.5 2300:1500 26 0.3
seg_out s.wav
whoosh w.wav 0.9 3000 700 pad 0.3
mixv "$OUT" s.wav w.wav
