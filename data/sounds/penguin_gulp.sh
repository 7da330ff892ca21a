# SOUNDS.PENGUIN_GULP: the penguin snatches the fish: a cartoon "gulp!"
voice_set 190 1.2 1
say v.wav "gu:1.25:0.7:.13"
thump t.wav 0.15 120 gain -6 pad 0.08
mixv "$OUT" v.wav t.wav
