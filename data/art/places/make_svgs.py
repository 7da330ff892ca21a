#!/usr/bin/env python3
"""Writes the place art sources (runways, blockers, gates, place indicators, queue
flags, place thought icons) and render.txt. The SVGs are the committed sources the
data build renders; this script is the drawing aid that keeps the layers of one
place on one geometry. Edit here and run it again (python3 make_svgs.py); the output
is deterministic.

Authoring scale: 2 SVG units = 1 screen pixel (every SVG is rendered at half its
viewBox). Ink outline 4 units on buildings and slabs, 3 units on small parts.
Each picture is drawn around its hot-spot: the body of every file is one group
translated to the hot-spot, so the coordinates below are relative to the point the
game draws the picture at (in units, y down).
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "data"))
from resources_group import replace_group  # noqa: E402  (shared with the other art generators)

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- palette
INK = "#2d2a3e"
WHITE = "#ffffff"
PAINT = "#f7f4ea"              # runway paint
ASPHALT_LIGHT = "#6b6d7d"
ASPHALT = "#5b5d6c"
ASPHALT_SHADE = "#454756"
CONCRETE_LIGHT = "#d3d5da"
CONCRETE = "#bfc2c8"
CONCRETE_SHADE = "#a3a6ae"
SAND_LIGHT = "#f2cf98"
SAND = "#e7b97c"
SAND_SHADE = "#d29a5e"
DESERT = "#cf7b4c"             # red-desert field the runway shoulder fades into
STONE_LIGHT = "#f6d7a4"        # sandstone building
STONE = "#efc48b"
STONE_SHADE = "#d59a5e"
ROOF = "#f8e2b6"
ROOF_SHADE = "#e9c68e"
TERRA = "#cd6a3f"              # terracotta
TERRA_SHADE = "#a24c2c"
BEAM = "#9a5d36"
GLASS_LIGHT = "#9fdcf6"
GLASS = "#5fb0df"
GLASS_SHADE = "#3d86ba"
GREY_LIGHT = "#f3f3f3"         # tinted layers: R = G = B only
GREY_MID = "#d4d4d4"
GREY_SHADE = "#b3b3b3"
AMBER = "#ffd23c"
AMBER_SHADE = "#f2a81c"
GREEN = "#6bd35a"
GREEN_SHADE = "#3fa33e"
ORANGE = "#ffb43a"
ORANGE_SHADE = "#e2701f"
ICE_LIGHT = "#e6f8ff"
ICE = "#bfe8f8"
ICE_SHADE = "#8ccbe8"
ICE_INK = "#3b6f96"
CACTUS = "#5fae57"
CACTUS_SHADE = "#3f8a45"
TITLE_FONT = "Cherry Bomb"

MANIFEST = []   # (rid, svg, w, h, png)


def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def doc(w, h, ox, oy, body, comment, defs=""):
    """SVG of w x h units whose drawing origin (the hot-spot) is at (ox, oy)."""
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
           "<!-- %s -->" % comment]
    if defs:
        out.append("<defs>%s</defs>" % defs)
    out.append('<g transform="translate(%s,%s)">' % (f(ox), f(oy)))
    out.append(body)
    out.append("</g>")
    out.append("</svg>")
    return "\n".join(out) + "\n"


def emit(rel, text, rid, w_units, h_units, png):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)
    MANIFEST.append((rid, rel, w_units // 2, h_units // 2, png))


def ink(d, fill, w=4, extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, fill, INK, f(w), extra))


def rect_d(x0, y0, x1, y1, r=0):
    if r <= 0:
        return "M %s,%s H %s V %s H %s Z" % (f(x0), f(y0), f(x1), f(y1), f(x0))
    return ("M %s,%s H %s A %s %s 0 0 1 %s,%s V %s A %s %s 0 0 1 %s,%s H %s A %s %s 0 0 1 %s,%s "
            "V %s A %s %s 0 0 1 %s,%s Z" % (
                f(x0 + r), f(y0), f(x1 - r), f(r), f(r), f(x1), f(y0 + r), f(y1 - r), f(r), f(r),
                f(x1 - r), f(y1), f(x0 + r), f(r), f(r), f(x0), f(y1 - r), f(y0 + r), f(r), f(r),
                f(x0 + r), f(y0)))


def shaded(cid, d, light, shade, band, hi=None, hi_band=0, bottom=None):
    """Fill d with light, a crisp darker band of the given height along its bottom
    (bottom = lowest y of the shape) and an optional light line along its top."""
    s = ['<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d),
         '<path d="%s" fill="%s"/>' % (d, light)]
    if band and bottom is not None:
        s.append('<rect x="-2000" y="%s" width="4000" height="%s" fill="%s" clip-path="url(#%s)"/>'
                 % (f(bottom - band), f(band + 10), shade, cid))
    return "".join(s)


def text(x, y, s, size, fill, stroke=None, sw=0, anchor="middle", extra=""):
    st = ""
    if stroke:
        st = (' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"'
              % (stroke, f(sw)))
    return ('<text x="%s" y="%s" font-family="%s" font-size="%s" text-anchor="%s" fill="%s"%s%s>%s</text>'
            % (f(x), f(y), TITLE_FONT, f(size), anchor, fill, st, extra, s))


def blur_def(fid, sd):
    return ('<filter id="%s" x="-0.2" y="-0.5" width="1.4" height="2">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (fid, f(sd)))


# ================================================================ runways
RW_W, RW_H = 800, 112            # 400 x 56 px, Centered
STRIP_X, STRIP_Y = 372, 32        # asphalt half sizes (units): strip 372 x 32 px


def runway_shoulder_desert(rng):
    s = []
    # red desert rim fading out, then the sandy shoulder
    s.append('<path d="%s" fill="%s" opacity=".8" filter="url(#soft6)"/>'
             % (rect_d(-384, -42, 384, 42, 30), DESERT))
    s.append('<path d="%s" fill="%s" filter="url(#soft3)"/>' % (rect_d(-386, -44, 386, 44, 24), SAND))
    s.append('<path d="%s" fill="%s" opacity=".8" filter="url(#soft2)"/>'
             % (rect_d(-380, -44, 380, -36, 6), SAND_LIGHT))
    s.append('<path d="%s" fill="%s" opacity=".6" filter="url(#soft2)"/>'
             % (rect_d(-380, 36, 380, 44, 6), SAND_SHADE))
    # pebbles and grit on the shoulder
    for _ in range(90):
        x = rng.uniform(-386, 386)
        y = rng.choice([rng.uniform(-44, -36), rng.uniform(35, 44)])
        if abs(x) > 374:
            y = rng.uniform(-36, 36)
        r = rng.uniform(1.1, 2.4)
        col = rng.choice([SAND_SHADE, "#c3824f", SAND_LIGHT, "#b86a40"])
        s.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y), f(r), col))
    return "".join(s)


def runway_shoulder_plain():
    # neutral: a soft ground shadow and a narrow gravel apron, fine on any stage
    return ('<path d="%s" fill="#000" opacity=".28" filter="url(#soft6)"/>'
            '<path d="%s" fill="#8f8e8c" opacity=".85" filter="url(#soft2)"/>'
            % (rect_d(-386, -36, 386, 46, 20), rect_d(-382, -40, 382, 40, 12)))


def runway_markings(paint, outline=None):
    s = []
    sw = ' stroke="%s" stroke-width="1.6" stroke-linejoin="round"' % outline if outline else ""
    # edge lines
    for y in (-26, 23.4):
        s.append('<rect x="-358" y="%s" width="716" height="2.6" rx="1.3" fill="%s"%s/>' % (y, paint, sw))
    # centre dashes, leaving the ends free for the numbers
    for x in range(-250, 250, 60):
        s.append('<rect x="%s" y="-2" width="36" height="4" rx="2" fill="%s"%s/>' % (x + 12, paint, sw))
    # threshold stripes at both ends
    for sx in (-1, 1):
        x0 = -364 if sx < 0 else 334
        for y in (-20, -11, 5, 14):
            s.append('<rect x="%s" y="%s" width="30" height="5.5" rx="1.5" fill="%s"%s/>' % (x0, y, paint, sw))
    return "".join(s)


def runway_svg(kind):
    rng = random.Random(11 if kind == 1 else 12)
    strip = rect_d(-STRIP_X, -STRIP_Y, STRIP_X, STRIP_Y, 8)
    defs = blur_def("soft6", 6) + blur_def("soft3", 3) + blur_def("soft2", 2)
    b = []
    if kind == 1:
        b.append(runway_shoulder_desert(rng))
        light, mid, shade = ASPHALT_LIGHT, ASPHALT, ASPHALT_SHADE
    else:
        b.append(runway_shoulder_plain())
        light, mid, shade = CONCRETE_LIGHT, CONCRETE, CONCRETE_SHADE
    defs += ('<linearGradient id="slab" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
             % (light, mid))
    b.append('<clipPath id="strip"><path d="%s"/></clipPath>' % strip)
    b.append('<path d="%s" fill="url(#slab)"/>' % strip)
    g = ['<g clip-path="url(#strip)">']
    if kind == 1:
        # tar patches and tyre marks in the touchdown zones
        for _ in range(10):
            x = rng.uniform(-340, 300)
            y = rng.uniform(-26, 14)
            g.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="%s" opacity=".55"/>'
                     % (f(x), f(y), f(rng.uniform(16, 40)), f(rng.uniform(6, 12)), ASPHALT))
        for sx in (-1, 1):
            for y in (-10, 8):
                x = sx * 232
                g.append('<rect x="%s" y="%s" width="56" height="4" rx="2" fill="#3d3f4c" opacity=".3"/>'
                         % (f(x - 28), y))
    else:
        # slab joints
        for x in range(-332, 372, 60):
            g.append('<path d="M %s,-40 V 40" stroke="%s" stroke-width="1.6"/>' % (x, CONCRETE_SHADE))
        for y in (-14, 14):
            g.append('<path d="M -380,%s H 380" stroke="%s" stroke-width="1.6"/>' % (y, CONCRETE_SHADE))
        for _ in range(8):
            x = rng.uniform(-340, 300)
            y = rng.uniform(-30, 20)
            g.append('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="%s" opacity=".35"/>'
                     % (f(x), f(y), f(rng.uniform(14, 30)), f(rng.uniform(6, 10)), CONCRETE_SHADE))
    g.append('<rect x="-400" y="-32" width="800" height="3" fill="%s" opacity=".6"/>' % light)
    g.append('<rect x="-400" y="26" width="800" height="8" fill="%s"/>' % shade)
    g.append("</g>")
    b.extend(g)
    if kind == 1:
        b.append(runway_markings(PAINT))
    else:
        b.append(runway_markings(WHITE, "#7d808a"))
    b.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (strip, INK))
    what = ("asphalt strip on a sandy shoulder that fades into the red desert" if kind == 1
            else "concrete slab strip on a soft ground shadow")
    return doc(RW_W, RW_H, RW_W / 2, RW_H / 2, "".join(b),
               "runway type %d: %s. 400 x 56 px, Centered; numbers go at x -152 / +152 px, "
               "the airplane rolls between -148 and +148 px." % (kind, what), defs)


def halo(shapes, grow, bite, fid):
    """A place's glow silhouette as a rim: the shapes grown by `grow` units, with
    the inside of their union cut away up to `bite` units from its edge and the
    edge softened. The game draws the glow over the place, so the place must show
    through it: only the rim is opaque."""
    union = "".join('<path d="%s"/>' % d for d in shapes)
    defs = ('<filter id="%s_e" x="-0.2" y="-0.5" width="1.4" height="2">'
            '<feMorphology operator="erode" radius="%s"/></filter>'
            '<mask id="%s_m" maskUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" height="4000">'
            '<rect x="-2000" y="-2000" width="4000" height="4000" fill="#fff"/>'
            '<g fill="#000" filter="url(#%s_e)">%s</g></mask>'
            '<filter id="%s_f" x="-0.2" y="-0.5" width="1.4" height="2"><feGaussianBlur stdDeviation="1.5"/></filter>'
            % (fid, f(bite), fid, fid, union, fid))
    grown = "".join('<path d="%s" fill="#fff" stroke="#fff" stroke-width="%s" stroke-linejoin="round"/>'
                    % (d, f(2 * grow)) for d in shapes)
    body = '<g mask="url(#%s_m)"><g filter="url(#%s_f)">%s</g></g>' % (fid, fid, grown)
    return defs, body


def runway_remark():
    defs, body = halo([rect_d(-STRIP_X, -STRIP_Y, STRIP_X, STRIP_Y, 8)], 12, 4, "rr")
    return doc(RW_W, RW_H, RW_W / 2, RW_H / 2, body,
               "runway remark: a white rim around the strip, 6 px outside its edge and 2 px inside, "
               "the strip itself left clear; tinted and pulsed by the engine.", defs)


def runway_number(n):
    # painted digit, read by a pilot arriving from the runway's left end: the top of the
    # digit points along the runway (+x). 32 x 24 px, Centered.
    body = ('<g transform="rotate(90)">%s</g>'
            % text(0, 19, str(n), 62, PAINT, "#3a3c48", 3.5))
    return doc(64, 48, 32, 24, body,
               "runway number %d: painted digit, top toward the runway centre when drawn at the left "
               "end (the right end draws it turned 180 degrees). Centered." % n)


# ---------------------------------------------------------------- runway indicators
def chevron(direction):
    # painted approach chevron, 28 x 28 px, Centered; points left for direction -1
    d = "M 10,-24 L -14,0 L 10,24 L 20,14 L 6,0 L 20,-14 Z"
    shade_d = "M -14,0 L 10,24 L 20,14 L 6,0 Z"
    flip = ' transform="scale(-1,1)"' if direction > 0 else ""
    body = ('<g%s><path d="%s" fill="#000" opacity=".22" transform="translate(2,4)"/>'
            '<path d="%s" fill="%s"/><path d="%s" fill="%s"/>%s</g>'
            % (flip, d, d, AMBER, shade_d, AMBER_SHADE, ink(d, "none", 3.5)))
    return doc(56, 56, 28, 28, body, "runway usage arrow pointing %s, amber paint. Centered."
               % ("left" if direction < 0 else "right"))


def combo_arrow(direction):
    d = "M -16,0 L 0,-13 L 0,-6 L 15,-6 L 15,6 L 0,6 L 0,13 Z"
    flip = ' transform="scale(-1,1)"' if direction > 0 else ""
    defs = ('<filter id="halo" x="-0.6" y="-0.8" width="2.2" height="2.6"><feGaussianBlur stdDeviation="3"/></filter>'
            '<linearGradient id="lit" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fffbd0"/>'
            '<stop offset="1" stop-color="#ffd23c"/></linearGradient>')
    body = ('<g%s><path d="%s" fill="#fff6a0" stroke="#fff6a0" stroke-width="8" stroke-linejoin="round" '
            'opacity=".8" filter="url(#halo)"/>%s</g>' % (flip, d, ink(d, "url(#lit)", 3)))
    return doc(48, 40, 24, 20, body, "runway combo arrow pointing %s: a small lit arrow with a soft halo. Centered."
               % ("left" if direction < 0 else "right"), defs)


BADGE_COLS = {2: ("#ffc93c", "#f29a1c"), 3: ("#ff8f3a", "#e2561f"), 4: ("#ff5a7a", "#d22f57")}


def combo_label(n, big):
    """'xN' label. big: the gate's multiplier badge (pill), else the runway combo label."""
    light, shade = BADGE_COLS[n]
    if big:
        w, h = 88, 56
        pill = rect_d(-40, -22, 40, 22, 22)
        body = ('<path d="%s" fill="#000" opacity=".2" transform="translate(2,4)"/>'
                '<clipPath id="pill"><path d="%s"/></clipPath><path d="%s" fill="%s"/>'
                '<rect x="-50" y="10" width="100" height="20" fill="%s" clip-path="url(#pill)"/>'
                '<rect x="-30" y="-17" width="60" height="5" rx="2.5" fill="#fff" opacity=".45"/>%s%s'
                % (pill, pill, pill, light, shade, ink(pill, "none", 4),
                   text(0, 14, "x%d" % n, 38, WHITE, INK, 6)))
        comment = "gate multiplier badge x%d, 44 x 28 px, Centered." % n
    else:
        w, h = 72, 48
        body = ('<path d="%s" fill="#000" opacity=".2" transform="translate(2,3)"/>' % rect_d(-30, -18, 30, 18, 18)
                + '<clipPath id="pill"><path d="%s"/></clipPath>' % rect_d(-30, -18, 30, 18, 18)
                + '<path d="%s" fill="%s"/>' % (rect_d(-30, -18, 30, 18, 18), light)
                + '<rect x="-40" y="8" width="80" height="14" fill="%s" clip-path="url(#pill)"/>' % shade
                + ink(rect_d(-30, -18, 30, 18, 18), "none", 3)
                + text(0, 11, "x%d" % n, 30, WHITE, INK, 5))
        comment = "runway combo label x%d, 36 x 24 px, Centered." % n
    return doc(w, h, w / 2, h / 2, body, comment)


