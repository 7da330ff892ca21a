#!/usr/bin/env bash
# Renders every airplane layer listed in data/art/airplanes/render.txt into OUTDIR/png/
# and composes a preview sheet the way the engine stacks the layers at run time:
#   shadow, [selection glow], back propellers, [eyebrows in perspective 2], gear or floats,
#   colour layer tinted with a palette pair, front, [dirt], eyebrows, [eyelashes], mouth,
#   eyes, front propellers, passenger icon, patience indicator.
# The sheet is an SVG that places the rendered PNGs with <image>; rsvg-convert renders it.
# Tinting (preview only): the grey colour layer is multiplied by palette colour A, blended
# to colour B toward the bottom; the glow silhouettes are multiplied by A mixed with white.
#
# Usage: tools/data/preview_airplanes.sh OUTDIR [SHEET.png]
#        (SHEET defaults to OUTDIR/airplanes-preview.png)
set -euo pipefail

if [ "$#" -lt 1 ] || [ "$#" -gt 2 ]; then
  echo "usage: $0 OUTDIR [SHEET.png]" >&2
  exit 2
fi
here=$(cd "$(dirname -- "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
art=$root/data/art/airplanes
render=$here/render_svg.sh
mkdir -p -- "$1"
outdir=$(cd -- "$1" && pwd)
sheet=${2:-$outdir/airplanes-preview.png}

# 1. render every layer ------------------------------------------------------------------
declare -A PNG PW PH
jobs=$(nproc 2>/dev/null || echo 2)
running=0
while read -r rid svg w h out; do
  case "$rid" in ''|'#'*) continue ;; esac
  PNG[$rid]=png/$out; PW[$rid]=$w; PH[$rid]=$h
  "$render" "$art/$svg" "$w" "$h" "$outdir/png/$out" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done < "$art/render.txt"
while [ "$running" -gt 0 ]; do wait -n; running=$((running - 1)); done

# 2. anchors --------------------------------------------------------------------------------
declare -A CW CH CG EN EYES MOUTH BROWS LASHES PROPS
while read -r kind t a b c d e f _; do
  case "$kind" in
    canvas) CW[$t]=$a; CH[$t]=$b; CG[$t]=$c; EN[$t]=$e ;;
    eyes) EYES[$t,$a]="$b $c $d" ;;
    mouth) MOUTH[$t,$a]="$b $c $d" ;;
    brows) BROWS[$t,$a]="$b $c $d $e" ;;
    lashes) LASHES[$t,$a]="$b $c $d $e" ;;
    prop) PROPS[$t,$a]="${PROPS[$t,$a]:-} $b,$c,$d,$e,$f" ;;
  esac
done < <(grep -v '^#' "$art/anchors.txt")

