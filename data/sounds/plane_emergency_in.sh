# SOUNDS.PLANE_EMERGENCY_IN: an airplane with a special passenger arrives: a
# soft cartoon "nee-naw, nee-naw"
nn() { seg synth "$1" triangle "$2" triangle "$3" remix 1v0.7,2v0.3 gain -12 lowpass 2500 fade h 0.02 "$1" 0.04 gain -n -12; }
nn 0.3 960 1920; nn 0.3 760 1520; nn 0.3 960 1920; nn 0.36 760 1520
seg_out "$OUT"
