#!/usr/bin/env bash
# Renders one SVG to a PNG of an exact pixel size with rsvg-convert.
# Usage: tools/data/render_svg.sh SOURCE.svg WIDTH HEIGHT OUT.png
# Deterministic (same rsvg-convert, same bytes) and atomic: the PNG is written to a
# temporary file beside OUT.png and moved into place, so an interrupted build never
# leaves a half-written picture behind.
set -euo pipefail

if [ "$#" -ne 4 ]; then
  echo "usage: $0 SOURCE.svg WIDTH HEIGHT OUT.png" >&2
  exit 2
fi
src=$1 width=$2 height=$3 out=$4

command -v rsvg-convert >/dev/null 2>&1 || {
  echo "render_svg.sh: rsvg-convert not found (Debian package librsvg2-bin)" >&2
  exit 1
}
[ -f "$src" ] || { echo "render_svg.sh: no such SVG: $src" >&2; exit 1; }
case "$width$height" in
  *[!0-9]*|'') echo "render_svg.sh: WIDTH and HEIGHT must be positive integers" >&2; exit 2 ;;
esac
if [ "$width" -le 0 ] || [ "$height" -le 0 ]; then
  echo "render_svg.sh: WIDTH and HEIGHT must be positive" >&2
  exit 2
fi
case "$out" in
  *.png) ;;
  *) echo "render_svg.sh: output must end in lower-case .png: $out" >&2; exit 2 ;;
esac

dir=$(dirname -- "$out")
mkdir -p -- "$dir"
tmp=$(mktemp "$dir/.render.XXXXXX")
trap 'rm -f -- "$tmp"' EXIT
rsvg-convert --format=png --width="$width" --height="$height" --output="$tmp" -- "$src"
chmod 644 -- "$tmp"
mv -f -- "$tmp" "$out"
trap - EXIT