# palette pairs used by the preview only (the game's palettes come from its colour script)
declare -A PA PB
PA[blue]="#3b8be0";   PB[blue]="#2a5fc0"
PA[orange]="#ff9a2e"; PB[orange]="#ec6a1e"
PA[green]="#62c74c";  PB[green]="#2f9a3e"
PA[cyan]="#3cc8e2";   PB[cyan]="#1d94c0"
PA[pink]="#ff70b0";   PB[pink]="#e2427f"
PA[yellow]="#ffd63c"; PB[yellow]="#f2a81c"
PA[violet]="#a777e6"; PB[violet]="#7447c2"
PA[black]="#585868";  PB[black]="#2c2c3c"
mixwhite() { # #rrggbb -> halfway to white
  local c=${1#\#}
  printf '#%02x%02x%02x' $(( (0x${c:0:2} + 255) / 2 )) $(( (0x${c:2:2} + 255) / 2 )) $(( (0x${c:4:2} + 255) / 2 ))
}

svgf=$outdir/airplanes-preview.svg
exec 3> "$svgf"
out() { printf '%s\n' "$*" >&3; }

# image ID X Y [extra attributes]   (X Y = top-left)
img() {
  local id=$1 x=$2 y=$3; shift 3
  [ -n "${PNG[$id]:-}" ] || { echo "preview: unknown id $id" >&2; exit 1; }
  out "<image xlink:href=\"${PNG[$id]}\" x=\"$x\" y=\"$y\" width=\"${PW[$id]}\" height=\"${PH[$id]}\" $*/>"
}
# part ID CX CY [extra]  (image centred on CX CY)
part() {
  local id=$1 cx=$2 cy=$3; shift 3
  img "$id" "$(( cx - PW[$id] / 2 ))" "$(( cy - PH[$id] / 2 ))" "$@"
}

# plane T X Y key=value...   X Y = airplane position (where the wheels stand)
# keys: col mouth eyes(open|closed) brow(deg) dirt mirror sel persp wheel pframe female
#       floats alt energy(-1 none, 0..7) pass(none|PREGNANT|ORGANBAG|PRESIDENT)
plane() {
  local t=$1 X=$2 Y=$3; shift 3
  local col=blue mouth=0 eyes=open brow=0 dirt=0 mirror=0 sel=0 persp=0 wheel=0 pframe=0 female=0 floats=0 alt=0 energy=-1 pass=none kv
  for kv in "$@"; do local "${kv%%=*}=${kv#*=}"; done
  local W=${CW[$t]} H=${CH[$t]} G=${CG[$t]}
  local cy=$(( Y - G + H / 2 ))            # canvas centre on the ground
  local flip="" ; [ "$mirror" = 1 ] && flip=" scale(-1,1)"
  # shadow at the ground position, fading with altitude
  out "<g transform=\"translate($X,$cy)$flip\" opacity=\"$(awk -v a="$alt" 'BEGIN{o=1-a/50; if(o<0)o=0; print o}')\">"
  part "PLANE.TYPE$t.SHADOW" 0 0
  out "</g>"
  out "<g transform=\"translate($X,$(( cy - alt )))$flip\">"
  local gear="PLANE.TYPE$t.RAIL.P$persp.$wheel" gearr="PLANE.TYPE$t.RAIL_REMARK.P$persp"
  if [ "$floats" = 1 ]; then gear="PLANE.TYPE$t.PANTOONS.P$persp"; gearr="PLANE.TYPE$t.PANTOONS_REMARK.P$persp"; fi
  read -r lx ly rx ry <<< "${BROWS[$t,$persp]}"
  local bl=PLANE.LEFT_EYEBROW br=PLANE.RIGHT_EYEBROW
  [ "$female" = 1 ] && { bl=PLANE.LEFT_EYEBROW_FEMALE; br=PLANE.RIGHT_EYEBROW_FEMALE; }
  if [ "$sel" = 1 ]; then
    out "<g filter=\"url(#glow-$col)\">"
    part "PLANE.TYPE$t.REMARK" 0 0
    part "$gearr" 0 0
    if [ "$persp" != 2 ]; then
      part "${bl}_REMARK" "$lx" "$ly" "transform=\"rotate($brow,$lx,$ly)\""
      part "${br}_REMARK" "$rx" "$ry" "transform=\"rotate(-$brow,$rx,$ry)\""
    fi
    out "</g>"
  fi
  local p n px py ptype back
  for p in ${PROPS[$t,$persp]:-}; do
    IFS=, read -r n px py ptype back <<< "$p"
    [ "$back" = 1 ] && part "PLANE.PROPELLERS.TYPE$ptype.$(( (pframe + n) % 2 ))" "$px" "$py"
  done
  if [ "$persp" = 2 ]; then
    part "$bl" "$lx" "$ly" "transform=\"rotate($brow,$lx,$ly)\""
    part "$br" "$rx" "$ry" "transform=\"rotate(-$brow,$rx,$ry)\""
  fi
  part "$gear" 0 0
  part "PLANE.TYPE$t.COLOR" 0 0 "filter=\"url(#tint-$col-a)\""
  part "PLANE.TYPE$t.COLOR" 0 0 "filter=\"url(#tint-$col-b)\" mask=\"url(#down)\""
  part "PLANE.TYPE$t.FRONT" 0 0
  [ "$dirt" = 1 ] && part "PLANE.TYPE$t.DIRT" 0 0
  local ex ey ev mx my mv
  read -r ex ey ev <<< "${EYES[$t,$persp]}"
  read -r mx my mv <<< "${MOUTH[$t,$persp]}"
  if [ "$persp" != 2 ]; then
    part "$bl" "$lx" "$ly" "transform=\"rotate($brow,$lx,$ly)\""
    part "$br" "$rx" "$ry" "transform=\"rotate(-$brow,$rx,$ry)\""
  fi
  if [ "$female" = 1 ] && [ "$ev" = 1 ]; then
    read -r lx ly rx ry <<< "${LASHES[$t,$persp]}"
    part PLANE.EYELASH "$lx" "$ly"
    part PLANE.EYELASH "$rx" "$ry"
  fi
  [ "$mv" = 1 ] && part "PLANE.MOUTH.$mouth" "$mx" "$my"
  if [ "$ev" = 1 ]; then
    if [ "$eyes" = closed ]; then part "PLANE.TYPE$t.EYES_CLOSED" "$ex" "$ey"; else part "PLANE.TYPE$t.EYES_OPENED" "$ex" "$ey"; fi
  fi
  for p in ${PROPS[$t,$persp]:-}; do
    IFS=, read -r n px py ptype back <<< "$p"
    [ "$back" = 0 ] && part "PLANE.PROPELLERS.TYPE$ptype.$(( (pframe + n) % 2 ))" "$px" "$py"
  done
  out "</g>"
  local ys=$(( Y - alt + ${EN[$t]} )) facing=1
  [ "$mirror" = 1 ] && facing=-1
  if [ "$energy" -ge 0 ]; then
    if [ "$pass" != none ]; then
      part "INDICATORS.ENERGY.$energy" $(( X - 16 * facing )) "$ys"
      part "$pass" $(( X + 36 * facing )) "$ys"
    else
      part "INDICATORS.ENERGY.$energy" "$X" "$ys"
    fi
  fi
}

label() { out "<text x=\"$1\" y=\"$2\" font-family=\"DejaVu Sans\" font-size=\"${4:-11}\" fill=\"${5:-#1d1b2c}\">$3</text>"; }

# backgrounds
CWID=208; CHEI=150; GROUND=112
bg() { # kind x y w h
  case "$1" in
    grass) out "<rect x=\"$2\" y=\"$3\" width=\"$4\" height=\"$5\" fill=\"url(#grass)\"/>"
           out "<rect x=\"$2\" y=\"$3\" width=\"$4\" height=\"$5\" fill=\"url(#tufts)\"/>" ;;
    tarmac) out "<rect x=\"$2\" y=\"$3\" width=\"$4\" height=\"$5\" fill=\"url(#tarmac)\"/>"
            out "<rect x=\"$2\" y=\"$(( $3 + GROUND + 22 ))\" width=\"$4\" height=\"4\" fill=\"#f2c84b\"/>" ;;
    water) out "<rect x=\"$2\" y=\"$3\" width=\"$4\" height=\"$5\" fill=\"url(#water)\"/>"
           out "<rect x=\"$2\" y=\"$3\" width=\"$4\" height=\"$5\" fill=\"url(#waves)\"/>" ;;
  esac
}
cell() { # col row bgkind label type plane-args...
  local c=$1 r=$2 kind=$3 text=$4 t=$5; shift 5
  local x=$(( c * CWID )) y=$(( TOP + r * CHEI ))
  bg "$kind" "$x" "$y" "$CWID" "$CHEI"
  plane "$t" $(( x + CWID / 2 )) $(( y + GROUND )) "$@"
  label $(( x + 6 )) $(( y + 13 )) "$text"
}

