#!/usr/bin/env python3
"""Renders the interface art listed in render.txt and composes a preview sheet the way the
engine draws it: the HUD over a sandy 800 x 600 field (score wheels, half-full clock,
progress bar with separators, both improvement buttons, the cursor tinted for a selected
airplane, a combo explosion, click markers, smoke), then rows of effects, cursor frames,
the HUD at 2x and every hint picture at 1:1.

Usage: python3 data/art/gui/preview.py OUTDIR [SHEET.png]
Needs rsvg-convert (librsvg2-bin). Tinting and additive blending are approximated in SVG.
"""
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import make_svgs as M  # noqa: E402

sys.path.insert(0, os.path.join(ROOT, "tools", "data"))
from render_manifest import render_manifest  # noqa: E402



def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: preview.py OUTDIR [SHEET.png]")
    outdir = os.path.abspath(sys.argv[1])
    sheet = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else os.path.join(outdir, "hud-preview.png")
    os.makedirs(outdir, exist_ok=True)
    pics = render_manifest(HERE, outdir)
    hot = hotspots()

    out = []
    o = out.append

    def img(rid, x, y, extra=""):
        """Draws picture rid with its hot-spot at (x, y)."""
        path, w, h = pics[rid]
        hx, hy = hot[rid](w, h)
        o('<image xlink:href="%s" x="%s" y="%s" width="%d" height="%d" %s/>\n'
          % (path, M.fmt(float(x - hx)), M.fmt(float(y - hy)), w, h, extra))

    def tinted(rid, x, y, a, b, extra=""):
        img(rid, x, y, 'filter="url(#t%s)" %s' % (a[1:], extra))
        o('<g mask="url(#down)">')
        img(rid, x, y, 'filter="url(#t%s)" %s' % (b[1:], extra))
        o('</g>\n')

    tints = set()

    def tint_id(c):
        tints.add(c)
        return c

    def label(x, y, text, size=12, col="#1d1b2c"):
        o('<text x="%d" y="%d" font-family="Quicksand" font-weight="bold" font-size="%d" fill="%s">%s</text>\n'
          % (x, y, size, col, text))

    SW = 800
    # ------------------------------------------------------------------ the screen
    o('<rect width="800" height="600" fill="url(#field)"/>\n')
    for k in range(60):
        x = (k * 137) % 790 + 5
        y = (k * 89) % 560 + 40
        o('<ellipse cx="%d" cy="%d" rx="%d" ry="3" fill="#d9aa68" opacity=".45"/>\n' % (x, y, 6 + k % 9))
    # a runway and a few airplanes, drawn from the airplane layers
    o('<g transform="scale(.5)">%s</g>\n' % M.runway(260, 700, 740, 80))
    o('<g transform="scale(.5)">%s</g>\n' % M.gate(120, 280, "#3b8be0", "A", 240))
    o('<g transform="scale(.5)">%s</g>\n' % M.gate(1200, 280, "#ff9a2e", "B", 240))
    o('<svg width="0" height="0">%s</svg>\n' % M.hint_defs())
    o('<g transform="scale(.5)">%s</g>\n' % M.plane(3, 480, 770, "orange", mouth=0))
    o('<g transform="scale(.5)">%s</g>\n' % M.plane(2, 900, 520, "blue", mouth=1, glow="blue"))
    o('<g transform="scale(.5)">%s</g>\n' % M.plane(1, 1300, 1000, "green", mouth=14, alt=0))
    o('<g transform="scale(.5)">%s</g>\n' % M.plane(4, 1280, 640, "pink", mouth=1, mirror=True))

    # effects on the field
    img("EFFECTS.LIGHT_FAN", 240, 355, 'style="mix-blend-mode:screen" opacity=".85"')
    img("EFFECTS.BONUS_REMARK", 240, 305, 'transform="translate(240,305) scale(1.1,1.15) translate(-240,-305)"')
    for (vx, vy), col in zip(((-50, -300), (50, -300), (70, -280), (-70, -280)), ("#ff70b0", "#62c74c", "#3b8be0", "#ffd63c")):
        t = 0.35
        img("EFFECTS.BONUS_STAR", 240 + vx * t, 355 + vy * t + 100 * t * t,
            'filter="url(#t%s)" transform="rotate(%d,%s,%s)"' % (tint_id(col)[1:], vx, 240 + vx * t, 355 + vy * t + 100 * t * t))
    img("EFFECTS.CLICK_ACCEPTED", 560, 440)
    img("EFFECTS.CLICK_FORBIDDEN", 120, 470)
    for k, (dx, dy, s) in enumerate(((0, 0, .6), (16, -4, .75), (32, -10, .9), (48, -14, 1.0))):
        x, y = 700 + dx, 520 + dy
        img("EFFECTS.SMOKE", x, y, 'transform="translate(%d,%d) scale(%s) translate(%d,%d)"' % (x, y, s, -x, -y))
    img("EFFECTS.SMOKE_BLACK", 660, 400, 'transform="translate(660,400) scale(.5) translate(-660,-400)"')
    img("EFFECTS.SMOKE_BLACK", 672, 384, 'transform="translate(672,384) scale(.7) translate(-672,-384)"')
    for x, y in ((520, 560), (548, 548), (534, 576)):
        img("EFFECTS.SPARK", x, y, 'style="mix-blend-mode:screen"')
    img("AMBIENT.STAR", 470, 330, 'style="mix-blend-mode:screen"')
    img("EFFECTS.GOAL_BANNER.2", 400, 130)
    for k in range(14):
        col = M.BAR_COLOURS[k % 5]
        img("EFFECTS.CONFETTI", 270 + (k * 53) % 260, 90 + (k * 37) % 90,
            'filter="url(#t%s)" transform="rotate(%d,%d,%d)"' % (tint_id(col)[1:], k * 40, 270 + (k * 53) % 260, 90 + (k * 37) % 90))

    # improvement buttons (drawn before the HUD): in-flight movies ready and hovered, coffee half out
    def button(prefix, x, r, hover):
        path, w, h = pics[prefix + "_OFF"]
        y = 11 - (1 - r) * (h - 20) - 10
        sy = 1 + 0.3 * math.sin(math.pi * r) if r < 1 else 1
        tr = 'transform="translate(0,%s) scale(1,%s) translate(0,%s)"' % (M.fmt(y), M.fmt(sy), M.fmt(-y))
        img(prefix + "_OFF", x - w / 2.0, y, tr)
        if hover > 0:
            img(prefix + "_ON", x - w / 2.0, y, tr + ' opacity="%s"' % hover)
    button("GUI.INGAMEGUI.IN_FLIGHT_MOVIES", 630, 1.0, 1.0)
    button("GUI.INGAMEGUI.COFFEE_AND_CAKE", 671, 1.0, 0.0)

    # HUD, in the engine's order
    score = 12345
    for i in range(8):
        d = (score // 10 ** i) % 10
        pos = 30 * (d + 1) + 1.5
        x = 210 - 11 * i
        o('<clipPath id="w%d"><rect x="%d" y="15" width="11" height="27"/></clipPath>' % (i, x))
        o('<g clip-path="url(#w%d)">' % i)
        img("GUI.INGAMEGUI.BLACK_NUMBERS", x, 15 - pos)
        o('</g>\n')
    T = [1000, 2000, 3000, 4000, 5000]
    xs = [246 + 230.0 * t / T[4] for t in T]
    marker = 246 + 230 * (0.4 + 0.2 * 0.6 ** 0.6)
    prev = 246
    for k in range(2):
        o('<rect x="%s" y="4" width="%s" height="11" fill="%s"/>\n' % (M.fmt(prev), M.fmt(xs[k] - prev), M.BAR_COLOURS[k]))
        prev = xs[k]
    o('<rect x="%s" y="4" width="%s" height="11" fill="%s"/>\n' % (M.fmt(prev), M.fmt(marker - prev), M.BAR_COLOURS[2]))
    img("GUI.INGAMEGUI.PROGRESS_BAR_EFFECT", marker + 0.5, 11, 'style="mix-blend-mode:screen"')
    img("GUI.INGAMEGUI.BACK", 0, 0)
    for x in xs[2:4]:
        img("GUI.INGAMEGUI.BAR_SEPARATOR", x, 0)
    img("GUI.INGAMEGUI.MENU_BUTTON_OVER", 720, 0, 'opacity="0"')
    o('<text x="757" y="27" font-family="Quicksand" font-weight="bold" font-size="15" text-anchor="middle" fill="#fff" '
      'stroke="#2d2a3e" stroke-width="3" stroke-linejoin="round" paint-order="stroke">MENU</text>\n')
    img("GUI.INGAMEGUI.MONEY_SIGNS.DOLLAR", 122, 17)
    # clock: the whole half disc in blue/orange, the time left in yellow (half of it here)
    img("GUI.INGAMEGUI.BLUE_ORANGE_DISC", 53, 0)
    frac = 0.5
    # the yellow part runs from the left horizon clockwise... drawn as the sector 180..180-frac*180
    o('<clipPath id="pie2"><path d="M 53,0 L 17,0 A 36,36 0 0 0 %s,%s Z"/></clipPath>' %
      (M.fmt(53 - 36 * math.cos(math.pi * frac)), M.fmt(36 * math.sin(math.pi * frac))))
    o('<g clip-path="url(#pie2)">')
    img("GUI.INGAMEGUI.YELLOW_DISC", 53, 0)
    o('</g>\n')
    # score message
    o('<text x="361" y="44" font-family="Cherry Bomb" font-size="20" text-anchor="middle" fill="#dff2ff" stroke="#2d2a3e" '
      'stroke-width="4" stroke-linejoin="round" paint-order="stroke">Runway combo x3!</text>\n')
    # stage-level label
    o('<text x="25" y="590" font-family="Quicksand" font-weight="bold" font-size="14" text-anchor="middle" fill="#fff" '
      'stroke="#2d2a3e" stroke-width="3" paint-order="stroke">1-3</text>\n')
    # cursor over the selected airplane: base, hover layer, tinted colour layer
    cx, cy = 470, 238
    img("GUI.CURSOR", cx, cy)
    img("GUI.CURSOR_OVER", cx, cy, 'opacity=".6"')
    tinted("GUI.CURSOR_COLOR_2", cx, cy, tint_id("#3b8be0"), tint_id("#2a5fc0"))
    o('<rect x="0.5" y="0.5" width="799" height="599" fill="none" stroke="#2d2a3e"/>\n')

    # ------------------------------------------------------------------ rows below
    y = 612
    label(6, y + 12, "HUD at 2x (left half, then right half), score 12345, two bars reached, clock half full")
    o('<rect x="0" y="%d" width="800" height="%d" fill="#f1d59f"/>\n' % (y + 18, 240))
    o('<svg x="0" y="%d" width="800" height="112" viewBox="0 0 400 56" overflow="hidden">'
      '<use xlink:href="#screen"/></svg>\n' % (y + 20))
    o('<svg x="0" y="%d" width="800" height="112" viewBox="400 0 400 56" overflow="hidden">'
      '<use xlink:href="#screen"/></svg>\n' % (y + 140))
    y += 266
    label(6, y + 12, "Pieces: digit strips, discs, no-more-time, separator, menu hover, money, buttons OFF/ON, radars, goal row (tinted)")
    o('<rect x="0" y="%d" width="800" height="400" fill="#9fc6e8"/>\n' % (y + 18))
    x0, yy = 8, y + 26
    for rid in ("GUI.INGAMEGUI.BLACK_NUMBERS", "GUI.INGAMEGUI.RED_NUMBERS"):
        path, w, h = pics[rid]
        o('<image xlink:href="%s" x="%d" y="%d" width="%d" height="%d"/>\n' % (path, x0, yy, w, h))
        x0 += 18
    x0 = 60
    for rid in ("GUI.INGAMEGUI.YELLOW_DISC", "GUI.INGAMEGUI.BLUE_ORANGE_DISC", "GUI.INGAMEGUI.NO_MORE_TIME"):
        img(rid, x0 + 36, yy, 'transform="translate(%d,%d) scale(2) translate(%d,%d)"' % (x0 + 36, yy, -(x0 + 36), -yy))
        x0 += 160
    img("GUI.INGAMEGUI.BAR_SEPARATOR", 540, yy, 'transform="translate(540,%d) scale(3) translate(-540,%d)"' % (yy, -yy))
    img("GUI.INGAMEGUI.MENU_BUTTON_OVER", 580, yy)
    img("GUI.INGAMEGUI.MONEY_SIGNS.DOLLAR", 680, yy, 'transform="translate(680,%d) scale(2) translate(-680,%d)"' % (yy, -yy))
    x0, yy = 60, y + 110
    for rid in ("GUI.INGAMEGUI.COFFEE_AND_CAKE_OFF", "GUI.INGAMEGUI.COFFEE_AND_CAKE_ON",
                "GUI.INGAMEGUI.IN_FLIGHT_MOVIES_OFF", "GUI.INGAMEGUI.IN_FLIGHT_MOVIES_ON"):
        img(rid, x0, yy, 'transform="translate(%d,%d) scale(2) translate(%d,%d)"' % (x0, yy, -x0, -yy))
        x0 += 100
    img("GUI.INGAMEGUI.RADAR.IMAGE", 500, yy + 40)
    img("GUI.INGAMEGUI.LONG_RANGE_RADAR.IMAGE", 560, yy + 20)
    for k, col in enumerate(("#3b8be0", "#ff70b0", "#62c74c")):
        img("GUI.INGAMEGUI.LONG_RANGE_RADAR.PLANE", 600 + 45 * k, yy + 33, 'filter="url(#t%s)"' % tint_id(col)[1:])
    yy = y + 240
    for k in range(5):
        img("GUI.INGAMEGUI.SCORE_GOAL_BACK", 250, yy + 38 * k, 'filter="url(#t%s)"' % tint_id(M.BAR_COLOURS[k])[1:])
        o('<text x="50" y="%d" font-family="Quicksand" font-weight="bold" font-size="15" fill="#fff" stroke="#2d2a3e" '
          'stroke-width="3" paint-order="stroke">%s</text>\n' % (yy + 38 * k + 5, M.BAR_WORDS[k].rstrip("!").title()))
        o('<text x="450" y="%d" font-family="Cherry Bomb" font-size="16" text-anchor="end" fill="#dfffb0" stroke="#2d2a3e" '
          'stroke-width="3" paint-order="stroke">$%d</text>\n' % (yy + 38 * k + 6, 1000 * (k + 1)))
        img("EFFECTS.GOAL_BANNER.%d" % (k + 1), 640, yy - 10 + 38 * k,
            'transform="translate(640,%d) scale(.6) translate(-640,%d)"' % (yy - 10 + 38 * k, -(yy - 10 + 38 * k)))
    y += 426
    label(6, y + 12, "Cursor (base, over, 8 colour frames grey then tinted) and effects on dark and sand")
    o('<rect x="0" y="%d" width="800" height="170" fill="#3a3a4c"/>\n' % (y + 18))
    o('<rect x="0" y="%d" width="800" height="90" fill="#f1d59f"/>\n' % (y + 188))
    x0 = 14
    for rid in ["GUI.CURSOR", "GUI.CURSOR_OVER"] + ["GUI.CURSOR_COLOR_%d" % k for k in range(8)]:
        img(rid, x0, y + 30, 'transform="translate(%d,%d) scale(1.5) translate(%d,%d)"' % (x0, y + 30, -x0, -(y + 30)))
        x0 += 52
    x0 = 14
    for k in range(8):
        img("GUI.CURSOR", x0 + 104, y + 92)
        tinted("GUI.CURSOR_COLOR_%d" % k, x0 + 104, y + 92, tint_id("#ff9a2e"), tint_id("#ec6a1e"))
        x0 += 52
    x0 = 40
    for rid, add in (("EFFECTS.BONUS_REMARK", ""), ("EFFECTS.LIGHT_FAN", 'style="mix-blend-mode:screen"'),
                     ("EFFECTS.SPARK", 'style="mix-blend-mode:screen"'), ("AMBIENT.STAR", 'style="mix-blend-mode:screen"'),
                     ("GUI.INGAMEGUI.PROGRESS_BAR_EFFECT", 'style="mix-blend-mode:screen"'),
                     ("EFFECTS.SMOKE", ""), ("EFFECTS.SMOKE_BLACK", "")):
        img(rid, x0 + 40, y + 150 if rid != "EFFECTS.LIGHT_FAN" else y + 180, add)
        x0 += 100 if rid != "EFFECTS.LIGHT_FAN" else 140
    x0 = 40
    for rid in ("EFFECTS.BONUS_STAR", "EFFECTS.CLICK_ACCEPTED", "EFFECTS.CLICK_FORBIDDEN", "EFFECTS.CONFETTI",
                "EFFECTS.SMOKE", "EFFECTS.SMOKE_BLACK", "EFFECTS.BONUS_REMARK"):
        img(rid, x0, y + 232)
        x0 += 100
    for k, col in enumerate(("#ff70b0", "#62c74c", "#3b8be0", "#ffd63c")):
        img("EFFECTS.BONUS_STAR", 720 + 20 * (k % 2), y + 215 + 25 * (k // 2), 'filter="url(#t%s)"' % tint_id(col)[1:])
    y += 290
    label(6, y + 12, "Hint pictures at 1:1 (176 x 128)")
    names = [r for r in pics if r.startswith("HINTS.")]
    for k, rid in enumerate(names):
        cx = 100 + 200 * (k % 4)
        cy = y + 90 + 150 * (k // 4)
        img(rid, cx, cy)
        label(cx - 86, cy + 78, rid, 11)
    y += 30 + 150 * ((len(names) + 3) // 4)
    H = y

    defs = ['<defs>\n',
            '<linearGradient id="field" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f4dcaa"/>'
            '<stop offset="1" stop-color="#e8c283"/></linearGradient>\n',
            '<linearGradient id="downg" x1="0" y1="0" x2="0" y2="1"><stop offset=".3" stop-color="#000"/>'
            '<stop offset="1" stop-color="#fff"/></linearGradient>\n',
            '<mask id="down" maskContentUnits="objectBoundingBox"><rect width="1" height="1" fill="url(#downg)"/></mask>\n']
    for c in sorted(tints):
        defs.append('<filter id="t%s" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1"><feFlood flood-color="%s"/>'
                    '<feComposite in2="SourceGraphic" operator="arithmetic" k1="1" k2="0" k3="0" k4="0"/></filter>\n' % (c[1:], c))
    defs.append('</defs>\n')
    # the screen is drawn once and reused for the 2x close-up
    body = "".join(out)
    screen_end = body.index('<rect x="0.5" y="0.5" width="799"')
    screen, rest = body[:screen_end], body[screen_end:]
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" '
           'viewBox="0 0 %d %d">\n' % (SW, H, SW, H) + "".join(defs)
           + '<rect width="%d" height="%d" fill="#fbf4e6"/>\n' % (SW, H)
           + '<g id="screen">' + screen + '</g>\n' + rest + '</svg>\n')
    svg_path = os.path.join(outdir, "hud-preview.svg")
    with open(svg_path, "w") as f:
        f.write(svg)
    os.makedirs(os.path.dirname(sheet), exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "--output=" + sheet, svg_path], check=True, cwd=outdir)
    print(sheet)


def hotspots():
    """Hot-spot rule per id, read from the resource fragment's attributes."""
    M.SHEET.clear()
    M.SURFACES.clear()
    saved = M.write
    M.write = lambda rel, text: None
    try:
        M.main()
    finally:
        M.write = saved
    rules = {}
    for rid, png, attrs in M.SURFACES:
        full = M.full_id(rid)
        if attrs.get("Centered") == "true":
            rules[full] = lambda w, h: (w / 2.0, h / 2.0)
        else:
            x, y = int(attrs.get("X", 0)), int(attrs.get("Y", 0))
            rules[full] = (lambda x, y: lambda w, h: (x, y))(x, y)
    return rules


if __name__ == "__main__":
    main()