# ---------------------------------------------------------------- blockers
def puff_circles():
    return [(-62, 10, 24), (-34, -6, 30), (0, -16, 34), (34, -4, 30), (62, 10, 22),
            (-20, 18, 26), (18, 18, 26)]


def fog_svg():
    cs = puff_circles()
    cir = "".join('<circle cx="%s" cy="%s" r="%s"/>' % (x, y, r) for x, y, r in cs)
    defs = ('<filter id="fz" x="-0.3" y="-0.5" width="1.6" height="2"><feGaussianBlur stdDeviation="5"/></filter>'
            '<clipPath id="pc">%s</clipPath>' % cir)
    body = ('<g transform="translate(0,8)"><g fill="#ffffff" opacity=".55" filter="url(#fz)" transform="scale(1.08)">%s</g>'
            '<g fill="#c3cad6" stroke="#c3cad6" stroke-width="6">%s</g>'
            '<g clip-path="url(#pc)"><rect x="-100" y="-60" width="200" height="120" fill="#e1e6ee"/>'
            '<g fill="#ffffff" transform="translate(-3,-7)">%s</g></g></g>'
            % (cir, cir, cir))
    return doc(200, 128, 100, 64, body,
               "fog puff, 100 x 64 px, Centered; white and light grey so the "
               "engine can tint it green for space gas. Drawn five times along the runway, sheared.", defs)