TOP=30
NROWS=8
FIELD_Y=$(( TOP + NROWS * CHEI ))
FIELD_H=230
PARTS_Y=$(( FIELD_Y + FIELD_H ))
SW=$(( 6 * CWID ))

out '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="'"$SW"'" height="@@HEIGHT@@" viewBox="0 0 '"$SW"' @@HEIGHT@@">'
out '<defs>'
for c in "${!PA[@]}"; do
  for ab in a b; do
    if [ "$ab" = a ]; then v=${PA[$c]}; else v=${PB[$c]}; fi
    out "<filter id=\"tint-$c-$ab\" color-interpolation-filters=\"sRGB\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"><feFlood flood-color=\"$v\"/><feComposite in2=\"SourceGraphic\" operator=\"arithmetic\" k1=\"1\" k2=\"0\" k3=\"0\" k4=\"0\"/></filter>"
  done
  out "<filter id=\"glow-$c\" color-interpolation-filters=\"sRGB\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"><feFlood flood-color=\"$(mixwhite "${PA[$c]}")\"/><feComposite in2=\"SourceGraphic\" operator=\"arithmetic\" k1=\"1\" k2=\"0\" k3=\"0\" k4=\"0\"/></filter>"
done
cat >&3 <<'EOF'
<linearGradient id="downg" x1="0" y1="0" x2="0" y2="1"><stop offset=".3" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
<mask id="down" maskContentUnits="objectBoundingBox"><rect width="1" height="1" fill="url(#downg)"/></mask>
<linearGradient id="grass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fd66a"/><stop offset="1" stop-color="#6dad45"/></linearGradient>
<pattern id="tufts" width="52" height="38" patternUnits="userSpaceOnUse"><path d="M 8,30 l 2,-6 l 2,6 M 34,12 l 2,-5 l 2,5" fill="none" stroke="#5a9a3a" stroke-width="1.5" stroke-linecap="round"/></pattern>
<linearGradient id="tarmac" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#a2a5ad"/><stop offset="1" stop-color="#7f828b"/></linearGradient>
<linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6fd0f0"/><stop offset="1" stop-color="#2f9ad0"/></linearGradient>
<pattern id="waves" width="46" height="22" patternUnits="userSpaceOnUse"><path d="M 4,14 q 5,-4 10,0 q 5,4 10,0" fill="none" stroke="#ffffff" stroke-opacity=".45" stroke-width="1.6" stroke-linecap="round"/></pattern>
<pattern id="checker" width="16" height="16" patternUnits="userSpaceOnUse"><rect width="16" height="16" fill="#8a90a2"/><rect width="8" height="8" fill="#757b8e"/><rect x="8" y="8" width="8" height="8" fill="#757b8e"/></pattern>
</defs>
<rect width="100%" height="100%" fill="#fbf6e9"/>
EOF
label 10 20 "Airplanes 1-4 at game size (1:1 on the 800 x 600 screen): colours, moods, blink, dirt, mirrored, selected, female, perspectives 1 and 2, floats, airborne" 14

