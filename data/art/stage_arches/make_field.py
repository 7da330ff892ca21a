#!/usr/bin/env python3
"""Writes the SVG sources of stage 1's field (the desert airport under the sandstone arches).

    python3 data/art/stage_arches/make_field.py

Deterministic. The background's taxiways follow the airport's own taxi graph: the places and
waypoints are read from data/scripts/stage_01.as, the graph is rebuilt the way the game builds
it (field_graph.py), and every edge an airplane uses on a shortest way between two places is
paved and gets a yellow centre line. Move a place or a waypoint in the script and run this again.

Units: the background is drawn in screen pixels (800 x 600, ink 2 px); the scenery pictures
use 2 SVG units per pixel like the airplanes (ink 4 units on bodies, 3 on small parts).
"""

import math
import os

import field_graph

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.normpath(os.path.join(HERE, "..", "..", "scripts", "stage_01.as"))

INK = "#2d2a3e"
SHADOW = "#1c1a33"

# desert palette
SKY_TOP, SKY_MID, SKY_LOW = "#f49a6c", "#fbc38e", "#fee2b6"
HAZE, HAZE_EDGE = "#eaa993", "#dc9583"
ROCK_LIGHT, ROCK, ROCK_SHADE, ROCK_LINE = "#f2955c", "#dc6a3e", "#b24c2e", "#c45a35"
SAND, SAND_LOW, SAND_DARK, SAND_RIPPLE = "#f1c794", "#ebb985", "#e2a877", "#e3ae7c"
RED_SAND = "#e9ac80"
CONCRETE, CONCRETE_JOINT, CONCRETE_EDGE, CONCRETE_SHADE = "#ece2d2", "#ddd0bd", "#b59f88", "#d8c8b2"
ASPHALT, ASPHALT_EDGE = "#b4a699", "#96877b"
PAINT, PAINT_DARK = "#f5c531", "#c99a20"
SAGE, SAGE_DARK = "#b5b983", "#959a66"


def f(v):
    """Short number text."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def svg(width, height, units_w, units_h, body, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "<!-- %s -->\n%s\n</svg>\n" % (units_w, units_h, units_w, units_h, comment, body))


def blur(std, ident="soft"):
    return ('<filter id="%s" x="-30%%" y="-30%%" width="160%%" height="160%%">'
            '<feGaussianBlur stdDeviation="%s"/></filter>' % (ident, f(std)))


class Rand:
    """Small deterministic generator (LCG) for scattering sand details."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()


# --------------------------------------------------------------------------------------------
# background

def routes(graph, places):
    """Edges used by the shortest way between any two places."""
    used = set()
    for p in places:
        for q in places:
            if p is q:
                continue
            way = graph.route(p.node, q.node)
            if way is None:
                raise SystemExit("make_field: no way from %s to %s" % (p.name, q.name))
            for a, b in zip(way, way[1:]):
                used.add((min(a.index, b.index), max(a.index, b.index)))
    return sorted(used)


def mesa(points, fill, edge, width):
    d = "M " + " L ".join("%s,%s" % (f(x), f(y)) for x, y in points) + " Z"
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        d, fill, edge, f(width))


def rock_formation(ident, d, strata, clip_extra=""):
    """A red-rock shape: lit top, shaded lower part, strata lines, ink outline."""
    out = ['<clipPath id="%s"><path d="%s"/></clipPath>' % (ident, d),
           '<g clip-path="url(#%s)">' % ident,
           '<path d="%s" fill="%s"/>' % (d, ROCK_SHADE),
           '<path d="%s" fill="%s" transform="translate(-3,-6)"/>' % (d, ROCK),
           '<path d="%s" fill="%s" transform="translate(-2,-16)" opacity=".9"/>' % (d, ROCK_LIGHT)]
    for s in strata:
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>'
                   % (s, ROCK_LINE))
    out.append(clip_extra)
    out.append("</g>")
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (d, INK))
    return "\n".join(out)