def frozen_svg():
    rng = random.Random(5)
    pts = []
    n = 44
    for i in range(n + 1):   # top edge, left to right
        x = -382 + 764 * i / n
        pts.append((x, -37 + rng.uniform(-4, 3)))
    for i in range(n + 1):   # bottom edge, right to left
        x = 382 - 764 * i / n
        pts.append((x, 37 + rng.uniform(-3, 4)))
    d = "M " + " L ".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"
    defs = ('<linearGradient id="ice" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient><clipPath id="sheet"><path d="%s"/></clipPath>'
            % (ICE_LIGHT, ICE, d))
    b = ['<path d="%s" fill="url(#ice)" opacity=".86"/>' % d,
         '<g clip-path="url(#sheet)">',
         '<rect x="-400" y="26" width="800" height="20" fill="%s" opacity=".8"/>' % ICE_SHADE]
    # glints
    for x in range(-360, 380, 90):
        xo = x + rng.uniform(-20, 20)
        b.append('<path d="M %s,-40 l 26,0 l -40,80 l -26,0 Z" fill="#ffffff" opacity=".45"/>' % f(xo))
        b.append('<path d="M %s,-40 l 8,0 l -40,80 l -8,0 Z" fill="#ffffff" opacity=".6"/>' % f(xo + 34))
    # cracks
    for _ in range(7):
        x = rng.uniform(-330, 330)
        y = rng.uniform(-20, 20)
        segs = ["M %s,%s" % (f(x), f(y))]
        for _k in range(3):
            x += rng.uniform(8, 22) * rng.choice([-1, 1])
            y += rng.uniform(-12, 12)
            segs.append("L %s,%s" % (f(x), f(y)))
        b.append('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" '
                 'stroke-linejoin="round"/>' % (" ".join(segs), ICE_SHADE))
    b.append("</g>")
    b.append('<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>' % (d, ICE_INK))
    # frost sparkles
    for x, y, r in ((-300, -18, 7), (-150, 14, 6), (-20, -20, 8), (110, 12, 6), (250, -14, 7), (340, 16, 5)):
        b.append('<path d="M %s,%s l %s,%s l %s,%s l %s,%s l %s,%s l %s,%s l %s,%s l %s,%s Z" fill="#fff"/>'
                 % (f(x), f(y - r), f(r * .3), f(r * .7), f(r * .7), f(r * .3), f(-r * .7), f(r * .3), f(-r * .3),
                    f(r * .7), f(-r * .3), f(-r * .7), f(-r * .7), f(-r * .3), f(r * .7), f(-r * .3)))
    return doc(RW_W, RW_H, RW_W / 2, RW_H / 2, "".join(b),
               "frozen runway: an ice sheet over the whole strip, same 400 x 56 px frame as the runway, Centered.",
               defs)


