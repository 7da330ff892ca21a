#!/usr/bin/env python3
"""Renders every picture of render.txt into OUTDIR/png/ and composes a check sheet that
places them the way the game draws them: the stage-1 field at 1:1 (four gates with their
colour part tinted, an airplane parked at a gate, both runways with numbers, usage and
combo arrows, fog on runway 2, queue flags), the other blockers, the glows and the place
icons in their queue-trail bubble.

The sheet is an SVG that places the rendered PNGs with <image>; rsvg-convert renders it.
Tinting is a preview of the engine's two-colour rule: the grey layer is multiplied by
colour A, blending to colour B toward the bottom.

Usage: python3 preview.py OUTDIR [SHEET.png]   (SHEET defaults to OUTDIR/places-preview.png)
"""
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
RENDER = os.path.join(ROOT, "tools", "data", "render_svg.sh")
PLANES = os.path.join(ROOT, "data", "art", "airplanes")
sys.dont_write_bytecode = True   # keep the source folders free of __pycache__
sys.path.insert(0, os.path.join(ROOT, "tools", "data"))
from render_manifest import render_manifest  # noqa: E402

PAL = {  # preview palette pairs (the game's palettes come from its colour script)
    "blue": ("#3b8be0", "#2a5fc0"), "orange": ("#ff9a2e", "#ec6a1e"), "green": ("#62c74c", "#2f9a3e"),
    "pink": ("#ff70b0", "#e2427f"), "cyan": ("#3cc8e2", "#1d94c0"), "yellow": ("#ffd63c", "#f2a81c"),
    "violet": ("#a777e6", "#7447c2"), "none": ("#f4f0e6", "#d8d2c4"),
}

# gate table values (data/tables/gates.xml, type 1)
NODE = (0, 50)
NAME = (0, -128)
ICONBAR = (52, -40)
ARROWS = (0, -28)
BONUS = (0, -125)
GATE_HOT = (72, 116)
FLAG_HOT = (5, 37)