# 3. two rows per type ------------------------------------------------------------------------
r=0
for t in 1 2 3 4; do
  cell 0 $r grass "$t blue: delighted (0)" $t col=blue mouth=0 energy=7
  cell 1 $r grass "$t orange: normal (1)" $t col=orange mouth=1 pframe=1 energy=5
  cell 2 $r grass "$t green: upset (2), blink" $t col=green mouth=2 brow=10 eyes=closed energy=3
  cell 3 $r grass "$t pink: mad (4)" $t col=pink mouth=4 brow=25 pframe=1 energy=1
  cell 4 $r grass "$t yellow: dirty" $t col=yellow mouth=12 dirt=1 energy=4
  cell 5 $r grass "$t violet: mirrored, selected" $t col=violet mouth=5 mirror=1 sel=1 energy=6
  r=$((r + 1))
  cell 0 $r tarmac "$t cyan: female (7)" $t col=cyan mouth=7 female=1 energy=6
  cell 1 $r tarmac "$t black: persp. 1, talking" $t col=black mouth=9 persp=1 wheel=1 energy=5
  cell 2 $r tarmac "$t blue: persp. 2 (from behind)" $t col=blue persp=2 brow=10 energy=4
  cell 3 $r tarmac "$t orange: mirrored, furious" $t col=orange mouth=16 brow=25 mirror=1 dirt=1 energy=0 pass=PRESIDENT
  cell 4 $r water "$t green: floats" $t col=green mouth=0 floats=1 energy=7 pass=PREGNANT
  cell 5 $r tarmac "$t pink: airborne, selected" $t col=pink mouth=6 alt=22 sel=1 pframe=1 energy=7
  r=$((r + 1))
done

