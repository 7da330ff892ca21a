# SOUNDS.CASH: money!: a cash drawer rattle and two bell strikes, "ka-ching"
gen ka.wav synth 0.07 brownnoise gain -12 bandpass 1800 600h fade l 0 0.07 0.06 gain -n -14
notes b.wav bell 1.1 "G6:0.09 C7:0"
mixv "$OUT" ka.wav b.wav
