#!/usr/bin/env python3
"""Renders the shop art listed in render.txt and composes a check sheet the way the shop
draws it: the shop dialog at game size on a dimmed field (list rows with the highlight under
the selected row, a bought item with its tick, unaffordable items grayed and tinted
(0.7, 0.7, 0.9) as the shop does, a try-me label), then every ACTIVE / GRAYED pair at 1:1 on
the list's background, and a few icons at 2x.

Usage: python3 data/art/improvements/preview.py OUTDIR [SHEET.png]
Needs rsvg-convert (librsvg2-bin). The dialog frame, list frame and buttons are stand-ins
drawn here; only the icons, the tick and the highlight are the real pictures.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.dont_write_bytecode = True   # keep the art folder free of __pycache__
sys.path.insert(0, HERE)
import make_svgs as M  # noqa: E402

sys.path.insert(0, os.path.join(ROOT, "tools", "data"))
from render_manifest import render_manifest  # noqa: E402

INK = M.INK
LIST_BACK = "#2c4a7a"


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: preview.py OUTDIR [SHEET.png]")
    outdir = os.path.abspath(sys.argv[1])
    sheet = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else os.path.join(outdir, "improvements-preview.png")
    os.makedirs(outdir, exist_ok=True)
    pics = render_manifest(HERE, outdir)

    out = []
    o = out.append

    def img(rid, cx, cy, extra="", scale=1):
        """Draws picture rid centred on (cx, cy), as every surface here is Centered."""
        path, w, h = pics[rid]
        o('<image xlink:href="%s" x="%s" y="%s" width="%s" height="%s" %s/>\n'
          % (path, M.fmt(cx - w * scale / 2.0), M.fmt(cy - h * scale / 2.0), M.fmt(w * scale), M.fmt(h * scale), extra))

    def text(x, y, s, size=14, col="#ffffff", font="Quicksand", anchor="start", weight="bold", outline=None):
        st = ''
        if outline:
            st = ' stroke="%s" stroke-width="%s" paint-order="stroke" stroke-linejoin="round"' % outline
        o('<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" fill="%s" text-anchor="%s"%s>%s</text>\n'
          % (M.fmt(x), M.fmt(y), font, weight, M.fmt(size), col, anchor, st, s))

    W, H = 1380, 1010
    # ------------------------------------------------------------------ shop at game size
    o('<rect width="%d" height="%d" fill="#f3e8d2"/>\n' % (W, H))
    o('<rect width="800" height="600" fill="#d88f4e"/>\n')
    for k in range(50):
        o('<ellipse cx="%d" cy="%d" rx="%d" ry="3" fill="#b9723a" opacity=".5"/>\n'
          % ((k * 137) % 790 + 5, (k * 89) % 560 + 30, 6 + k % 9))
    o('<rect width="800" height="600" fill="#1c1a33" opacity=".35"/>\n')
    dx, dy = 400, 300   # the dialog is centred on the screen
    # back box stand-in: 510 x 500 plus the frame
    o('<rect x="%d" y="%d" width="552" height="542" rx="28" fill="#1c1a33" opacity=".3"/>\n' % (dx - 276 + 4, dy - 271 + 8))
    o('<rect x="%d" y="%d" width="552" height="542" rx="28" fill="%s"/>\n' % (dx - 276, dy - 271, INK))
    o('<rect x="%d" y="%d" width="542" height="532" rx="24" fill="#3b6fb8"/>\n' % (dx - 271, dy - 266))
    o('<rect x="%d" y="%d" width="542" height="520" rx="24" fill="#4d86d0"/>\n' % (dx - 271, dy - 266))
    text(dx, dy - 225 + 8, "Airport Shop", 26, "#ffd23f", "Cherry Bomb", "middle", "normal", ("%s" % INK, 5))
    # list frame stand-in: (100 + 24) x (5 * 60 + 64) around (-190, -10)
    lx, ly = dx - 190, dy - 10
    o('<rect x="%d" y="%d" width="124" height="364" rx="14" fill="%s" stroke="%s" stroke-width="3"/>\n'
      % (lx - 62, ly - 182, LIST_BACK, INK))
    # scroll arrows: up at the top, down (mirrored, 0.7: cannot scroll further) at the bottom
    o('<path d="M %d,%d l -10,10 l 20,0 Z" fill="#ffd23f" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n'
      % (lx, ly - 176, INK))
    o('<path d="M %d,%d l -10,-10 l 20,0 Z" fill="#ffd23f" stroke="%s" stroke-width="2" stroke-linejoin="round" '
      'opacity=".7"/>\n' % (lx, ly + 176, INK))
    o('<filter id="shop" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
      'values=".7 0 0 0 0  0 .7 0 0 0  0 0 .9 0 0  0 0 0 1 0"/></filter>\n')
    # rows: (improvement, state, highlight)
    rows = [("COFFEE_AND_CAKE", "bought", 0.0), ("IN_FLIGHT_MOVIES", "tryme", 1.0), ("RADAR", "grayed", 0.25),
            ("EXTRA_PLANE", "active", 0.0), ("LONG_RANGE_RADAR", "grayed", 0.0)]
    for k, (name, state, hl) in enumerate(rows):
        cy = ly - 120 + 60 * k
        if hl > 0:
            img("IMPROVEMENTS.REMARK", lx, cy, 'opacity="%s"' % hl)
        if state == "grayed":
            img("IMPROVEMENTS.%s.GRAYED" % name, lx, cy, 'filter="url(#shop)"')
        else:
            img("IMPROVEMENTS.%s.ACTIVE" % name, lx, cy)
        if state == "bought":
            img("IMPROVEMENTS.BOUGHT", lx, cy)
        if state == "tryme":
            text(lx + 46, cy + 20 + 5, "Try me!", 10, "#ffd23f", "Cherry Bomb", "end", "normal", (INK, 3))
    # right side: title, description, cost, money, buttons
    o('<rect x="%d" y="%d" width="360" height="4" rx="2" fill="%s" opacity=".5"/>\n' % (dx + 70 - 180, dy - 192, INK))
    text(dx + 70, dy - 170 + 7, "In-Flight Movies", 20, "#ffd23f", "Cherry Bomb", "middle", "normal", (INK, 4))
    desc = ["A button that starts a movie on every", "airplane still in the air, so they wait",
            "for a runway much more calmly. The", "projector needs a short rest between", "shows."]
    for i, ln in enumerate(desc):
        text(dx - 110, dy - 135 + 20 * i, ln, 15, "#ffffff", outline=(INK, 3))
    text(dx - 110, dy + 125 + 7, "Cost", 20, "#ffd23f", "Cherry Bomb", outline=(INK, 4), weight="normal")
    text(dx + 250, dy + 125 + 7, "$4,000", 20, "#8af06a", "Cherry Bomb", "end", "normal", (INK, 4))
    o('<rect x="%d" y="%d" width="360" height="4" rx="2" fill="%s" opacity=".5"/>\n' % (dx + 70 - 180, dy + 128, INK))
    text(dx - 110, dy + 170 + 7, "Your money", 20, "#ffd23f", "Cherry Bomb", outline=(INK, 4), weight="normal")
    text(dx + 250, dy + 170 + 7, "$6,250", 20, "#8af06a", "Cherry Bomb", "end", "normal", (INK, 4))
    for bx, cap in ((-170, "Buy"), (0, "Sell"), (170, "Play!")):
        o('<rect x="%d" y="%d" width="140" height="36" rx="18" fill="#ff9a2e" stroke="%s" stroke-width="3"/>\n'
          % (dx + bx - 70, dy + 220 - 18, INK))
        text(dx + bx, dy + 220 + 7, cap, 18, "#ffffff", "Cherry Bomb", "middle", "normal", (INK, 4))

    # ------------------------------------------------------------------ every pair at 1:1
    gx, gy = 820, 10
    text(gx, gy + 14, "ACTIVE / GRAYED (tinted as the shop draws it) / GRAYED file, 1:1", 13, INK)
    o('<rect x="%d" y="%d" width="550" height="574" rx="10" fill="%s"/>\n' % (gx, gy + 24, LIST_BACK))
    for i, (name, _, _, _) in enumerate(M.ICONS):
        col, row = i % 3, i // 3
        cx = gx + 14 + col * 180
        cy = gy + 34 + row * 96
        img("IMPROVEMENTS.%s.ACTIVE" % name, cx + 30, cy + 32)
        img("IMPROVEMENTS.%s.GRAYED" % name, cx + 88, cy + 32, 'filter="url(#shop)"')
        img("IMPROVEMENTS.%s.GRAYED" % name, cx + 146, cy + 32)
        text(cx + 4, cy + 76, name.lower(), 11, "#ffffff")
    # overlays alone
    ox, oy = gx + 14 + 180 * 1, gy + 34 + 96 * 5
    img("IMPROVEMENTS.REMARK", ox + 60, oy + 32)
    img("IMPROVEMENTS.BOUGHT", ox + 150, oy + 32)
    text(ox + 4, oy + 76, "remark (108x64)      bought (64x64)", 11, "#ffffff")

    # ------------------------------------------------------------------ 2x row on the dialog colour
    by = 620
    text(10, by + 14, "2x: bought, selected with highlight, grayed, each pictogram family", 13, INK)
    o('<rect x="0" y="%d" width="%d" height="%d" fill="#4d86d0"/>\n' % (by + 24, W, H - by - 24))
    sample = [("COFFEE_AND_CAKE", "bought"), ("IN_FLIGHT_MOVIES", "sel"), ("DE_ICER", "grayed"), ("ANTI_FOG", "a"),
              ("ANTI_SAND", "a"), ("FAST_GATES", "a"), ("FAST_GAS_STATION", "a"), ("FAST_HANGAR", "a"),
              ("FAST_LUGGAGE", "a"), ("WASH_AND_GO", "a"), ("PAINTING_SPOT", "a"), ("VIP_STOP_SPOT", "a"),
              ("EXTRA_STOP_SPOT", "a"), ("RADAR", "a"), ("LONG_RANGE_RADAR", "a"), ("EXTRA_PLANE", "a")]
    for i, (name, st) in enumerate(sample):
        cx = 80 + (i % 8) * 166
        cy = by + 24 + 90 + (i // 8) * 180
        if st == "sel":
            img("IMPROVEMENTS.REMARK", cx, cy, scale=2)
        if st == "grayed":
            img("IMPROVEMENTS.%s.GRAYED" % name, cx, cy, 'filter="url(#shop)"', scale=2)
        else:
            img("IMPROVEMENTS.%s.ACTIVE" % name, cx, cy, scale=2)
        if st == "bought":
            img("IMPROVEMENTS.BOUGHT", cx, cy, scale=2)

    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d">\n'
           % (W, H) + "".join(out) + "</svg>\n")
    sheet_svg = os.path.join(outdir, "improvements-preview.svg")
    with open(sheet_svg, "w") as f:
        f.write(svg)
    os.makedirs(os.path.dirname(sheet), exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "--output=" + sheet, sheet_svg], check=True, cwd=outdir)
    print(sheet)


if __name__ == "__main__":
    main()