SAND_TILES = [   # mounds: centre x, base line y, half width, height (units)
    [(-44, 18, 34, 28), (12, 14, 40, 36), (48, 20, 26, 22)],
    [(-40, 16, 36, 32), (20, 18, 44, 30)],
    [(-48, 20, 28, 24), (-8, 14, 42, 36), (44, 18, 30, 26)],
    [(-36, 18, 40, 28), (28, 14, 40, 34)],
]


def sand_svg(k):
    rng = random.Random(40 + k)
    mounds = SAND_TILES[k]
    defs = ""
    b = ['<g fill="#000" opacity=".14" transform="translate(3,5)">']
    for cx, base, rx, ry in mounds:
        b.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (cx, base, rx + 4, ry))
    b.append("</g>")
    for i, (cx, base, rx, ry) in enumerate(mounds):
        # a dune: a lopsided mound, flat at the bottom
        d = ("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z"
             % (f(cx - rx - 6), f(base + ry * 0.55), f(cx - rx), f(base - ry * 0.4), f(cx - rx * 0.3), f(base - ry * 1.15),
                f(cx + rx * 0.15), f(base - ry), f(cx + rx * 0.5), f(base - ry * 0.9), f(cx + rx + 8), f(base),
                f(cx + rx + 4), f(base + ry * 0.55)))
        cid = "m%d_%d" % (k, i)
        b.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        b.append('<path d="%s" fill="%s"/>' % (d, SAND))
        b.append('<g clip-path="url(#%s)">' % cid)
        b.append('<path d="M %s,%s C %s,%s %s,%s %s,%s L %s,%s L %s,%s Z" fill="%s"/>'
                 % (f(cx + rx * 0.15), f(base - ry), f(cx + rx * 0.2), f(base - ry * 0.4), f(cx + rx * 0.7),
                    f(base), f(cx + rx + 10), f(base), f(cx + rx + 10), f(base - ry - 4), f(cx + rx * 0.15),
                    f(base - ry - 4), SAND_SHADE))
        b.append('<rect x="%s" y="%s" width="%s" height="10" fill="%s"/>'
                 % (f(cx - rx - 10), f(base + ry * 0.55 - 5), f(2 * rx + 24), SAND_SHADE))
        b.append('<path d="M %s,%s q %s,-5 %s,-3" fill="none" stroke="%s" stroke-width="2.5" '
                 'stroke-linecap="round"/>' % (f(cx - rx * 0.55), f(base - ry * 0.5), f(rx * 0.3), f(rx * 0.6),
                                               SAND_LIGHT))
        for _ in range(5):
            b.append('<circle cx="%s" cy="%s" r="1.4" fill="%s"/>'
                     % (f(cx + rng.uniform(-rx * 0.7, rx * 0.7)), f(base + rng.uniform(-ry * 0.5, ry * 0.3)), SAND_SHADE))
        b.append("</g>")
        b.append(ink(d, "none", 3).replace(INK, "#7a4a2c"))
    # loose grains spilling around
    for _ in range(14):
        b.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                 % (f(rng.uniform(-66, 66)), f(rng.uniform(26, 38)), f(rng.uniform(1.2, 2.2)), SAND_SHADE))
    return doc(144, 88, 72, 44, "".join(b),
               "sand drift tile %d, 72 x 44 px, Centered; seven tiles 56 px apart cover the runway." % k, defs)


# ================================================================ gate type 1
GW, GH = 288, 256          # 144 x 128 px
GOX, GOY = 144, 232        # hot-spot: the bottom centre of the building front (72, 116 px)

ROOF_D = rect_d(-132, -218, 132, -178, 10)
FASCIA_D = rect_d(-136, -184, 136, -160, 5)
WALL_D = rect_d(-128, -162, 128, 0, 3)
DOOR_D = "M -30,0 V -78 A 30 30 0 0 1 30,-78 V 0 Z"


def window_d(x0, x1, y0, y1):
    r = (x1 - x0) / 2
    return "M %s,%s V %s A %s %s 0 0 1 %s,%s V %s Z" % (f(x0), f(y1), f(y0 + r), f(r), f(r), f(x1), f(y0 + r), f(y1))


WINDOWS = [(-84, -46, -120, -64), (46, 84, -120, -64)]


def awning_d(x0, x1, y0, y1, n):
    """Scalloped canopy between x0 and x1, top y0, scallops hanging to y1."""
    w = (x1 - x0) / n
    d = "M %s,%s H %s V %s" % (f(x0 - 3), f(y0), f(x1 + 3), f(y1 - 5))
    for i in range(n):
        xa = x1 - i * w
        d += " Q %s,%s %s,%s" % (f(xa - w / 2), f(y1 + 5), f(xa - w), f(y1 - 5))
    return d + " Z"


# door awning and the two window awnings, clear of each other
AWNINGS = [(-40, 40, -120, -100, 4), (-92, -46, -134, -118, 3), (46, 92, -134, -118, 3)]


def awning_stripes(x0, x1, y0, y1, n, light, dark):
    """Stripes for an awning (drawn clipped to it)."""
    w = (x1 - x0) / (n * 2)
    s = ""
    for i in range(n * 2):
        if i % 2:
            s += '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x0 + i * w), f(y0 - 4), f(w), f(y1 - y0 + 14), dark)
    return s