# 4. the four types on one piece of field, with a runway and a gate-sized slot ----------------
bg grass 0 "$FIELD_Y" "$SW" "$FIELD_H"
ry=$(( FIELD_Y + 196 ))
out "<rect x=\"40\" y=\"$(( ry - 20 ))\" width=\"360\" height=\"40\" rx=\"4\" fill=\"#6e717a\" stroke=\"#2d2a3e\" stroke-width=\"2\"/>"
for k in 0 1 2 3 4 5 6 7 8; do out "<rect x=\"$(( 60 + k * 38 ))\" y=\"$(( ry - 2 ))\" width=\"22\" height=\"4\" fill=\"#fff\"/>"; done
label 44 $(( ry + 34 )) "runway 360 x 40 (click zone)" 11 "#fff"
out "<rect x=\"470\" y=\"$(( FIELD_Y + 40 ))\" width=\"128\" height=\"110\" rx=\"6\" fill=\"#eef1f4\" fill-opacity=\".55\" stroke=\"#22303c\" stroke-dasharray=\"6 4\" stroke-width=\"2\"/>"
label 476 $(( FIELD_Y + 56 )) "gate ~128 px" 11
label 10 $(( FIELD_Y + 16 )) "Scale check on the field: thought bubble (x+70, y-90) with icon, queue trail, refusal pop, patience and passenger indicators" 12
plane 4 $(( 220 )) "$ry" col=blue mouth=1 energy=6
plane 1 $(( 534 )) $(( FIELD_Y + 150 )) col=orange mouth=0 energy=7
plane 2 760 $(( FIELD_Y + 196 )) col=green mouth=2 brow=10 energy=3 pass=ORGANBAG
plane 3 1020 $(( FIELD_Y + 196 )) col=pink mouth=7 energy=5 mirror=1
# bubble over type 2 (landed: x+70, y-90) with the gas icon, and the refusal pop
bx=$(( 760 + 70 )) by=$(( FIELD_Y + 196 - 90 ))
part INDICATORS.GLOBE $bx $by
part INDICATORS.ICONS.3 $bx $by
part INDICATORS.GLOBE_NAG $bx $by "opacity=\".8\""
# queue trail over type 3: base (x+67, y-75), D C B A at (-32,32) (-22,32) (-10,26) (0,0)
qx=$(( 1020 + 67 )) qy=$(( FIELD_Y + 196 - 75 ))
part INDICATORS.THOUGHT_D $(( qx - 32 )) $(( qy + 32 ))
part INDICATORS.THOUGHT_C $(( qx - 22 )) $(( qy + 32 ))
part INDICATORS.THOUGHT_B $(( qx - 10 )) $(( qy + 26 ))
part INDICATORS.THOUGHT_A $qx $qy
part INDICATORS.ICONS.6 $qx $qy "transform=\"translate($qx,$qy) scale(.75) translate(-$qx,-$qy)\""
# airborne type 1 with the bubble upside down at (x+70, y+35)
ax=300 ay=$(( FIELD_Y + 150 ))
plane 1 $ax $ay col=yellow mouth=5 alt=60 energy=7
out "<g transform=\"translate($(( ax + 70 )),$(( ay - 60 + 35 ))) scale(1,-1)\">"; part INDICATORS.GLOBE 0 0; out "</g>"
part INDICATORS.ICONS.0 $(( ax + 70 )) $(( ay - 60 + 35 ))

# 5. information pictures, then exploded layers at 1:1 on a checkerboard --------------------------
y=$(( PARTS_Y + 10 ))
label 10 $(( y + 6 )) "Information display pictures PLANE.TYPE1-4.INFO (fixed livery), 1:1" 12
y=$(( y + 14 ))
id=PLANE.TYPE1.INFO
out "<rect x=\"0\" y=\"$y\" width=\"$SW\" height=\"$(( PH[$id] + 8 ))\" fill=\"#e9e2f2\"/>"
x=6
for t in 1 2 3 4; do id=PLANE.TYPE$t.INFO; img "$id" "$x" $(( y + 4 )); x=$(( x + PW[$id] + 50 )); done
y=$(( y + PH[$id] + 18 ))
label 10 $(( y + 6 )) "Layers at 1:1 (transparent = checker): shadow, gear p0/p1/p2, floats, colour (grey), colour x orange, front, dirt, glow, eyes open/closed" 12
y=$(( y + 14 ))
for t in 1 2 3 4; do
  W=${CW[$t]} H=${CH[$t]}
  out "<rect x=\"0\" y=\"$y\" width=\"$SW\" height=\"$(( H + 8 ))\" fill=\"url(#checker)\"/>"
  x=6
  for id in SHADOW RAIL.P0.0 RAIL.P1.0 RAIL.P2.0 PANTOONS.P0 COLOR COLORT FRONT DIRT REMARK; do
    if [ $(( x + W )) -gt "$SW" ]; then   # wrap onto a second strip
      y=$(( y + H + 8 )); x=6
      out "<rect x=\"0\" y=\"$y\" width=\"$SW\" height=\"$(( H + 8 ))\" fill=\"url(#checker)\"/>"
    fi
    if [ "$id" = COLORT ]; then
      img "PLANE.TYPE$t.COLOR" "$x" $(( y + 4 )) "filter=\"url(#tint-orange-a)\""
    else
      img "PLANE.TYPE$t.$id" "$x" $(( y + 4 ))
    fi
    x=$(( x + W + 4 ))
  done
  y=$(( y + H + 8 ))