def background(graph, places, used):
    out = []
    out.append("<defs>%s%s" % (blur(2.5), blur(1.2, "soft2")))
    out.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset=".55" stop-color="%s"/>'
               '<stop offset="1" stop-color="%s"/></linearGradient>' % (SKY_TOP, SKY_MID, SKY_LOW))
    out.append('<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
               % (SAND, SAND_LOW))
    out.append("</defs>")

    # sky and sun
    out.append('<rect width="800" height="130" fill="url(#sky)"/>')
    out.append('<circle cx="560" cy="58" r="40" fill="#fff4d6" opacity=".35"/>')
    out.append('<circle cx="560" cy="58" r="24" fill="#fff3cf"/>')

    # distant mesas in the haze
    out.append(mesa([(150, 112), (168, 84), (176, 76), (300, 74), (312, 86), (336, 112)], HAZE, HAZE_EDGE, 1.2))
    out.append(mesa([(380, 112), (404, 70), (412, 62), (452, 62), (460, 72), (478, 112)], HAZE, HAZE_EDGE, 1.2))
    out.append(mesa([(470, 112), (500, 86), (512, 80), (640, 80), (650, 90), (690, 112)], HAZE, HAZE_EDGE, 1.2))
    out.append(mesa([(250, 112), (262, 96), (352, 94), (366, 112)], "#e49c86", HAZE_EDGE, 1.2))

    # ground
    out.append('<path d="M 0,112 L 800,112 L 800,600 L 0,600 Z" fill="url(#ground)"/>')
    out.append('<path d="M 0,112 C 120,110 260,108 400,111 C 560,114 700,110 800,112 L 800,124 '
               'C 640,122 520,126 380,123 C 240,120 120,125 0,122 Z" fill="%s" opacity=".7"/>' % SAND_DARK)
    # near rocks: mesas along the horizon, a butte on the right, the big arch on the left
    out.append(rock_formation(
        "mesa1", "M 196,114 L 206,90 C 208,84 212,82 218,82 L 298,80 C 304,80 307,83 309,88 L 318,114 Z",
        ["M 200,100 C 240,97 280,98 316,100", "M 204,92 C 240,89 280,88 312,90"]))
    out.append(rock_formation(
        "mesa2", "M 420,114 L 432,86 C 434,80 438,78 444,78 L 520,76 C 527,76 530,80 532,86 L 548,114 Z",
        ["M 426,98 C 470,95 510,95 542,98", "M 430,88 C 470,85 505,84 534,87"]))
    out.append(rock_formation(
        "butte", "M 676,116 L 684,70 C 685,60 690,54 700,53 L 742,52 C 751,52 756,58 757,66 L 764,116 Z",
        ["M 680,96 C 705,93 735,93 762,96", "M 682,80 C 708,77 734,77 759,80", "M 684,66 C 710,64 732,64 757,66"]))
    out.append(rock_formation(
        "mesa3", "M 740,116 L 752,92 C 754,88 758,86 764,86 L 806,86 L 806,116 Z",
        ["M 746,104 C 770,101 790,101 806,102"]))
    # the big arch: two legs and a span with a window under it
    arch = ("M -8,150 C -6,118 -2,84 8,62 C 18,40 40,28 66,28 C 92,28 110,40 116,58 "
            "C 122,78 118,110 126,150 L 96,150 C 96,124 94,100 88,86 C 80,68 66,62 54,62 "
            "C 40,62 30,72 28,90 C 26,108 30,130 28,150 Z")
    out.append(rock_formation(
        "arch", arch,
        ["M -6,56 C 30,48 80,46 118,60", "M -6,74 C 6,72 16,72 26,74", "M 90,76 C 100,74 110,74 120,76",
         "M -6,104 C 6,102 16,102 24,104", "M 92,110 C 102,108 112,108 121,110"]))
    out.append('<path d="M 30,150 C 28,112 30,80 42,70 C 54,62 72,64 84,78" fill="none" stroke="%s" '
               'stroke-width="4" stroke-linecap="round" opacity=".45"/>' % ROCK_SHADE)

    # rock rubble at the feet of the formations
    for cx, cy, rx, ry in ((-2, 152, 34, 8), (108, 152, 22, 6), (258, 116, 70, 5), (486, 116, 72, 5),
                           (722, 118, 60, 6)):
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity=".55"/>'
                   % (f(cx), f(cy), f(rx), f(ry), ROCK_SHADE))
    # patches of red sand
    for cx, cy, rx, ry in ((80, 430, 90, 60), (720, 300, 70, 40), (700, 470, 110, 50), (420, 585, 160, 20),
                           (60, 250, 60, 30), (400, 392, 120, 14), (100, 560, 90, 30)):
        out.append('<g filter="url(#soft)"><ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity=".8"/></g>'
                   % (f(cx), f(cy), f(rx), f(ry), RED_SAND))

    # sand ripples, pebbles and dry shrubs, kept off the paved areas
    rnd = Rand(1107)
    paved = paved_boxes(places)
    for _ in range(150):
        x, y = rnd.uniform(0, 800), rnd.uniform(126, 598)
        w = rnd.uniform(10, 26)
        if any(x0 - 8 < x < x1 + 8 and y0 - 8 < y < y1 + 8 for x0, y0, x1, y1 in paved):
            continue
        out.append('<path d="M %s,%s q %s,-4 %s,0" fill="none" stroke="%s" stroke-width="1.4" '
                   'stroke-linecap="round" opacity=".8"/>' % (f(x), f(y), f(w / 2), f(w), SAND_RIPPLE))
    for _ in range(90):
        x, y = rnd.uniform(0, 800), rnd.uniform(126, 598)
        if any(x0 - 4 < x < x1 + 4 and y0 - 4 < y < y1 + 4 for x0, y0, x1, y1 in paved):
            continue
        r = rnd.uniform(1.2, 2.6)
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#c98e62"/>'
                   '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#f6dcb8"/>'
                   % (f(x), f(y), f(r), f(r * 0.7), f(x - r * 0.3), f(y - r * 0.3), f(r * 0.4), f(r * 0.25)))
    for x, y in ((30, 190), (250, 160), (560, 150), (780, 250), (24, 470), (180, 590), (600, 590),
                 (770, 420), (250, 382), (560, 388), (28, 300)):
        out.append(shrub(x, y))

    # taxiways: every used edge that does not lie along a runway (the runway picture covers
    # those), and a round pad at each runway end where the taxi loops turn
    gates = [p for p in places if p.kind == "gate"]
    runways = [p for p in places if p.kind == "runway"]

    def on_runway(a, b):
        return any(abs(a.x - r.x) <= 215 and abs(b.x - r.x) <= 215 and abs(a.y - r.y) <= 22
                   and abs(b.y - r.y) <= 22 for r in runways)

    edges = []
    for i, j in used:
        a, b = graph.nodes[i], graph.nodes[j]
        if not on_runway(a, b):
            edges.append("M %s,%s L %s,%s" % (f(a.x), f(a.y), f(b.x), f(b.y)))
    pads = " ".join("M %s,%s L %s,%s" % (f(r.x - 196), f(r.y), f(r.x - 188), f(r.y)) +
                    " M %s,%s L %s,%s" % (f(r.x + 188), f(r.y), f(r.x + 196), f(r.y)) for r in runways)
    taxi = " ".join(edges)
    for width, colour, extra in ((38, SAND_DARK, ' opacity=".35" transform="translate(2,3)"'),
                                 (32, ASPHALT_EDGE, ""), (28, ASPHALT, "")):
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" '
                   'stroke-linejoin="round"%s/>' % (taxi, colour, width, extra))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round"%s/>'
                   % (pads, colour, width + 34, extra))

    # the apron in front of the gates
    x0 = min(g.x for g in gates) - 96
    x1 = max(g.x for g in gates) + 96
    y0 = min(g.y for g in gates) - 22
    y1 = max(g.y for g in gates) + 122
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="16" fill="%s" opacity=".5" transform="translate(2,4)"/>'
               % (f(x0), f(y0), f(x1 - x0), f(y1 - y0), SAND_DARK))
    out.append('<clipPath id="apron"><rect x="%s" y="%s" width="%s" height="%s" rx="16"/></clipPath>'
               % (f(x0), f(y0), f(x1 - x0), f(y1 - y0)))
    out.append('<g clip-path="url(#apron)">')
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
               % (f(x0), f(y0), f(x1 - x0), f(y1 - y0), CONCRETE_SHADE))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
               % (f(x0), f(y0), f(x1 - x0), f(y1 - y0 - 5), CONCRETE))
    joints = []
    x = x0 + 40
    while x < x1:
        joints.append("M %s,%s L %s,%s" % (f(x), f(y0), f(x), f(y1)))
        x += 40
    y = y0 + 36
    while y < y1 - 8:
        joints.append("M %s,%s L %s,%s" % (f(x0), f(y), f(x1), f(y)))
        y += 36
    out.append('<path d="%s" stroke="%s" stroke-width="1.2" fill="none"/>' % (" ".join(joints), CONCRETE_JOINT))
    out.append("</g>")
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="16" fill="none" stroke="%s" stroke-width="2"/>'
               % (f(x0), f(y0), f(x1 - x0), f(y1 - y0), CONCRETE_EDGE))

    # painted lines: centre lines of the taxiways off the apron; on the apron a lead-in line
    # straight to each gate's parking point and a dashed stand box around it
    out.append('<mask id="offapron" maskUnits="userSpaceOnUse" x="0" y="0" width="800" height="600">'
               '<rect width="800" height="600" fill="white"/>'
               '<rect x="%s" y="%s" width="%s" height="%s" rx="16" fill="black"/></mask>'
               % (f(x0 + 1), f(y0 + 1), f(x1 - x0 - 2), f(y1 - y0 - 2)))
    leads = " ".join("M %s,%s L %s,%s" % (f(g.x), f(y1), f(g.x), f(g.y + 50)) for g in gates)
    for width, colour in ((3.6, PAINT_DARK), (2, PAINT)):
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                   'stroke-linejoin="round" mask="url(#offapron)"/>' % (taxi, colour, f(width)))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                   % (leads, colour, f(width)))
    for g in gates:
        nx, ny = g.x, g.y + 50
        out.append('<rect x="%s" y="%s" width="92" height="54" rx="8" fill="none" stroke="%s" stroke-width="2" '
                   'stroke-dasharray="8 5" opacity=".8"/>' % (f(nx - 46), f(ny - 44), PAINT_DARK))
        out.append('<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                   % (f(nx - 14), f(ny + 12), f(nx + 14), f(ny + 12), "#ffffff"))
    return "\n".join(out)


def paved_boxes(places):
    boxes = []
    gates = [p for p in places if p.kind == "gate"]
    boxes.append((min(g.x for g in gates) - 96, min(g.y for g in gates) - 22,
                  max(g.x for g in gates) + 96, max(g.y for g in gates) + 170))
    for p in places:
        if p.kind == "runway":
            boxes.append((p.x - 230, p.y - 40, p.x + 230, p.y + 40))
    boxes.append((160, 300, 640, 560))
    return boxes


def shrub(x, y):
    """A dry desert shrub: a few sage tufts, 14-18 px wide."""
    out = ['<ellipse cx="%s" cy="%s" rx="9" ry="2.5" fill="%s" opacity=".25"/>' % (f(x + 2), f(y + 1), SHADOW)]
    for dx, dy, r in ((-5, -3, 4.2), (4, -4, 4.6), (0, -7, 4.4)):
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1"/>'
                   % (f(x + dx), f(y + dy), f(r), SAGE, SAGE_DARK))
    out.append('<circle cx="%s" cy="%s" r="1.6" fill="#d9dcae"/>' % (f(x - 1), f(y - 9)))
    return "\n".join(out)