def gate_colour():
    b = []
    # fascia band
    b.append(shaded("cf", FASCIA_D, GREY_LIGHT, GREY_SHADE, 7, bottom=-160))
    b.append('<rect x="-130" y="-182" width="260" height="3" fill="#ffffff" opacity=".8"/>')
    for i, (x0, x1, y0, y1, n) in enumerate(AWNINGS):
        d = awning_d(x0, x1, y0, y1, n)
        cid = "ca%d" % i
        b.append('<clipPath id="%s"><path d="%s"/></clipPath><path d="%s" fill="%s"/>' % (cid, d, d, GREY_LIGHT))
        b.append('<g clip-path="url(#%s)">%s<rect x="-200" y="%s" width="400" height="20" fill="%s" opacity=".55"/></g>'
                 % (cid, awning_stripes(x0, x1, y0, y1, n, GREY_LIGHT, GREY_MID), f(y1 - 6), GREY_SHADE))
    return "".join(b)


def cactus(x, y, s=1.0):
    body = ("M %s,%s V %s A 7 7 0 0 1 %s,%s V %s Z" % (f(x - 6 * s), f(y), f(y - 30 * s), f(x + 6 * s), f(y - 30 * s), f(y)))
    arm = ("M %s,%s H %s V %s A 4 4 0 0 1 %s,%s V %s A 6 6 0 0 1 %s,%s Z"
           % (f(x - 5 * s), f(y - 12 * s), f(x - 12 * s), f(y - 22 * s), f(x - 20 * s), f(y - 22 * s),
              f(y - 12 * s), f(x - 14 * s), f(y - 6 * s)))
    pot = "M %s,%s L %s,%s H %s L %s,%s Z" % (f(x - 11 * s), f(y - 2), f(x - 8 * s), f(y + 10), f(x + 8 * s), f(x + 11 * s), f(y - 2))
    return (ink(arm, CACTUS, 3) + ink(body, CACTUS, 3)
            + '<path d="M %s,%s V %s" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (f(x + 1.5), f(y - 4), f(y - 28 * s), CACTUS_SHADE)
            + ink(pot, TERRA, 3))