done
out "<rect x=\"0\" y=\"$y\" width=\"$SW\" height=\"44\" fill=\"url(#checker)\"/>"
x=6
for t in 1 2 3 4; do
  id=PLANE.TYPE$t.EYES_OPENED; img "$id" "$x" $(( y + 6 )); x=$(( x + PW[$id] + 6 ))
  id=PLANE.TYPE$t.EYES_CLOSED; img "$id" "$x" $(( y + 6 )); x=$(( x + PW[$id] + 16 ))
done
y=$(( y + 50 ))

# 6. shared parts at 2x ------------------------------------------------------------------------------
label 10 $(( y + 12 )) "Shared parts at 2x: PLANE.MOUTH.0-17 (delighted to furious), eyebrows, female eyebrows, eyelash and their glows, propellers 0-3 (2 frames)" 12
y=$(( y + 20 ))
out "<rect x=\"0\" y=\"$y\" width=\"$SW\" height=\"70\" fill=\"#fdfcf7\"/>"
for i in $(seq 0 17); do
  x=$(( 8 + i * 68 ))
  out "<g transform=\"translate($x,$(( y + 4 ))) scale(2)\">"; img "PLANE.MOUTH.$i" 0 0; out "</g>"
  label $(( x + 18 )) $(( y + 64 )) "$i" 10
done
y=$(( y + 74 ))
out "<rect x=\"0\" y=\"$y\" width=\"$SW\" height=\"120\" fill=\"url(#checker)\"/>"
x=8
for id in PLANE.LEFT_EYEBROW PLANE.RIGHT_EYEBROW PLANE.LEFT_EYEBROW_FEMALE PLANE.RIGHT_EYEBROW_FEMALE PLANE.EYELASH \
          PLANE.LEFT_EYEBROW_REMARK PLANE.RIGHT_EYEBROW_REMARK PLANE.LEFT_EYEBROW_FEMALE_REMARK PLANE.RIGHT_EYEBROW_FEMALE_REMARK PLANE.EYELASH_REMARK; do
  out "<g transform=\"translate($x,$(( y + 8 ))) scale(2)\">"; img "$id" 0 0; out "</g>"
  x=$(( x + 2 * PW[$id] + 10 ))
done
for pt in 0 1 2 3; do
  for f in 0 1; do
    id=PLANE.PROPELLERS.TYPE$pt.$f
    out "<g transform=\"translate($x,$(( y + 4 ))) scale(2)\">"; img "$id" 0 0; out "</g>"
    x=$(( x + 2 * PW[$id] + 6 ))
  done
done
y=$(( y + 124 ))
label 10 $(( y + 12 )) "Indicators at 1:1 and 2x: INDICATORS.ENERGY.0-7, GLOBE, GLOBE_NAG, THOUGHT_A-D, ICONS.0-8, passengers PREGNANT, ORGANBAG, PRESIDENT" 12
y=$(( y + 18 ))
out "<rect x=\"0\" y=\"$y\" width=\"$SW\" height=\"150\" fill=\"url(#grass)\"/>"
x=8
for n in 0 1 2 3 4 5 6 7; do
  img "INDICATORS.ENERGY.$n" $x $(( y + 6 ))
  out "<g transform=\"translate($x,$(( y + 28 ))) scale(2)\">"; img "INDICATORS.ENERGY.$n" 0 0; out "</g>"
  x=$(( x + 102 ))
done
x=830
for id in INDICATORS.GLOBE INDICATORS.GLOBE_NAG INDICATORS.THOUGHT_A INDICATORS.THOUGHT_B INDICATORS.THOUGHT_C INDICATORS.THOUGHT_D; do
  img "$id" $x $(( y + 6 )); x=$(( x + PW[$id] + 8 ))
done
x=8
for k in 0 1 2 3 4 5 6 7 8; do
  part INDICATORS.GLOBE $(( x + 34 )) $(( y + 110 ))
  part "INDICATORS.ICONS.$k" $(( x + 34 )) $(( y + 110 ))
  x=$(( x + 74 ))
done
for id in PREGNANT ORGANBAG PRESIDENT; do
  img "$id" $x $(( y + 94 ))
  out "<g transform=\"translate($(( x + 36 )),$(( y + 78 ))) scale(2)\">"; img "$id" 0 0; out "</g>"
  x=$(( x + 110 ))
done
y=$(( y + 156 ))
out '</svg>'
exec 3>&-
sed -i "s/@@HEIGHT@@/$y/g" "$svgf"

"$render" "$svgf" "$SW" "$y" "$sheet"
echo "wrote $sheet"