# --------------------------------------------------------------------------------------------
# scenery pictures (2 units per pixel)

def ground_shadow(cx, cy, rx, ry, opacity=0.25):
    return ('<g filter="url(#soft)"><ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s"/></g>'
            % (f(cx), f(cy), f(rx), f(ry), SHADOW, f(opacity)))


def shaded(ident, d, dark, mid, light, extra=""):
    """Fill a shape with a crisp darker lower edge and a lit top, then ink it."""
    return ('<clipPath id="%s"><path d="%s"/></clipPath>'
            '<g clip-path="url(#%s)"><path d="%s" fill="%s"/>'
            '<path d="%s" fill="%s" transform="translate(-4,-8)"/>'
            '<path d="%s" fill="%s" transform="translate(-6,-22)" opacity=".85"/>%s</g>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (ident, d, ident, d, dark, d, mid, d, light, extra, d, INK))


def tower():
    body = ["<defs>%s</defs>" % blur(3), ground_shadow(76, 290, 52, 8)]
    # foot building
    body.append(shaded("foot", "M 18,246 C 18,242 21,240 25,240 L 103,240 C 107,240 110,242 110,246 L 110,292 L 18,292 Z",
                       "#d49a68", "#efc497", "#f8dcb4"))
    body.append('<rect x="52" y="258" width="24" height="34" rx="5" fill="#8b5a3c" stroke="%s" stroke-width="3"/>' % INK)
    body.append('<rect x="28" y="254" width="16" height="14" rx="3" fill="#79c6ea" stroke="%s" stroke-width="3"/>' % INK)
    body.append('<rect x="84" y="254" width="16" height="14" rx="3" fill="#79c6ea" stroke="%s" stroke-width="3"/>' % INK)
    # shaft with terracotta bands
    shaft = "M 44,242 L 50,112 L 78,112 L 84,242 Z"
    bands = ('<path d="M 40,206 L 90,206 L 90,218 L 40,218 Z" fill="#d6563a"/>'
             '<path d="M 40,150 L 90,150 L 90,160 L 40,160 Z" fill="#d6563a"/>'
             '<path d="M 70,112 L 78,112 L 84,242 L 74,242 Z" fill="#000" opacity=".12"/>')
    body.append(shaded("shaft", shaft, "#d9a06c", "#eeb985", "#f6cf9f", bands))
    # balcony, cab and roof
    body.append(shaded("balcony", "M 22,102 L 106,102 C 109,102 110,104 110,106 L 110,112 C 110,114 109,116 106,116 "
                       "L 22,116 C 19,116 18,114 18,112 L 18,106 C 18,104 19,102 22,102 Z",
                       "#d8c7ae", "#f4e8d6", "#fff8ec"))
    cab = "M 24,62 L 104,62 L 96,102 L 32,102 Z"
    glass = ('<path d="M 24,62 L 104,62 L 96,102 L 32,102 Z" fill="#6fbfe6"/>'
             '<path d="M 30,66 L 58,66 L 44,98 L 36,98 Z" fill="#bfe9fb" opacity=".8"/>'
             '<path d="M 64,66 L 70,66 L 60,98 L 56,98 Z" fill="#bfe9fb" opacity=".7"/>'
             '<path d="M 52,62 L 54,102 M 76,62 L 74,102" stroke="%s" stroke-width="3"/>' % INK)
    body.append('<clipPath id="cab"><path d="%s"/></clipPath><g clip-path="url(#cab)">%s</g>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (cab, glass, cab, INK))
    body.append(shaded("roof", "M 20,48 C 20,44 23,42 28,42 L 100,42 C 105,42 108,44 108,48 L 110,58 C 110,62 107,64 103,64 "
                       "L 25,64 C 21,64 18,62 18,58 Z", "#b23f2a", "#d6563a", "#ec7a52"))
    # antenna with its red light
    body.append('<path d="M 64,42 L 64,18" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK)
    body.append('<path d="M 56,30 L 72,30" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK)
    body.append('<circle cx="64" cy="14" r="9" fill="#ff6a50" opacity=".35"/>'
                '<circle cx="64" cy="14" r="5.5" fill="#ff4d3d" stroke="%s" stroke-width="3"/>'
                '<circle cx="62.5" cy="12.5" r="1.6" fill="#fff"/>' % INK)
    return svg(64, 150, 128, 300, "\n".join(body),
               "Control tower beside the gates: sandstone foot and shaft, glass cab, terracotta roof. "
               "Hot-spot at the middle of its foot (32, 146).")


def rocks():
    body = ["<defs>%s</defs>" % blur(3), ground_shadow(86, 78, 72, 9)]
    shapes = [
        ("r1", "M 14,80 C 8,64 14,42 34,36 C 52,30 70,38 76,54 C 80,66 78,76 72,80 Z"),
        ("r2", "M 60,80 C 56,56 70,22 100,18 C 126,16 144,34 146,56 C 148,68 146,76 140,80 Z"),
        ("r3", "M 126,80 C 124,68 132,58 144,58 C 154,58 160,66 158,80 Z"),
    ]
    for ident, d in shapes:
        strata = ('<path d="M 0,60 C 50,56 100,56 160,60 M 0,46 C 50,42 100,42 160,46" fill="none" '
                  'stroke="%s" stroke-width="3"/>' % ROCK_LINE)
        body.append(shaded(ident, d, ROCK_SHADE, ROCK, ROCK_LIGHT, strata))
    return svg(80, 44, 160, 88, "\n".join(body),
               "Red boulders on the sand. Hot-spot at the middle of their base (40, 40).")


def cactus(big):
    if big:
        w, h = 88, 140
        trunk = "M 44,132 L 44,22"
        arms = ["M 44,92 L 26,92 C 20,92 18,88 18,82 L 18,52", "M 44,74 L 64,74 C 70,74 72,70 72,64 L 72,36"]
        flower = (44, 18)
        comment = "Tall saguaro cactus with two arms and a pink flower. Hot-spot at its foot (22, 66)."
        hot = (44, 132)
        thick = 22
    else:
        w, h = 60, 88
        trunk = "M 30,80 L 30,34"
        arms = ["M 30,62 L 16,62 C 12,62 11,59 11,55 L 11,44", "M 30,54 L 44,54 C 48,54 49,51 49,47 L 49,38"]
        flower = (30, 30)
        comment = "Small cactus with two stubby arms. Hot-spot at its foot (15, 41)."
        hot = (30, 80)
        thick = 16
    paths = [trunk] + arms
    body = ["<defs>%s</defs>" % blur(2.5), ground_shadow(hot[0] + 8, hot[1] + 1, thick * 1.3, 5)]
    d = " ".join(paths)
    body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % (d, INK, thick + 8))
    body.append('<path d="%s" fill="none" stroke="#3e8a47" stroke-width="%d" stroke-linecap="round" '
                'stroke-linejoin="round"/>' % (d, thick))
    body.append('<path d="%s" fill="none" stroke="#5fae5a" stroke-width="%d" stroke-linecap="round" '
                'stroke-linejoin="round" transform="translate(-2,-1)"/>' % (d, thick - 6))
    body.append('<path d="%s" fill="none" stroke="#8dd07e" stroke-width="2.5" stroke-linecap="round" '
                'stroke-linejoin="round" transform="translate(-4,0)"/>' % d)
    # spines
    spines = []
    x0, y0 = hot[0], hot[1]
    for i in range(int((hot[1] - flower[1]) / 14)):
        y = y0 - 10 - 14 * i
        spines.append("M %s,%s l -5,-2 M %s,%s l 5,-2" % (f(x0 - thick / 2 + 1), f(y), f(x0 + thick / 2 - 1), f(y - 6)))
    body.append('<path d="%s" stroke="#fff6d8" stroke-width="1.8" stroke-linecap="round"/>' % " ".join(spines))
    fx, fy = flower
    body.append('<g stroke="%s" stroke-width="3">' % INK
                + "".join('<circle cx="%s" cy="%s" r="4.5" fill="#ff7fb0"/>'
                          % (f(fx + 5 * math.cos(a)), f(fy + 4 * math.sin(a)))
                          for a in (0.3, 2.4, 4.5)) + "</g>")
    body.append('<circle cx="%s" cy="%s" r="3" fill="#ffd84a"/>' % (f(fx), f(fy)))
    return svg(w // 2, h // 2, w, h, "\n".join(body), comment)


def windsock():
    body = ["<defs>%s</defs>" % blur(2.5), ground_shadow(40, 122, 24, 4)]
    body.append('<path d="M 30,122 L 30,18" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % INK)
    body.append('<path d="M 30,120 L 30,20" stroke="#d9dce6" stroke-width="4" stroke-linecap="round"/>')
    body.append('<rect x="18" y="114" width="24" height="10" rx="3" fill="#c9b9a4" stroke="%s" stroke-width="3"/>' % INK)
    sock = "M 32,16 L 104,30 L 104,44 L 32,52 Z"
    stripes = ('<path d="M 32,10 L 52,10 L 52,60 L 32,60 Z" fill="#ff7a3a"/>'
               '<path d="M 70,10 L 88,10 L 88,60 L 70,60 Z" fill="#ff7a3a"/>'
               '<path d="M 32,44 L 110,36 L 110,60 L 32,60 Z" fill="#000" opacity=".13"/>')
    body.append('<clipPath id="sock"><path d="%s"/></clipPath><g clip-path="url(#sock)">'
                '<path d="%s" fill="#fff6ea"/>%s</g>'
                '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                % (sock, sock, stripes, sock, INK))
    body.append('<circle cx="30" cy="16" r="5" fill="#ffd84a" stroke="%s" stroke-width="3"/>' % INK)
    return svg(56, 64, 112, 128, "\n".join(body),
               "Windsock on a pole, orange and white, blowing to the right. Hot-spot at the pole's foot (15, 61).")


def arch():
    body = ["<defs>%s</defs>" % blur(3)]
    body.append(ground_shadow(52, 160, 44, 7))
    body.append(ground_shadow(214, 160, 44, 7))
    d = ("M 10,160 C 8,120 12,70 40,46 C 70,20 190,18 222,44 C 250,68 254,120 252,160 L 200,160 "
         "C 200,128 194,96 172,86 C 150,76 112,76 90,86 C 68,96 62,128 62,160 Z")
    strata = ('<path d="M 0,64 C 60,40 200,38 262,64 M 0,108 C 20,104 50,104 64,108 M 198,108 C 214,104 244,104 262,108 '
              'M 0,136 C 20,132 50,132 64,136 M 198,136 C 214,132 244,132 262,136" fill="none" stroke="%s" '
              'stroke-width="3"/>' % ROCK_LINE)
    inner = ('<path d="M 62,160 C 62,128 68,96 90,86 C 112,76 150,76 172,86" fill="none" stroke="%s" '
             'stroke-width="10" opacity=".5"/>' % ROCK_SHADE)
    body.append(shaded("arch", d, ROCK_SHADE, ROCK, ROCK_LIGHT, strata + inner))
    return svg(130, 84, 260, 168, "\n".join(body),
               "Small sandstone arch on the ground. Hot-spot at the middle of its base (65, 80).")


def tumbleweed():
    body = ["<defs>%s</defs>" % blur(2), ground_shadow(34, 46, 22, 4, 0.2)]
    body.append('<circle cx="30" cy="26" r="20" fill="#e0c08c" stroke="%s" stroke-width="3"/>' % INK)
    scribble = ("M 14,26 C 20,12 38,10 44,22 C 48,32 36,42 24,38 C 14,34 18,20 30,18 C 40,16 44,30 34,34 "
                "M 18,16 C 28,26 36,30 46,30 M 22,42 C 26,30 30,22 40,12")
    body.append('<path d="%s" fill="none" stroke="#9a7448" stroke-width="2.5" stroke-linecap="round"/>' % scribble)
    body.append('<path d="M 16,22 C 20,14 28,10 36,10" fill="none" stroke="#fff3d6" stroke-width="2" stroke-linecap="round"/>')
    return svg(30, 26, 60, 52, "\n".join(body), "Tumbleweed lying on the sand. Hot-spot at its foot (15, 22).")


def main():
    calls = field_graph.read_script(SCRIPT)
    graph, places = field_graph.build(calls)
    used = routes(graph, places)
    files = {
        "back.svg": svg(800, 600, 800, 600, background(graph, places, used),
                        "Stage 1 field, 800 x 600, opaque: sky and red-rock arches at the top, desert ground, "
                        "the apron in front of the gates and the taxiways to the runway ends. The runways and "
                        "gates are drawn by the game over it. Generated by make_field.py from stage_01.as."),
        "tower.svg": tower(),
        "rocks.svg": rocks(),
        "cactus_big.svg": cactus(True),
        "cactus_small.svg": cactus(False),
        "windsock.svg": windsock(),
        "arch.svg": arch(),
        "tumbleweed.svg": tumbleweed(),
    }
    for name, text in files.items():
        with open(os.path.join(HERE, name), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