def gate_front():
    b = []
    # ground shadow to the lower right
    b.append('<path d="%s" fill="#000" opacity=".2" filter="url(#gsh)"/>' % rect_d(-120, -14, 146, 12, 6))
    # roof
    b.append(shaded("rf", ROOF_D, ROOF, ROOF_SHADE, 0))
    b.append('<path d="%s" fill="%s"/>' % (rect_d(-118, -210, 118, -186, 6), ROOF_SHADE))
    b.append('<path d="%s" fill="%s" opacity=".6"/>' % (rect_d(-118, -190, 118, -186, 2), STONE_SHADE))
    b.append(ink(rect_d(62, -206, 98, -192, 3), GLASS, 3))
    b.append('<path d="M 70,-195 l 8,-8 h 5 l -8,8 Z" fill="%s"/>' % GLASS_LIGHT)
    b.append(ink("M -96,-192 V -200 A 12 9 0 0 1 -72,-200 V -192 Z", STONE_LIGHT, 3))
    b.append(ink(ROOF_D, "none", 4))
    # front wall, windows and door, with holes where the awnings (colour part) hang
    holes = "".join('<path d="%s" fill="#000"/>' % awning_d(*a) for a in AWNINGS)
    b.append('<mask id="open" maskUnits="userSpaceOnUse" x="-150" y="-240" width="300" height="260">'
             '<rect x="-150" y="-240" width="300" height="260" fill="#fff"/>%s</mask>' % holes)
    b.append('<g mask="url(#open)">')
    b.append('<clipPath id="wl"><path d="%s"/></clipPath>' % WALL_D)
    b.append('<path d="%s" fill="%s"/>' % (WALL_D, STONE))
    b.append('<g clip-path="url(#wl)">')
    b.append('<rect x="-140" y="-162" width="280" height="10" fill="%s" opacity=".5"/>' % STONE_SHADE)
    b.append('<rect x="-140" y="-14" width="280" height="20" fill="%s"/>' % STONE_SHADE)
    b.append('<rect x="-140" y="-6" width="280" height="10" fill="%s"/>' % TERRA)
    # stone texture
    rng = random.Random(3)
    for _ in range(14):
        x = rng.uniform(-120, 110)
        y = rng.uniform(-150, -30)
        if abs(x) < 40 or (46 < abs(x) < 92 and y < -60):
            continue
        b.append('<rect x="%s" y="%s" width="%s" height="4" rx="2" fill="%s" opacity=".55"/>'
                 % (f(x), f(y), f(rng.uniform(10, 18)), STONE_SHADE))
    b.append("</g>")
    b.append(ink(WALL_D, "none", 4))
    # beam ends under the fascia
    for x in (-112, -88, 88, 112):
        b.append('<circle cx="%s" cy="-150" r="4.5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (x, BEAM, INK))
    # windows
    for x0, x1, y0, y1 in WINDOWS:
        d = window_d(x0, x1, y0, y1)
        b.append('<clipPath id="w%d"><path d="%s"/></clipPath>' % (x0, d))
        b.append('<path d="%s" fill="%s"/>' % (d, GLASS))
        b.append('<g clip-path="url(#w%d)"><rect x="%s" y="%s" width="60" height="10" fill="%s"/>'
                 '<path d="M %s,%s l 18,-22 h 8 l -18,22 Z" fill="%s"/></g>'
                 % (x0, x0 - 5, y1 - 9, GLASS_SHADE, x0 + 6, y1 - 12, GLASS_LIGHT))
        b.append('<path d="M %s,%s V %s M %s,%s H %s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
                 % (f((x0 + x1) / 2), y1, f(y0 + 8), x0, f(y0 + 30), x1, INK))
        b.append(ink(d, "none", 3))
        b.append(ink(rect_d(x0 - 4, y1, x1 + 4, y1 + 6, 2), TERRA, 3))
    # door
    b.append('<clipPath id="dr"><path d="%s"/></clipPath>' % DOOR_D)
    b.append('<path d="%s" fill="%s"/>' % (DOOR_D, GLASS_SHADE))
    b.append('<g clip-path="url(#dr)"><rect x="-40" y="-112" width="80" height="40" fill="%s"/>'
             '<path d="M -24,-8 l 30,-40 h 8 l -30,40 Z M -2,-60 l 22,-28 h 5 l -22,28 Z" fill="%s" opacity=".7"/></g>'
             % (GLASS, GLASS_LIGHT))
    b.append('<path d="M 0,0 V -64" stroke="%s" stroke-width="3"/>' % INK)
    b.append(ink(DOOR_D, "none", 4))
    b.append(ink("M -38,0 V -6 H 38 V 0 Z", TERRA_SHADE, 3))
    b.append("</g>")
    # outlines of the tinted parts (the colour layer is drawn underneath)
    b.append(ink(FASCIA_D, "none", 4))
    for x0, x1, y0, y1, n in AWNINGS:
        b.append(ink(awning_d(x0, x1, y0, y1, n), "none", 3))
    # sign ring that holds the letter plate (letter drawn by the game at (0, -156))
    b.append('<circle cx="0" cy="-156" r="31" fill="%s" stroke="%s" stroke-width="4"/>' % (TERRA, INK))
    b.append('<path d="M -6,-125 v 8 M 6,-125 v 8" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK)
    # cactus by the left corner
    b.append(cactus(-112, -6, 0.9))
    return "".join(b)


def gate_remark():
    beacon = "M %s,-156 A 40 40 0 1 0 %s,-156 A 40 40 0 1 0 %s,-156 Z" % (f(-40), f(40), f(-40))
    shapes = [ROOF_D, FASCIA_D, WALL_D, "M -124,4 H -100 V -36 H -124 Z", "M -16,-190 A 31 31 0 0 1 16,-190 Z",
              beacon]
    return halo(shapes, 12, 4, "gr")


def gate_files():
    defs = '<filter id="gsh" x="-0.2" y="-1" width="1.4" height="3"><feGaussianBlur stdDeviation="4"/></filter>'
    cm = ("gate type 1 %s, 144 x 128 px; hot-spot X=72 Y=116 px is the bottom centre of the building "
          "front (the gate position). Sandstone terminal with a terracotta trim; the fascia band and "
          "the three awnings are the colour part.")
    emit("gate_type1/front.svg", doc(GW, GH, GOX, GOY, gate_front(), cm % "front (colour part left open)", defs),
         "GATES.TYPE_1.FRONT", GW, GH, "places/gate_type1_front.png")
    emit("gate_type1/colour.svg", doc(GW, GH, GOX, GOY, gate_colour(), cm % "colour part in neutral grey, "
                                      "multiplied by the streak colour pair"),
         "GATES.TYPE_1.COLOR", GW, GH, "places/gate_type1_color.png")
    remark_defs, remark = gate_remark()
    emit("gate_type1/remark.svg", doc(GW, GH, GOX, GOY, remark, cm % "glow rim, white, 6 px outside the building "
                                      "and 2 px inside, the building itself left clear", remark_defs),
         "GATES.TYPE_1.REMARK", GW, GH, "places/gate_type1_remark.png")


def letter_svg(i):
    ch = "ABCDE"[i]
    defs = ('<radialGradient id="pl" cx=".4" cy=".35" r=".7"><stop offset="0" stop-color="#fffaf0"/>'
            '<stop offset="1" stop-color="#f3dfb8"/></radialGradient>')
    body = ('<circle cx="0" cy="0" r="26" fill="url(#pl)" stroke="%s" stroke-width="4"/>%s'
            % (INK, text(0, 14, ch, 40, TERRA_SHADE, None)))
    return doc(60, 60, 30, 30, body, "gate letter %s: sign plate, 30 x 30 px (plate 26 px), Centered." % ch, defs)


def gate_arrows(loading, k):
    # four chevrons stacked on the door, slot 0 at the bottom; arrow k is slot k.
    # Loading points down (out of the door to the airplane), unloading points up.
    y = 27 - 18 * k
    col, shade = (GREEN, GREEN_SHADE) if loading else (ORANGE, ORANGE_SHADE)
    if loading:
        d = "M -15,%s L 0,%s L 15,%s L 15,%s L 0,%s L -15,%s Z" % (y - 7, y + 4, y - 7, y - 1, y + 10, y - 1)
    else:
        d = "M -15,%s L 0,%s L 15,%s L 15,%s L 0,%s L -15,%s Z" % (y + 7, y - 4, y + 7, y + 1, y - 10, y + 1)
    body = ('<path d="%s" fill="#fff" opacity=".7" stroke="#fff" stroke-width="7" stroke-linejoin="round"/>%s'
            % (d, ink(d, col, 3.5)))
    return doc(40, 88, 20, 44, body, "gate %s arrow %d of 4 (slot %d from the bottom of the strip), 20 x 44 px, "
               "Centered." % ("loading" if loading else "unloading", k, k))


def person(x, y, col):
    return ('<circle cx="%s" cy="%s" r="6.5" fill="#ffd3a8" stroke="%s" stroke-width="3"/>' % (f(x), f(y - 8), INK)
            + ink("M %s,%s C %s,%s %s,%s %s,%s Z" % (f(x - 10), f(y + 12), f(x - 10), f(y - 6), f(x + 10),
                                                        f(y - 6), f(x + 10), f(y + 12)), col, 3))


def indicator_icon(loading):
    col = GREEN if loading else ORANGE
    body = ('<clipPath id="disc"><circle cx="0" cy="0" r="18"/></clipPath>'
            '<circle cx="0" cy="0" r="18" fill="#fdfcf7"/><g clip-path="url(#disc)">%s</g>'
            '<circle cx="0" cy="0" r="18" fill="none" stroke="%s" stroke-width="3.5"/>' % (person(-6, 4, "#3b8be0"), INK))
    if loading:
        body += ink("M 6,-12 L 6,2 L 1,2 L 10,12 L 19,2 L 14,2 L 14,-12 Z", col, 2.5)
    else:
        body += ink("M 6,12 L 6,-2 L 1,-2 L 10,-12 L 19,-2 L 14,-2 L 14,12 Z", col, 2.5)
    return doc(44, 44, 22, 22, body, "%s icon: passenger with an arrow, 22 x 22 px, Centered."
               % ("loading" if loading else "unloading"))


def bar_piece(loading):
    col, shade = (GREEN, GREEN_SHADE) if loading else (ORANGE, ORANGE_SHADE)
    d = rect_d(-13, -5, 13, 5, 5)
    body = ('<clipPath id="bp"><path d="%s"/></clipPath><path d="%s" fill="%s"/>'
            '<rect x="-20" y="1" width="40" height="6" fill="%s" clip-path="url(#bp)"/>%s'
            % (d, d, col, shade, ink(d, "none", 2.5)))
    return doc(32, 14, 16, 7, body, "%s bar piece, 16 x 7 px, Centered; stacked every 7 px above the icon."
               % ("loading" if loading else "unloading"))


# ================================================================ queue flags
FW, FH = 56, 80          # 28 x 40 px; hot-spot at the foot of the pole
FOX, FOY = 10, 74
CLOTH_D = "M 2,-62 C 14,-68 24,-56 40,-62 L 40,-34 C 24,-28 14,-40 2,-34 Z"


def flag_colour():
    body = ('<ellipse cx="2" cy="0" rx="8" ry="3" fill="#000" opacity=".25"/>'
            '<path d="M 0,0 V -66" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M 0,0 V -66" stroke="#8a8a8a" stroke-width="3" stroke-linecap="round"/>'
            '<circle cx="0" cy="-66" r="4" fill="#dcdcdc" stroke="%s" stroke-width="2.5"/>'
            '<clipPath id="cl"><path d="%s"/></clipPath><path d="%s" fill="%s"/>'
            '<path d="M 2,-40 C 14,-46 24,-34 40,-40 V -30 H 2 Z" fill="%s" clip-path="url(#cl)"/>%s'
            % (INK, INK, CLOTH_D, CLOTH_D, GREY_LIGHT, GREY_SHADE, ink(CLOTH_D, "none", 3)))
    return doc(FW, FH, FOX, FOY, body, "queue flag: pole and cloth in neutral grey (tinted by the engine), 28 x 40 px; "
               "hot-spot X=5 Y=37 px at the foot of the pole.")


def flag_number(n):
    body = text(21, -38, str(n), 24, WHITE, INK, 4.5)
    return doc(FW, FH, FOX, FOY, body, "queue flag number %d on the flag's canvas (same hot-spot)." % n)


# ================================================================ place thought icons
IC = 64   # 32 x 32 px, Centered on the trail bubble


def icon_runway(n):
    strip = "M 4,50 L 14,36 H 50 L 60,50 Z"
    return (ink(strip, "#6b6d7d", 3.5)
            + '<path d="M 14,43 H 20 M 29,43 H 35 M 44,43 H 50" stroke="#fff" stroke-width="2.5" stroke-linecap="round"/>'
            + text(32, 34, str(n), 34, AMBER, INK, 5))


def icon_gate(i):
    ch = "ABCDE"[i]
    return (ink("M 8,58 V 36 H 56 V 58 Z", STONE, 3.5)
            + ink("M 5,38 V 30 H 59 V 38 Z", "#9aa0b4", 3)
            + ink("M 26,58 V 46 A 6 6 0 0 1 38,46 V 58 Z", GLASS, 3)
            + '<circle cx="32" cy="18" r="15" fill="#fff6e0" stroke="%s" stroke-width="3.5"/>' % INK
            + text(32, 26, ch, 24, TERRA_SHADE))


def icon_gas():
    return (ink("M 4,14 H 60 L 56,22 H 8 Z", "#e8503f", 3.5)
            + ink("M 12,22 V 56 M 52,22 V 56", "none", 3)
            + ink("M 22,56 V 30 A 4 4 0 0 1 26,26 H 38 A 4 4 0 0 1 42,30 V 56 Z", "#ffd23c", 3.5)
            + ink("M 26,31 H 38 V 39 H 26 Z", "#fff", 2.5)
            + ink("M 42,36 H 46 V 50 H 50 V 40", "none", 2.8)
            + ink("M 6,56 H 58", "none", 3.5))


def icon_hangar():
    return (ink("M 4,58 V 34 C 4,18 18,10 32,10 C 46,10 60,18 60,34 V 58 Z", "#9fb2c8", 3.5)
            + '<path d="M 10,30 C 14,20 22,16 32,16" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".7"/>'
            + ink("M 16,58 V 34 H 48 V 58 Z", "#4d5468", 3)
            + '<path d="M 16,42 H 48 M 16,50 H 48" stroke="#6b7388" stroke-width="2"/>'
            + ink("M 22,34 l 10,-8 l 10,8", "none", 2.5))


def icon_stop():
    return (ink("M 32,6 C 20,6 12,15 12,26 C 12,40 32,58 32,58 C 32,58 52,40 52,26 C 52,15 44,6 32,6 Z", "#3b8be0", 3.5)
            + text(32, 36, "P", 26, WHITE, INK, 4))


def icon_wash():
    drop = "M %d,%d c -6,9 -7,14 0,14 c 7,0 6,-5 0,-14 Z"
    return (ink("M 8,10 H 56 V 18 H 8 Z", "#9aa0b4", 3)
            + ink("M 28,4 H 36 V 10 H 28 Z", "#9aa0b4", 2.5)
            + "".join(ink(drop % (x, y), "#5fc4f0", 2.8) for x, y in ((18, 24), (32, 28), (46, 24)))
            + "".join('<circle cx="%d" cy="%d" r="%d" fill="#fff" stroke="%s" stroke-width="2.8"/>' % (x, y, r, INK)
                      for x, y, r in ((14, 52, 7), (28, 54, 5), (44, 50, 8), (55, 57, 4))))


def icon_luggage():
    return (ink("M 4,52 H 60 V 60 H 4 Z", "#4d5468", 3)
            + '<path d="M 12,56 h 6 M 28,56 h 6 M 44,56 h 6" stroke="#9aa0b4" stroke-width="2.5" stroke-linecap="round"/>'
            + ink("M 24,22 V 14 H 40 V 22", "none", 3.5)
            + ink("M 12,22 H 52 V 50 H 12 Z", "#c8733a", 3.5)
            + '<path d="M 22,22 V 50 M 42,22 V 50" stroke="%s" stroke-width="3"/>' % INK
            + '<rect x="29" y="32" width="6" height="6" fill="#ffd23c" stroke="%s" stroke-width="2"/>' % INK)


def icon_paint():
    # a paint pot and a brush with a pink tip
    return (ink("M 6,34 H 36 V 56 C 36,61 6,61 6,56 Z", "#c9cdd8", 3.5)
            + ink("M 6,34 C 6,29 36,29 36,34 C 36,38 6,38 6,34 Z", "#ff5a7a", 3)
            + ink("M 10,44 C 10,50 14,50 14,44", "#ff5a7a", 2.5)
            + ink("M 58,8 L 44,30 L 38,27 L 52,5 Z", "#c8733a", 3)
            + ink("M 44,30 L 38,27 L 34,33 L 41,37 Z", "#c9cdd8", 3)
            + ink("M 34,33 L 41,37 C 40,44 34,48 28,48 C 28,42 30,36 34,33 Z", "#ff5a7a", 3))


def icon_doc(body, what):
    return doc(IC, IC, 0, 0, body, "place icon: %s, 32 x 32 px, Centered in the queue-trail bubble." % what)


# ================================================================ write everything
def main():
    emit("runway/type1.svg", runway_svg(1), "RUNWAY.TYPE_1", RW_W, RW_H, "places/runway_type1.png")
    emit("runway/type2.svg", runway_svg(2), "RUNWAY.TYPE_2", RW_W, RW_H, "places/runway_type2.png")
    emit("runway/remark.svg", runway_remark(), "RUNWAY.REMARK", RW_W, RW_H, "places/runway_remark.png")
    for n in range(1, 6):
        emit("runway/number_%d.svg" % n, runway_number(n), "RUNWAY.NUMBER_%d" % n, 64, 48,
             "places/runway_number_%d.png" % n)
    emit("runway/fog.svg", fog_svg(), "RUNWAY.FOG", 200, 128, "places/runway_fog.png")
    emit("runway/frozen.svg", frozen_svg(), "RUNWAY.FROZEN", RW_W, RW_H, "places/runway_frozen.png")
    for k in range(4):
        emit("runway/sand_%d.svg" % k, sand_svg(k), "RUNWAY.SAND.%d" % k, 144, 88, "places/runway_sand_%d.png" % k)
    emit("indicators/using_left.svg", chevron(-1), "INDICATORS.ARROWS.RUNWAY_USING_LEFT", 56, 56,
         "places/arrow_using_left.png")
    emit("indicators/using_right.svg", chevron(1), "INDICATORS.ARROWS.RUNWAY_USING_RIGHT", 56, 56,
         "places/arrow_using_right.png")
    emit("indicators/combo_left.svg", combo_arrow(-1), "INDICATORS.ARROWS.RUNWAY_COMBO_LEFT", 48, 40,
         "places/arrow_combo_left.png")
    emit("indicators/combo_right.svg", combo_arrow(1), "INDICATORS.ARROWS.RUNWAY_COMBO_RIGHT", 48, 40,
         "places/arrow_combo_right.png")
    for n in (2, 3, 4):
        emit("indicators/runway_x%d.svg" % n, combo_label(n, False), "INDICATORS.ARROWS.X%d" % n, 72, 48,
             "places/runway_x%d.png" % n)
    for n in (2, 3, 4):
        emit("indicators/gate_x%d.svg" % n, combo_label(n, True), "INDICATORS.X%d" % n, 88, 56,
             "places/gate_x%d.png" % n)
    gate_files()
    for i in range(5):
        emit("gate_letters/letter_%d.svg" % i, letter_svg(i), "GATES.LETTERS.%d" % i, 60, 60,
             "places/gate_letter_%d.png" % i)
    for k in range(4):
        emit("gate_arrows/loading_%d.svg" % k, gate_arrows(True, k), "GATES.ARROWS.LOADING.%d" % k, 40, 88,
             "places/gate_loading_%d.png" % k)
    for k in range(4):
        emit("gate_arrows/unloading_%d.svg" % k, gate_arrows(False, k), "GATES.ARROWS.UNLOADING.%d" % k, 40, 88,
             "places/gate_unloading_%d.png" % k)
    emit("indicators/unloading_icon.svg", indicator_icon(False), "INDICATORS.UNLOADING_ICON", 44, 44,
         "places/unloading_icon.png")
    emit("indicators/unloading_bar.svg", bar_piece(False), "INDICATORS.UNLOADING_BAR", 32, 14,
         "places/unloading_bar.png")
    emit("indicators/loading_icon.svg", indicator_icon(True), "INDICATORS.LOADING_ICON", 44, 44,
         "places/loading_icon.png")
    emit("indicators/loading_bar.svg", bar_piece(True), "INDICATORS.LOADING_BAR", 32, 14,
         "places/loading_bar.png")
    emit("flags/color.svg", flag_colour(), "INDICATORS.FLAGS.COLOR", FW, FH, "places/flag_color.png")
    for n in range(1, 9):
        emit("flags/number_%d.svg" % n, flag_number(n), "INDICATORS.FLAGS.NUMBERS.%d" % n, FW, FH,
             "places/flag_number_%d.png" % n)
    icons = [(icon_runway(n + 1), "runway %d" % (n + 1)) for n in range(5)]
    icons += [(icon_gate(i), "gate %s" % "ABCDE"[i]) for i in range(5)]
    icons += [(icon_gas(), "gas station"), (icon_hangar(), "hangar"), (icon_stop(), "stop spot"),
              (icon_wash(), "wash"), (icon_luggage(), "luggage"), (icon_paint(), "painting spot")]
    for k, (body, what) in enumerate(icons):
        emit("thought_icons/icon_%02d.svg" % k, icon_doc(body, what), "INDICATORS.THOUGHT_ICONS.%d" % k, IC, IC,
             "places/thought_icon_%d.png" % k)

    write_fragment()
    lines = ["# Place pictures, written by make_svgs.py.",
             "# RESOURCE_ID  SOURCE_SVG  WIDTH  HEIGHT  OUTPUT_PNG"]
    for rid, rel, w, h, png in MANIFEST:
        lines.append("%-40s %-34s %4d %4d  %s" % (rid, rel, w, h, png))
    with open(os.path.join(HERE, "render.txt"), "w") as fh:
        fh.write("\n".join(lines) + "\n")


# hot-spots in pixels for the pictures that are not Centered
HOTSPOTS = {
    "GATES.TYPE_1.FRONT": (GOX // 2, GOY // 2),
    "GATES.TYPE_1.COLOR": (GOX // 2, GOY // 2),
    "GATES.TYPE_1.REMARK": (GOX // 2, GOY // 2),
    "INDICATORS.FLAGS.COLOR": (FOX // 2, FOY // 2),
}
for _n in range(1, 9):
    HOTSPOTS["INDICATORS.FLAGS.NUMBERS.%d" % _n] = (FOX // 2, FOY // 2)


def write_fragment():
    """resources.xml fragment: one alpha atlas holding every place picture, nested
    namespaces for the dotted ids."""
    tree = {}
    for rid, rel, w, h, png in MANIFEST:
        parts = rid.split(".")
        node = tree
        for p in parts[:-1]:
            node = node.setdefault(p, {})
        node.setdefault(None, []).append((parts[-1], rid, png))

    def walk(node, depth):
        out = []
        pad = "  " * depth
        for name, rid, png in node.get(None, []):
            if rid in HOTSPOTS:
                x, y = HOTSPOTS[rid]
                where = 'X="%d" Y="%d"' % (x, y)
            else:
                where = 'Centered="true"'
            out.append('%s<Surface Name="%s" File="%s" %s/>' % (pad, name, png, where))
        for key in sorted(k for k in node if k is not None):
            out.append('%s<Namespace Name="%s">' % (pad, key))
            out.extend(walk(node[key], depth + 1))
            out.append("%s</Namespace>" % pad)
        return out

    lines = ['<!-- Place pictures (runways, blockers, gates, place indicators, queue flags, place icons).',
             '     Written by data/art/places/make_svgs.py; File paths are the render.txt outputs. -->',
             '<Atlas Width="1024" Height="1024" Filter="BILINEAR">']
    lines.extend(walk(tree, 1))
    lines.append("</Atlas>")
    # The atlas is the body of the PLACES group of the game's resources.xml.
    replace_group("PLACES", "\n".join(lines))


if __name__ == "__main__":
    main()