class Sheet:
    def __init__(self, sizes):
        self.sizes = sizes
        self.out = []

    def add(self, s):
        self.out.append(s)

    def img(self, rid, x, y, extra=""):
        png, w, h = self.sizes[rid]
        self.add('<image xlink:href="png/%s" x="%g" y="%g" width="%d" height="%d" %s/>' % (png, x, y, w, h, extra))

    def centred(self, rid, cx, cy, extra=""):
        png, w, h = self.sizes[rid]
        self.img(rid, cx - w // 2, cy - h // 2, extra)

    def hot(self, rid, x, y, hx, hy, extra=""):
        self.img(rid, x - hx, y - hy, extra)

    def tinted(self, rid, x, y, col, centred=False, hot=None):
        """Colour layer: multiplied by colour A, blending to colour B toward the bottom."""
        place = (lambda e: self.centred(rid, x, y, e)) if centred else (lambda e: self.hot(rid, x, y, hot[0], hot[1], e))
        place('filter="url(#tint-%s-a)"' % col)
        place('filter="url(#tint-%s-b)" mask="url(#down)"' % col)

    def label(self, x, y, s, size=12, col="#1d1b2c"):
        self.add('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="%d" fill="%s">%s</text>' % (x, y, size, col, s))


def mixwhite(c):
    c = c.lstrip("#")
    return "#%02x%02x%02x" % tuple((int(c[i:i + 2], 16) + 255) // 2 for i in (0, 2, 4))


def defs():
    d = ['<defs>']
    for name, (a, b) in PAL.items():
        for ab, v in (("a", a), ("b", b)):
            d.append('<filter id="tint-%s-%s" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1">'
                     '<feFlood flood-color="%s"/><feComposite in2="SourceGraphic" operator="arithmetic" k1="1" '
                     'k2="0" k3="0" k4="0"/></filter>' % (name, ab, v))
        d.append('<filter id="glow-%s" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1">'
                 '<feFlood flood-color="%s"/><feComposite in2="SourceGraphic" operator="arithmetic" k1="1" '
                 'k2="0" k3="0" k4="0"/></filter>' % (name, mixwhite(a)))
    d.append('<filter id="spacegas" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1">'
             '<feFlood flood-color="rgb(159,255,175)"/><feComposite in2="SourceGraphic" operator="arithmetic" '
             'k1="1" k2="0" k3="0" k4="0"/></filter>')
    d.append('<linearGradient id="downg" x1="0" y1="0" x2="0" y2="1"><stop offset=".3" stop-color="#000"/>'
             '<stop offset="1" stop-color="#fff"/></linearGradient>'
             '<mask id="down" maskContentUnits="objectBoundingBox"><rect width="1" height="1" fill="url(#downg)"/></mask>')
    d.append('<linearGradient id="desert" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e39a66"/>'
             '<stop offset="1" stop-color="#cf7b4c"/></linearGradient>'
             '<pattern id="pebbles" width="46" height="34" patternUnits="userSpaceOnUse">'
             '<circle cx="8" cy="9" r="1.5" fill="#b9663c"/><circle cx="30" cy="24" r="1.2" fill="#f0b888"/>'
             '<circle cx="38" cy="6" r="1" fill="#b9663c"/></pattern>'
             '<linearGradient id="apron" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e6c39a"/>'
             '<stop offset="1" stop-color="#d9ad7e"/></linearGradient>')
    d.append('</defs>')
    return "".join(d)


def airplane(sh, t, x, y, col, persp=1):
    """Airplane type t standing at (x, y), the way the airplane preview stacks it."""
    anchors = {}
    for line in open(os.path.join(PLANES, "anchors.txt")):
        p = line.split()
        if not p or p[0].startswith("#"):
            continue
        if p[0] == "canvas" and int(p[1]) == t:
            anchors["canvas"] = list(map(int, p[2:]))
        if p[0] in ("eyes", "mouth") and int(p[1]) == t and int(p[2]) == persp:
            anchors[p[0]] = list(map(int, p[3:6]))
    W, H, G = anchors["canvas"][:3]
    cy = y - G + H // 2
    sh.centred("PLANE.TYPE%d.SHADOW" % t, x, cy)
    sh.centred("PLANE.TYPE%d.RAIL.P%d.0" % (t, persp), x, cy)
    sh.tinted("PLANE.TYPE%d.COLOR" % t, x, cy, col, centred=True)
    sh.centred("PLANE.TYPE%d.FRONT" % t, x, cy)
    ex, ey, _ = anchors["eyes"]
    mx, my, _ = anchors["mouth"]
    sh.centred("PLANE.MOUTH.1", x + mx, cy + my)
    sh.centred("PLANE.TYPE%d.EYES_OPENED" % t, x + ex, cy + ey)


def gate(sh, x, y, letter, col, state=None, mult=1, glow=None):
    sh.tinted("GATES.TYPE_1.COLOR", x, y, col, hot=GATE_HOT)
    sh.hot("GATES.TYPE_1.FRONT", x, y, *GATE_HOT)
    sh.centred("GATES.LETTERS.%d" % letter, x + NODE[0] + NAME[0], y + NODE[1] + NAME[1])
    if glow:
        sh.hot("GATES.TYPE_1.REMARK", x, y, *GATE_HOT, 'filter="url(#glow-%s)" opacity="%s"' % glow)
    if state in ("loading", "unloading"):
        prog = 0.3
        for k in range(4):
            if state == "loading":
                o = math.sin(math.pi * (2 * prog + 1 + 0.25 * k))
                rid = "GATES.ARROWS.LOADING.%d" % k
            else:
                o = math.sin(math.pi * (2 * prog + 1 + 0.25 * (3 - k)))
                rid = "GATES.ARROWS.UNLOADING.%d" % k
            if o > 0:
                sh.centred(rid, x + ARROWS[0], y + ARROWS[1], 'opacity="%.2f"' % o)
        ix, iy = x + ICONBAR[0], y + ICONBAR[1]
        up = state.upper()
        sh.centred("INDICATORS.%s_ICON" % up, ix, iy)
        n = 3.4
        for i in range(int(n) + 1):
            o = 1 if i < int(n) else n - int(n)
            sh.centred("INDICATORS.%s_BAR" % up, ix, iy - 12 - 7 * i, 'opacity="%.2f"' % o)
    if mult >= 2:
        sh.centred("INDICATORS.X%d" % mult, x + BONUS[0], y + BONUS[1])


def runway(sh, x, y, rtype, number):
    sh.centred("RUNWAY.TYPE_%d" % rtype, x, y)
    sh.centred("RUNWAY.NUMBER_%d" % number, x - 152, y - 1)
    sh.centred("RUNWAY.NUMBER_%d" % number, x + 152, y + 1, 'transform="rotate(180,%d,%d)"' % (x + 152, y + 1))


def flag(sh, x, y, n, col, opacity=1.0):
    o = 'opacity="%g"' % opacity
    sh.hot("INDICATORS.FLAGS.COLOR", x, y - 5, *FLAG_HOT, 'filter="url(#tint-%s-a)" %s' % (col, o))
    sh.hot("INDICATORS.FLAGS.NUMBERS.%d" % n, x, y - 5, *FLAG_HOT, o)


def fog(sh, x, y, t=1.0, gas=False):
    for k in range(5):
        px, py = x - 128 + 64 * k, y - 20
        s = 0.1 * math.sin((7 * k % 11) + 0.75 * t)
        sh.add('<g transform="translate(%g,%g) matrix(1,0,%.3f,1,0,0) translate(0,30)">' % (px, py - 30, s))
        sh.centred("RUNWAY.FOG", 0, 0, 'filter="url(#spacegas)"' if gas else "")
        sh.add("</g>")


def sand(sh, x, y, a=1.0):
    for i, dx in enumerate((-140, -84, -28, 28, 84, 140, 196)):
        o = 1.0 if a >= 1 else min(1, max(0, (2 * a - i / 6 - 0.5) * 2))
        if o > 0:
            sh.centred("RUNWAY.SAND.%d" % ((i + 2) % 4), x + dx, y - 2, 'opacity="%.2f"' % o)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    outdir = os.path.abspath(sys.argv[1])
    sheet_png = sys.argv[2] if len(sys.argv) == 3 else os.path.join(outdir, "places-preview.png")
    pics = render_manifest(HERE, outdir)
    need = {"PLANE.TYPE3.SHADOW", "PLANE.TYPE3.FRONT", "PLANE.TYPE3.COLOR", "PLANE.TYPE3.EYES_OPENED",
            "PLANE.TYPE3.RAIL.P1.0", "PLANE.TYPE2.SHADOW", "PLANE.TYPE2.FRONT", "PLANE.TYPE2.COLOR",
            "PLANE.TYPE2.EYES_OPENED", "PLANE.TYPE2.RAIL.P1.0", "PLANE.TYPE4.SHADOW", "PLANE.TYPE4.FRONT",
            "PLANE.TYPE4.COLOR", "PLANE.TYPE4.EYES_OPENED", "PLANE.TYPE4.RAIL.P1.0", "PLANE.MOUTH.1",
            "INDICATORS.THOUGHT_A", "INDICATORS.THOUGHT_B", "INDICATORS.THOUGHT_C", "INDICATORS.THOUGHT_D"}
    pics.update(render_manifest(PLANES, outdir, only=need))
    # The sheet names pictures relative to OUTDIR/png/.
    sizes = {rid: (os.path.relpath(png, "png"), w, h) for rid, (png, w, h) in pics.items()}
    sh = Sheet(sizes)
    SW = 1240

    # ---- 1. the stage-1 field at 1:1 -------------------------------------------------
    top = 30
    sh.label(10, 20, "Stage-1 field at game size (800 x 600): gates A-D at y 200, runway 2 at (400, 430) with fog, "
             "runway 1 at (400, 525); HUD band shaded", 14)
    sh.add('<g transform="translate(0,%d)">' % top)
    sh.add('<rect width="800" height="600" fill="url(#desert)"/><rect width="800" height="600" fill="url(#pebbles)"/>')
    sh.add('<rect x="20" y="236" width="760" height="150" rx="18" fill="url(#apron)" stroke="#b98a5c" stroke-width="2"/>')
    sh.add('<rect width="800" height="60" fill="#2d2a3e" opacity=".35"/>')
    runway(sh, 400, 430, 1, 2)
    runway(sh, 400, 525, 1, 1)
    # usage arrows on runway 1: a landing coming in, direction clear (node at +148), operation direction clear
    nx = 400 + 148
    for k in range(4):
        p = (0.25 * k + 0.1) % 1.0
        ax = nx + 220 * p - 260
        o = 10 * (1 - p) if p > 0.9 else (10 * p if p < 0.1 else 1)
        sh.centred("INDICATORS.ARROWS.RUNWAY_USING_RIGHT", ax, 525, 'opacity="%.2f"' % min(o, 1))
    # take-off combo window on runway 1 (direction clear: arrows to the left of the centre)
    n = 2.6
    x = 400 - 10
    while n > 0:
        sh.centred("INDICATORS.ARROWS.RUNWAY_COMBO_LEFT", x, 525, 'opacity="%.2f"' % min(1, n))
        n -= 1
        x -= 25
    sh.centred("INDICATORS.ARROWS.X2", 400 + 35, 525)
    fog(sh, 400, 430)
    cols = ["blue", "orange", "green", "pink"]
    states = [None, "unloading", "loading", None]
    mults = [1, 2, 3, 4]
    for i, gx in enumerate((160, 320, 480, 640)):
        gate(sh, gx, 200, i, cols[i], states[i], mults[i], glow=("pink", ".45") if i == 3 else None)
    airplane(sh, 3, 320, 250, "orange")
    airplane(sh, 2, 480, 250, "green")
    airplane(sh, 4, 700, 330, "blue")
    # a selected airplane's queue flags: runway 1 end, gate A, gate D
    flag(sh, 548, 525, 3, "blue")
    flag(sh, 160, 250, 1, "blue")
    flag(sh, 640, 250, 2, "blue")
    sh.add("</g>")

    # ---- 2. right column: blockers, glows, runway type 2 -----------------------------
    x0 = 820
    sh.label(x0, 44, "Runway 2 type and blockers (runway frame 400 x 56)", 12)
    strip = [("RUNWAY.TYPE_2, number 3", lambda y: runway(sh, x0 + 205, y, 2, 3)),
             ("type 2 + RUNWAY.FROZEN", lambda y: (runway(sh, x0 + 205, y, 2, 4), sh.centred("RUNWAY.FROZEN", x0 + 205, y))),
             ("type 1 + sand (RUNWAY.SAND.0-3)", lambda y: (runway(sh, x0 + 205, y, 1, 5), sand(sh, x0 + 205, y))),
             ("sand wiping in (amount .6)", lambda y: (runway(sh, x0 + 205, y, 1, 5), sand(sh, x0 + 205, y, 0.6))),
             ("space gas: fog tinted green", lambda y: (runway(sh, x0 + 205, y, 1, 1), fog(sh, x0 + 205, y, 3.0, True))),
             ("glow flash (RUNWAY.REMARK, opacity .5)", lambda y: (runway(sh, x0 + 205, y, 1, 2),
                                                                  sh.centred("RUNWAY.REMARK", x0 + 205, y,
                                                                             'filter="url(#glow-cyan)" opacity=".5"')))]
    y = 70
    for text, fn in strip:
        sh.add('<rect x="%d" y="%d" width="410" height="86" fill="url(#desert)"/>' % (x0, y))
        sh.label(x0 + 4, y + 13, text, 11, "#fff")
        fn(y + 52)
        y += 92

    # ---- 3. place icons in the queue-trail bubble, flags, labels -----------------------
    y = max(y, top + 610) + 10
    sh.label(10, y + 14, "Place icons INDICATORS.THOUGHT_ICONS.0-15 in the queue-trail bubble (1:1) and at 2x; "
             "queue flags 1-8 tinted; combo labels and badges", 13)
    y += 24
    sh.add('<rect x="0" y="%d" width="%d" height="150" fill="#9fd66a"/>' % (y, SW))
    for k in range(16):
        cx = 34 + k * 74
        sh.centred("INDICATORS.THOUGHT_A", cx, y + 30)
        sh.centred("INDICATORS.THOUGHT_ICONS.%d" % k, cx, y + 30)
        sh.add('<g transform="translate(%d,%d) scale(2)">' % (cx - 32, y + 62))
        sh.img("INDICATORS.THOUGHT_ICONS.%d" % k, 0, 0)
        sh.add("</g>")
    y += 156
    sh.add('<rect x="0" y="%d" width="%d" height="70" fill="url(#desert)"/>' % (y, SW))
    allc = ["blue", "orange", "green", "cyan", "pink", "yellow", "violet", "none"]
    for n in range(1, 9):
        flag(sh, 20 + n * 40, y + 60, n, allc[n - 1])
    x = 380
    for rid in ("INDICATORS.ARROWS.RUNWAY_USING_LEFT", "INDICATORS.ARROWS.RUNWAY_USING_RIGHT",
                "INDICATORS.ARROWS.RUNWAY_COMBO_LEFT", "INDICATORS.ARROWS.RUNWAY_COMBO_RIGHT",
                "INDICATORS.ARROWS.X2", "INDICATORS.ARROWS.X3", "INDICATORS.ARROWS.X4",
                "INDICATORS.X2", "INDICATORS.X3", "INDICATORS.X4", "INDICATORS.UNLOADING_ICON",
                "INDICATORS.LOADING_ICON", "GATES.LETTERS.4"):
        sh.centred(rid, x, y + 35)
        x += sizes[rid][1] + 14
    y += 70

    # ---- 4. the gate layers on their own -------------------------------------------
    sh.label(10, y + 16, "Gate type 1 layers at 1:1: colour part (grey), front, remark; "
             "cross = gate position (hot-spot X 72, Y 116)", 13)
    y += 24
    sh.add('<rect x="0" y="%d" width="%d" height="140" fill="#8a90a2"/>' % (y, SW))
    x = 90
    for rid in ("GATES.TYPE_1.COLOR", "GATES.TYPE_1.FRONT", "GATES.TYPE_1.REMARK"):
        sh.hot(rid, x, y + 124, *GATE_HOT)
        sh.add('<path d="M %d,%d h 10 M %d,%d v 10" stroke="#f0f" stroke-width="1.5"/>' % (x - 5, y + 124, x, y + 119))
        x += 160
    gate(sh, x, y + 124, 4, "none")
    x += 160
    gate(sh, x, y + 124, 0, "violet", "loading", 2)
    y += 146

    H = y
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" '
           'height="%d" viewBox="0 0 %d %d">%s<rect width="100%%" height="100%%" fill="#fbf6e9"/>%s</svg>\n'
           % (SW, H, SW, H, defs(), "\n".join(sh.out)))
    svgf = os.path.join(outdir, "places-preview.svg")
    with open(svgf, "w") as fh:
        fh.write(svg)
    subprocess.check_call([RENDER, svgf, str(SW), str(H), sheet_png])
    print("wrote", sheet_png)


if __name__ == "__main__":
    main()
