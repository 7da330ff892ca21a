#!/usr/bin/env python3
"""Writes the airplane art sources: every SVG layer under type1..type4/ and shared/,
plus render.txt (render manifest), anchors.txt (face/gear/propeller anchors) and
aliases.txt. The SVGs are the committed sources the data build renders; this script
is only the drawing aid that keeps the layers of a type on one geometry. Edit the
geometry here and run it again (python3 make_svgs.py); the output is deterministic.

Authoring scale: 2 SVG units = 1 screen pixel (every SVG is rendered at half its
viewBox size). Ink outline 4 units (2 px) on bodies, 3 units on small parts.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- palette
INK = "#2d2a3e"
BODY_LIGHT = "#fdfcf7"      # neutral paint (not tinted)
BODY_SHADE = "#d3d6e4"
GREY_LIGHT = "#f3f3f3"      # colour layer: R=G=B only
GREY_SHADE = "#b3b3b3"
WHITE = "#ffffff"
GLASS_LIGHT = "#9fdcf6"
GLASS_SHADE = "#5fb0df"
METAL_LIGHT = "#c9cdd8"
METAL_SHADE = "#9ea3b5"
TYRE = "#3c3a4f"
TYRE_HI = "#6b6985"
CHEEK = "#ff7c9c"
SHADOW_INK = "#1c1a33"
OUT_W = 4                    # body outline (units)
SMALL_W = 3                  # small parts


def fmt(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def svg_doc(w, h, body, comment, defs=""):
    d = "<defs>\n%s</defs>\n" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n<!-- %s -->\n%s%s</svg>\n'
            % (w, h, w, h, comment, d, body))


FILES = {}       # relative path -> text
RENDER = []      # (id, svg, w, h, out)
ALIASES = []     # (alias id, id)


def emit(path, text, rid=None, out=None, size=None):
    FILES[path] = text
    if rid:
        RENDER.append((rid, path, size[0], size[1], out))


SOFT = '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="1.6"/></filter>\n'
SMUDGE = '<filter id="smudge" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation=".8"/></filter>\n'


# ================================================================ airplane types
# A part: name, d (path), kind: 'neutral' | 'livery' | 'glass' | 'metal';
# shift: offset of the light fill over the shade fill (crisp shade along the lower edge);
# hl: highlight strokes; inlays: livery shapes clipped inside a neutral part
# (no outline); decor: extra SVG drawn over the part's fill, under its outline;
# casts: soft shadows (target part, dx, dy) this part throws on earlier parts.

def P(name, d, kind, shift=(1, -6), hl=(), inlays=(), decor="", casts=(), outline=OUT_W):
    return dict(name=name, d=d, kind=kind, shift=shift, hl=list(hl), inlays=list(inlays),
                decor=decor, casts=list(casts), outline=outline)


def window(x, y, w=10, h=13):
    r = min(w, h) / 2
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="2.5"/>'
            '<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="2" stroke-linecap="round"/>\n'
            % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(r), GLASS_LIGHT, INK,
               fmt(x + w * 0.35), fmt(y + h * 0.3), fmt(x + w * 0.35), fmt(y + h * 0.5), WHITE))


def windows(x0, y, n, step, w=10, h=13):
    return "".join(window(x0 + i * step, y, w, h) for i in range(n))


def door(x, y, w, h):
    d = ("M %s,%s C %s,%s %s,%s %s,%s L %s,%s C %s,%s %s,%s %s,%s L %s,%s C %s,%s %s,%s %s,%s "
         "L %s,%s C %s,%s %s,%s %s,%s Z") % tuple(fmt(v) for v in (
             x, y + 4, x, y + 1, x + 1, y, x + 4, y, x + w - 4, y, x + w - 1, y, x + w, y + 1, x + w, y + 4,
             x + w, y + h - 4, x + w, y + h - 1, x + w - 1, y + h, x + w - 4, y + h,
             x + 4, y + h, x + 1, y + h, x, y + h - 1, x, y + h - 4))
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.5" transform="translate(1,-2)" opacity=".9"/>'
            '<circle cx="%s" cy="%s" r="1.4" fill="%s"/>\n'
            % (d, "#eeeee8", INK, d, WHITE, fmt(x + w - 3), fmt(y + h * 0.55), INK))


def intake(cx, cy, rx, ry):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="3"/>'
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#4a4862"/>'
            '<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>\n'
            % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), METAL_LIGHT, INK,
               fmt(cx - 0.6), fmt(cy), fmt(rx * 0.45), fmt(ry * 0.62),
               fmt(cx - 0.6), fmt(cy - ry * 0.45), fmt(cx - 0.6), fmt(cy + ry * 0.45), "#7d7a99"))


TYPES = []

# ---- type 1: small propeller plane ("Puddle"), canvas 176x120, ground y 114
TYPES.append(dict(
    n=1, W=176, H=120, ground=114,
    desc="small propeller plane: egg-shaped trainer with a bubble canopy and a nose propeller",
    parts=[
        P("fin", "M 120,48 C 128,38 133,24 137,15 C 140,9 152,8 156,12 C 160,16 162,34 159,56 Z", "livery",
          shift=(2, -5), hl=["M 139,20 C 141,15 146,13 151,13"]),
        P("canopy", "M 66,36 C 70,18 82,10 96,10 C 110,10 120,19 124,40 Z", "glass", shift=(2, -4),
          hl=["M 77,27 C 80,21 86,17 92,16", "M 100,15 L 105,16"],
          decor='<path d="M 97,11 L 95,34" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK),
        P("fus", "M 18,68 C 18,42 33,28 58,28 C 86,28 113,37 139,45 C 153,49 160,53 160,58 C 160,63 154,66 143,67 "
                 "C 118,70 92,93 60,94 C 33,95 18,88 18,68 Z", "neutral", shift=(1, -7),
          hl=["M 32,41 C 40,34 50,31 60,31", "M 112,40 L 130,44"],
          inlays=[("stripe", "M 96,62 C 116,55 136,49 166,46 L 166,58 C 140,60 120,63 102,70 C 94,73 90,65 96,62 Z", (0, -4))],
          decor=('<path d="M 128,52 C 134,51 142,50 146,50" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round" opacity=".5"/>' % INK)),
        P("stab", "M 126,62 C 126,58 131,56 138,56 L 164,56 C 170,56 172,59 172,61 C 172,64 169,66 164,66 L 138,67 C 131,67 126,66 126,62 Z",
          "livery", shift=(0, -3), casts=[("fus", 1, 3)]),
        P("wing", "M 78,80 C 78,74 85,72 94,72 L 128,73 C 137,73 142,77 142,81 C 142,86 137,88 128,88 L 94,90 C 85,90 78,87 78,80 Z",
          "livery", shift=(0, -5), hl=["M 88,77 C 92,75 98,75 104,75"], casts=[("fus", 1, 4)]),
        P("spinner", "M 22,51 C 12,51 5,58 5,66 C 5,73 12,81 22,81 C 25,74 25,58 22,51 Z", "livery",
          shift=(1, -5), hl=["M 9,62 C 11,58 14,56 18,55"]),
    ],
    eyes=dict(l=(36, 60, 9.5, 12.5), r=(59, 59, 11, 14), cheeks=((27, 79, 4.5, 3), (69, 76, 5.5, 3.5))),
    mouth=(48, 82), brows_back=((36, 30), (60, 26)),
    gear=[dict(top=(46, 84), wheel=(46, 104), r=9, bogie=[0], w=8),
          dict(top=(114, 84), wheel=(114, 102), r=11, bogie=[0], w=9.5)],
    floats=dict(x0=24, x1=140, top=98, struts=[(48, 86), (112, 86)]),
    props={0: [(0, 22, 66, 0, False)], 1: [(0, 22, 66, 0, False)], 2: [(0, 22, 66, 1, True)]},
    dirt=[(40, 88, 10, 3.5), (60, 90, 8, 3), (130, 50, 6, 2.5), (110, 84, 8, 3), (150, 30, 4, 4), (88, 44, 5, 2)],
    specks=[(48, 80, 1.6), (56, 83, 1.2), (70, 86, 1.5), (146, 20, 1.3), (120, 78, 1.4)],
))

# ---- type 2: regional turboprop ("Hopper"), canvas 232x140, ground y 132
TYPES.append(dict(
    n=2, W=232, H=144, ground=136,
    desc="regional propeller plane: long body, thin high wing with engine pods and a T-tail",
    parts=[
        P("fin", "M 182,52 C 190,42 197,30 200,22 C 202,17 212,16 216,19 C 220,23 221,36 220,62 Z", "livery",
          shift=(2, -5), hl=["M 203,25 C 205,21 208,20 212,20"]),
        P("stab", "M 186,19 C 186,15 191,13 198,13 L 218,13 C 223,13 225,16 225,18 C 225,21 223,23 218,23 L 198,23 C 191,23 186,22 186,19 Z",
          "livery", shift=(0, -3)),
        P("fus", "M 16,80 C 16,55 30,42 58,42 L 176,45 C 196,45 212,50 218,56 C 222,60 220,66 214,68 "
                 "C 196,74 180,98 160,107 C 152,110 144,112 134,112 L 58,112 C 30,112 16,102 16,80 Z", "neutral",
          shift=(1, -8), hl=["M 30,56 C 38,48 48,46 58,46", "M 182,50 L 200,53"],
          inlays=[("stripe", "M 86,98 C 130,98 180,90 222,64 L 222,75 C 182,100 132,108 90,108 C 82,108 80,98 86,98 Z", (0, -4))],
          decor=windows(100, 73, 6, 14, 9, 12) + door(186, 60, 11, 24)),
        P("wing", "M 108,43 C 108,38 115,36 124,36 L 172,37 C 180,37 184,40 184,43 C 184,46 180,48 172,48 L 124,49 C 115,49 108,47 108,43 Z",
          "livery", shift=(0, -3), hl=["M 118,39 C 126,38.5 136,38.5 146,39"], casts=[("fus", 1, 4)]),
        P("nac", "M 112,46 L 144,46 C 158,46 168,51 172,56 C 168,60 158,66 144,66 L 112,66 C 105,66 100,62 100,56 C 100,50 105,46 112,46 Z",
          "livery", shift=(0, -5), hl=["M 112,50.5 L 138,50.5"], casts=[("fus", 2, 4)]),
        P("spin", "M 104,47.5 C 96,47.5 91,51.5 91,56 C 91,60.5 96,64.5 104,64.5 C 106,60.5 106,51.5 104,47.5 Z", "metal",
          shift=(1, -3), outline=SMALL_W),
    ],
    eyes=dict(l=(36, 74, 10.5, 13.5), r=(60, 73, 12, 15), cheeks=((26, 94, 4.5, 3), (71, 92, 6, 3.5))),
    mouth=(48, 98), brows_back=((34, 43), (60, 40)),
    gear=[dict(top=(42, 106), wheel=(42, 128), r=8, bogie=[0], w=8),
          dict(top=(150, 104), wheel=(150, 125), r=11, bogie=[0], w=10)],
    floats=dict(x0=22, x1=184, top=120, struts=[(56, 110), (150, 106)]),
    props={0: [(0, 104, 56, 2, False)], 1: [(0, 104, 56, 2, False)], 2: [(0, 104, 56, 3, True)]},
    dirt=[(40, 107, 11, 3.5), (70, 110, 9, 3), (130, 108, 10, 3), (176, 58, 8, 3), (206, 34, 5, 4), (150, 62, 8, 3)],
    specks=[(52, 103, 1.6), (62, 105, 1.3), (120, 102, 1.5), (196, 64, 1.4), (116, 40, 1.3)],
))

# ---- type 3: chubby airliner ("Dumpling"), canvas 248x160, ground y 150
TYPES.append(dict(
    n=3, W=248, H=160, ground=150,
    desc="chubby airliner: short bean-shaped jet with a big round engine under a low wing",
    parts=[
        P("fin", "M 156,50 C 170,40 182,28 188,18 C 193,11 206,11 210,16 C 214,22 216,42 216,64 Z", "livery",
          shift=(2, -5), hl=["M 191,21 C 195,16 201,15 206,16"]),
        P("fus", "M 14,86 C 14,54 38,34 78,34 C 118,34 150,38 178,44 C 200,48 218,54 226,62 C 231,67 228,74 220,76 "
                 "C 204,80 190,100 170,112 C 158,119 144,122 128,122 L 80,122 C 40,122 14,112 14,86 Z", "neutral",
          shift=(1, -9), hl=["M 28,60 C 38,47 52,41 68,39", "M 110,39 L 150,41"],
          inlays=[("stripe", "M 96,80 C 140,84 186,74 234,54 L 234,66 C 190,88 144,98 100,94 C 90,93 88,80 96,80 Z", (0, -4)),
                  ("tail", "M 182,42 L 236,50 L 236,82 L 208,82 C 204,66 194,52 182,42 Z", (0, -4))],
          decor=(''.join('<circle cx="%d" cy="62" r="6" fill="%s" stroke="%s" stroke-width="2.5"/><path d="M %d,59 L %d,61" stroke="#fff" stroke-width="2" stroke-linecap="round"/>\n'
                         % (x, GLASS_LIGHT, INK, x - 2, x - 2) for x in (108, 124, 140, 156)) + door(172, 52, 11, 26))),
        P("stab", "M 184,79 C 184,74 190,72 196,72 L 226,71 C 232,71 234,74 234,77 C 234,80 232,82 226,82 L 196,83 C 190,83 184,82 184,79 Z",
          "livery", shift=(0, -3), casts=[("fus", 1, 3)]),
        P("wing", "M 92,102 C 92,97 98,95 106,95 L 152,97 C 162,97 170,103 176,111 C 179,116 176,120 170,119 L 104,111 C 96,110 92,107 92,102 Z",
          "livery", shift=(0, -4), hl=["M 102,99 C 110,98 120,98 130,99"], casts=[("fus", 1, 4)]),
        P("engine", "M 98,103 L 132,104 C 143,104 151,112 151,121 C 151,130 143,138 132,138 L 98,139 C 88,139 81,131 81,121 C 81,111 88,103 98,103 Z",
          "livery", shift=(1, -7), hl=["M 100,108 L 130,109"], casts=[("wing", 2, 3), ("fus", 2, 3)]),
        P("intake", "M 0,0 Z", "decor", decor=intake(84, 121, 7, 15)),
    ],
    eyes=dict(l=(40, 74, 11.5, 15), r=(68, 73, 13, 16.5), cheeks=((28, 99, 5, 3.5), (80, 97, 6.5, 4))),
    mouth=(54, 102), brows_back=((40, 40), (68, 33)),
    gear=[dict(top=(52, 112), wheel=(52, 140), r=9, bogie=[0], w=8.5),
          dict(top=(166, 108), wheel=(166, 139), r=10, bogie=[-12, 12], w=10)],
    floats=dict(x0=20, x1=200, top=132, struts=[(56, 118), (166, 112)]),
    props={},
    dirt=[(46, 116, 12, 4), (76, 119, 9, 3), (150, 116, 9, 3), (150, 44, 10, 3), (200, 26, 5, 4), (190, 96, 7, 4), (116, 132, 9, 3)],
    specks=[(58, 110, 1.8), (68, 113, 1.3), (80, 111, 1.5), (200, 90, 1.5), (170, 108, 1.4)],
))

# ---- type 4: jumbo ("Whaley"), canvas 312x192, ground y 186
TYPES.append(dict(
    n=4, W=312, H=188, ground=178,
    desc="jumbo: big four-engine airliner with an upper-deck hump over its nose",
    parts=[
        P("fin", "M 226,60 C 244,46 256,32 264,20 C 269,14 282,14 286,19 C 290,26 292,46 290,74 Z", "livery",
          shift=(2, -5), hl=["M 267,24 C 271,19 277,18 282,19"]),
        P("fus", "M 14,112 C 14,78 30,54 62,42 C 84,33 112,31 140,35 C 162,38 172,50 192,55 L 246,58 "
                 "C 268,59 284,64 292,72 C 297,77 294,83 286,85 C 264,90 246,120 220,134 C 208,141 192,144 174,144 "
                 "L 80,144 C 40,144 14,134 14,112 Z", "neutral",
          shift=(1, -9), hl=["M 28,80 C 38,62 52,50 70,44", "M 112,36 L 138,38", "M 200,58 L 240,60"],
          inlays=[("stripe", "M 120,98 C 172,98 232,92 300,72 L 300,84 C 232,106 172,111 124,111 C 114,111 112,98 120,98 Z", (0, -4)),
                  ("hump", "M 110,50 C 126,45 146,44 164,50 L 176,60 C 150,57 128,60 114,63 C 104,65 102,53 110,50 Z", (0, -3))],
          decor=(windows(116, 38, 4, 13, 8, 10) + windows(134, 76, 9, 15, 9, 12) + door(110, 68, 15, 36) + door(268, 70, 11, 24))),
        P("stab", "M 250,97 C 250,92 256,90 263,90 L 296,89 C 302,89 304,92 304,95 C 304,98 302,100 296,100 L 263,101 C 256,101 250,100 250,97 Z",
          "livery", shift=(0, -3), casts=[("fus", 1, 3)]),
        P("engb", "M 190,124 L 222,125 C 229,125 233,130 233,135 C 233,140 229,145 222,145 L 190,146 C 184,146 180,141 180,135 C 180,129 184,124 190,124 Z",
          "livery", shift=(1, -4), casts=[("fus", 2, 3)]),
        P("intb", "M 0,0 Z", "decor", decor=intake(182, 135, 5, 10)),
        P("wing", "M 122,124 C 122,118 130,116 140,116 L 206,118 C 218,118 228,126 234,134 C 237,139 234,143 228,142 L 136,134 C 127,133 122,130 122,124 Z",
          "livery", shift=(0, -4), hl=["M 132,121 C 142,120 154,120 166,121"], casts=[("fus", 1, 4)]),
        P("enga", "M 128,130 L 170,131 C 180,131 186,138 186,145 C 186,152 180,159 170,159 L 128,160 C 120,160 115,153 115,145 C 115,137 120,130 128,130 Z",
          "livery", shift=(1, -6), hl=["M 134,135 L 166,136"], casts=[("wing", 2, 3), ("fus", 2, 3)]),
        P("inta", "M 0,0 Z", "decor", decor=intake(118, 145, 6.5, 13.5)),
    ],
    eyes=dict(l=(46, 90, 15, 19.5), r=(83, 88, 17, 21.5), cheeks=((31, 120, 6.5, 4.5), (101, 116, 8, 5))),
    mouth=(66, 128), brows_back=((46, 47), (83, 34)),
    gear=[dict(top=(70, 136), wheel=(70, 168), r=10, bogie=[0], w=9),
          dict(top=(228, 128), wheel=(228, 164), r=10, bogie=[-11, 11], w=10, tone=0.8),
          dict(top=(198, 140), wheel=(198, 167), r=10.5, bogie=[-12, 12], w=10.5)],
    floats=dict(x0=26, x1=262, top=158, struts=[(74, 142), (200, 142)]),
    props={},
    dirt=[(56, 138, 13, 4), (94, 141, 10, 3), (150, 141, 12, 3), (200, 56, 10, 3), (280, 30, 5, 5), (250, 112, 8, 4), (150, 155, 9, 3), (120, 44, 7, 2.5)],
    specks=[(66, 132, 1.8), (78, 135, 1.4), (100, 134, 1.6), (268, 106, 1.5), (190, 128, 1.4)],
))


# ---------------------------------------------------------------- body layers
def defs_for(T):
    out = ""
    for p in T["parts"]:
        if p["kind"] == "decor":
            continue
        out += '<path id="%s" d="%s"/>\n' % (p["name"], p["d"])
        out += '<clipPath id="clip-%s"><use xlink:href="#%s"/></clipPath>\n' % (p["name"], p["name"])
        for (iname, idd, _s) in p["inlays"]:
            out += '<path id="%s" d="%s"/>\n' % (iname, idd)
            out += '<clipPath id="clip-%s"><use xlink:href="#%s"/></clipPath>\n' % (iname, iname)
    return out


def shaded(name, light, shade, shift, hl, hl_col=WHITE, hl_op=None):
    s = '<g clip-path="url(#clip-%s)">\n' % name
    s += '  <use xlink:href="#%s" fill="%s"/>\n' % (name, shade)
    s += '  <use xlink:href="#%s" fill="%s" transform="translate(%s,%s)"/>\n' % (name, light, fmt(shift[0]), fmt(shift[1]))
    for h in hl:
        s += ('  <path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"%s/>\n'
              % (h, hl_col, ' stroke-opacity="%s"' % hl_op if hl_op else ""))
    s += '</g>\n'
    return s


def outline(name, w=OUT_W):
    return ('<use xlink:href="#%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"/>\n'
            % (name, INK, fmt(w)))


def cast(src, target, dx, dy, op=0.28):
    return ('<g clip-path="url(#clip-%s)"><g filter="url(#soft)"><use xlink:href="#%s" fill="%s" fill-opacity="%s" '
            'transform="translate(%s,%s)"/></g></g>\n' % (target, src, SHADOW_INK, fmt(op), fmt(dx), fmt(dy)))


def mask_def(mid, names, W, H):
    s = '<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d"><rect width="%d" height="%d" fill="white"/>' % (mid, W, H, W, H)
    for n in names:
        s += '<use xlink:href="#%s" fill="black"/>' % n
    return s + '</mask>\n'


def front_layer(T):
    W, H = T["W"], T["H"]
    defs = defs_for(T) + SOFT
    content = ""
    for p in T["parts"]:
        k = p["kind"]
        if k == "decor":
            content += p["decor"]
            continue
        for (tgt, dx, dy) in p["casts"]:
            content += cast(p["name"], tgt, dx, dy)
        if k == "livery":
            defs += mask_def("cut-" + p["name"], [p["name"]], W, H)
            content = '<g mask="url(#cut-%s)">\n%s</g>\n<!-- %s: livery (colour layer shows through) -->\n' % (p["name"], content, p["name"])
            content += outline(p["name"], p["outline"])
            continue
        if k == "glass":
            fill = shaded(p["name"], GLASS_LIGHT, GLASS_SHADE, p["shift"], p["hl"], hl_op=".9")
        elif k == "metal":
            fill = shaded(p["name"], METAL_LIGHT, METAL_SHADE, p["shift"], p["hl"])
        else:
            fill = shaded(p["name"], BODY_LIGHT, BODY_SHADE, p["shift"], p["hl"])
        if p["inlays"]:
            mid = "cut-inlays-" + p["name"]
            defs += mask_def(mid, [i[0] for i in p["inlays"]], W, H)
            fill = '<g mask="url(#%s)">\n%s</g>\n' % (mid, fill)
        content += "<!-- %s -->\n" % p["name"] + fill + p["decor"] + outline(p["name"], p["outline"])
    return svg_doc(W, H, content,
                   "type %d front: %s. Nose LEFT, canvas %dx%d units (rendered at half size). Outlines and neutral "
                   "paint; livery areas are transparent and filled by colour.svg drawn underneath. Stack: shadow, "
                   "rail or pontoons, colour, FRONT, dirt, face parts, propellers." % (T["n"], T["desc"], W, H), defs)


def colour_paint(name, shift, hl, clip=None):
    s = ""
    if clip:
        s += '<g clip-path="url(#clip-%s)">\n' % clip
    s += '<use xlink:href="#%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (name, GREY_LIGHT, GREY_LIGHT)
    s += shaded(name, GREY_LIGHT, GREY_SHADE, shift, hl)
    if clip:
        s += '</g>\n'
    return s


def colour_layer(T):
    W, H = T["W"], T["H"]
    content = ""
    for p in T["parts"]:
        if p["kind"] == "livery":
            content += "<!-- %s -->\n" % p["name"] + colour_paint(p["name"], p["shift"], p["hl"])
        for (iname, _d, sh) in p["inlays"]:
            content += "<!-- %s (inside %s) -->\n" % (iname, p["name"]) + colour_paint(iname, sh, [], clip=p["name"])
    return svg_doc(W, H, content,
                   "type %d colour: neutral grey shading (R=G=B only) of the livery parts, canvas %dx%d. The engine "
                   "multiplies it by the airplane's palette colour and draws it UNDER front.svg." % (T["n"], W, H),
                   defs_for(T))


def union_clip(T, cid="clip-all"):
    s = '<clipPath id="%s">' % cid
    for p in T["parts"]:
        if p["kind"] != "decor":
            s += '<use xlink:href="#%s"/>' % p["name"]
    return s + '</clipPath>\n'


def blob(cx, cy, rx, ry, seed):
    # an irregular smudge: 6 lobes, deterministic from the seed
    pts = []
    for i in range(6):
        a = 2 * math.pi * i / 6 + seed * 0.7
        k = 0.78 + 0.22 * math.sin(seed * 3.1 + i * 2.3)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    d = "M %s,%s " % (fmt((pts[0][0] + pts[1][0]) / 2), fmt((pts[0][1] + pts[1][1]) / 2))
    for i in range(6):
        p1 = pts[(i + 1) % 6]
        p2 = pts[(i + 2) % 6]
        d += "Q %s,%s %s,%s " % (fmt(p1[0]), fmt(p1[1]), fmt((p1[0] + p2[0]) / 2), fmt((p1[1] + p2[1]) / 2))
    return d + "Z"


def dirt_layer(T):
    W, H = T["W"], T["H"]
    s = '<g clip-path="url(#clip-all)"><g filter="url(#smudge)" fill="#6b4322" fill-opacity=".55">\n'
    for i, (x, y, rx, ry) in enumerate(T["dirt"]):
        s += '<path d="%s"/>\n' % blob(x, y, rx, ry, i + T["n"] * 5)
    for (x, y, r) in T["specks"]:
        s += '<circle cx="%s" cy="%s" r="%s"/>\n' % (fmt(x), fmt(y), fmt(r))
    s += '</g>\n<g fill="#4f2f17" fill-opacity=".35">\n'
    for i, (x, y, rx, ry) in enumerate(T["dirt"][:3]):
        s += '<path d="%s"/>\n' % blob(x + 1, y + 1, rx * 0.5, ry * 0.5, i + 11)
    s += '</g></g>\n'
    return svg_doc(W, H, s, "type %d dirt: translucent mud drawn OVER the front (under the face parts) until the "
                   "airplane is washed. Canvas %dx%d." % (T["n"], W, H), defs_for(T) + union_clip(T) + SMUDGE)


def remark_layer(T):
    W, H = T["W"], T["H"]
    s = '<g fill="#ffffff" stroke="#ffffff" stroke-width="14" stroke-linejoin="round">\n'
    for p in T["parts"]:
        if p["kind"] != "decor":
            s += '<use xlink:href="#%s"/>\n' % p["name"]
    s += '</g>\n'
    return svg_doc(W, H, s, "type %d remark: selection glow silhouette, the whole body filled white and grown about "
                   "5 units beyond the ink outline. Tinted and pulsed by the engine. Canvas %dx%d." % (T["n"], W, H), defs_for(T))


def shadow_layer(T):
    W, H = T["W"], T["H"]
    xs = [float(v) for p in T["parts"] if p["kind"] != "decor" for v in p["d"].replace("M", " ").replace("C", " ").replace("L", " ").replace("Z", " ").replace(",", " ").split()[0::2]]
    x0, x1 = min(xs), max(xs)
    cx, rx = (x0 + x1) / 2 + 4, (x1 - x0) / 2 - 4
    g = T["ground"]
    defs = ('<radialGradient id="sh" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#141628" stop-opacity=".42"/>'
            '<stop offset=".55" stop-color="#141628" stop-opacity=".3"/><stop offset="1" stop-color="#141628" stop-opacity="0"/></radialGradient>\n')
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#sh)"/>\n' % (fmt(cx), fmt(g - 1), fmt(rx), fmt(5 + H / 40))
    return svg_doc(W, H, s, "type %d shadow: soft ground shadow centred on the ground line y=%d; drawn first, at "
                   "the ground position (fades with altitude). Canvas %dx%d." % (T["n"], g, W, H), defs)


# ---------------------------------------------------------------- landing gear
def wheel(cx, cy, r, angle, sx=1.0, tone=1.0):
    """A wheel: tyre, highlight arc, hub with three bolts turned by angle (degrees)."""
    t = TYRE if tone == 1.0 else "#2e2c40"
    hub = METAL_LIGHT if tone == 1.0 else METAL_SHADE
    s = '<g transform="translate(%s,%s) scale(%s,1)">' % (fmt(cx), fmt(cy), fmt(sx))
    s += '<circle r="%s" fill="%s" stroke="%s" stroke-width="3.5"/>' % (fmt(r), t, INK)
    a0, a1 = math.radians(200), math.radians(265)
    rr = r * 0.66
    s += ('<path d="M %s,%s A %s,%s 0 0 1 %s,%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
          % (fmt(rr * math.cos(a0)), fmt(rr * math.sin(a0)), fmt(rr), fmt(rr), fmt(rr * math.cos(a1)), fmt(rr * math.sin(a1)), TYRE_HI))
    # tread notch that turns with the wheel
    na = math.radians(angle + 60)
    s += ('<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
          % (fmt(r * 0.62 * math.cos(na)), fmt(r * 0.62 * math.sin(na)), fmt(r * 0.86 * math.cos(na)), fmt(r * 0.86 * math.sin(na)), "#8a87a6"))
    s += '<circle r="%s" fill="%s" stroke="%s" stroke-width="2.5"/>' % (fmt(r * 0.46), hub, INK)
    for k in range(3):
        b = math.radians(angle + 120 * k)
        s += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(r * 0.25 * math.cos(b)), fmt(r * 0.25 * math.sin(b)), fmt(max(0.9, r * 0.08)), INK)
    s += '</g>'
    return s


def strut(x0, y0, x1, y1, w, tone=1.0):
    c = METAL_LIGHT if tone == 1.0 else METAL_SHADE
    return ('<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            '<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            % (fmt(x0), fmt(y0), fmt(x1), fmt(y1), INK, fmt(w), fmt(x0), fmt(y0), fmt(x1), fmt(y1), c, fmt(w - 3.5)))


PERSP_FAR = {0: None, 1: (5, -3), 2: (-5, -3)}   # offset of the far-side gear leg per perspective
PERSP_SX = {0: 1.0, 1: 0.72, 2: 0.72}


def gear_svg(T, persp, frame, remark=False):
    """Landing gear of one perspective. 0 side; 1 heading toward the viewer; 2 seen from behind.
    frame 0..2 turns the wheels by 40 degrees a step (three-bolt hub: 120-degree period)."""
    s = ""
    angle = 40 * frame
    sx = PERSP_SX[persp]
    far = PERSP_FAR[persp]
    legs = []
    if far:
        legs += [(leg, far, 0.8) for leg in T["gear"][1:]]   # the far main gear shows beside the near one
    legs += [(leg, None, leg.get("tone", 1.0)) for leg in T["gear"]]
    for leg, off, tone in legs:
        ox, oy = off if off else (0, 0)
        tx, ty = leg["top"]
        wx, wy = leg["wheel"]
        r = leg["r"]
        if remark:
            s += ('<path d="M %s,%s L %s,%s" stroke="#fff" stroke-width="%s" stroke-linecap="round"/>'
                  % (fmt(tx + ox), fmt(ty + oy), fmt(wx + ox), fmt(wy + oy - (4 if len(leg["bogie"]) > 1 else 0)), fmt(leg["w"] + 10)))
            if len(leg["bogie"]) > 1:
                s += ('<path d="M %s,%s L %s,%s" stroke="#fff" stroke-width="19" stroke-linecap="round"/>'
                      % (fmt(wx + ox + leg["bogie"][0]), fmt(wy + oy - 1), fmt(wx + ox + leg["bogie"][-1]), fmt(wy + oy - 1)))
            for b in leg["bogie"]:
                s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff"/>' % (fmt(wx + ox + b), fmt(wy + oy), fmt(r * sx + 7), fmt(r + 7))
            s += "\n"
            continue
        if len(leg["bogie"]) > 1:
            s += strut(tx + ox, ty + oy, wx + ox, wy + oy - 3, leg["w"], tone)
            s += strut(wx + ox + leg["bogie"][0], wy + oy - 2, wx + ox + leg["bogie"][-1], wy + oy - 2, 8.5, tone)
        else:
            s += strut(tx + ox, ty + oy, wx + ox, wy + oy, leg["w"], tone)
        for b in leg["bogie"]:
            s += wheel(wx + ox + b, wy + oy, r, angle if tone == 1.0 else angle + 20, sx, tone)
        s += "\n"
    return s


def gear_files(T):
    W, H = T["W"], T["H"]
    names = {0: "side", 1: "toward the viewer", 2: "from behind"}
    for persp in range(3):
        for frame in range(3):
            path = "type%d/rail_p%d_%d.svg" % (T["n"], persp, frame)
            emit(path, svg_doc(W, H, gear_svg(T, persp, frame),
                               "type %d landing gear, perspective %d (%s), wheel frame %d of 3. Same canvas as the "
                               "body (%dx%d); drawn before the colour and front layers; wheels touch y=%d."
                               % (T["n"], persp, names[persp], frame, W, H, T["ground"])),
                 "PLANE.TYPE%d.RAIL.P%d.%d" % (T["n"], persp, frame),
                 "airplanes/type%d/rail_p%d_%d.png" % (T["n"], persp, frame), (W // 2, H // 2))
        ALIASES.append(("PLANE.TYPE%d.RAIL.P%d" % (T["n"], persp), "PLANE.TYPE%d.RAIL.P%d.0" % (T["n"], persp)))
        path = "type%d/rail_remark_p%d.svg" % (T["n"], persp)
        emit(path, svg_doc(W, H, gear_svg(T, persp, 0, remark=True),
                           "type %d landing gear glow silhouette, perspective %d; white, grown beyond the outline." % (T["n"], persp)),
             "PLANE.TYPE%d.RAIL_REMARK.P%d" % (T["n"], persp), "airplanes/type%d/rail_remark_p%d.png" % (T["n"], persp), (W // 2, H // 2))


def float_shape(x0, x1, top, bottom):
    L = x1 - x0
    h = bottom - top
    return ("M %s,%s C %s,%s %s,%s %s,%s L %s,%s C %s,%s %s,%s %s,%s L %s,%s L %s,%s C %s,%s %s,%s %s,%s Z"
            % tuple(fmt(v) for v in (
                x0, top + h * 0.35,
                x0 + 2, top - 2, x0 + 10, top, x0 + 22, top,
                x1 - 8, top,
                x1, top, x1 + 2, top + 4, x1 - 4, top + h * 0.6,
                x0 + L * 0.6, bottom,
                x0 + 24, bottom,
                x0 + 8, bottom, x0 - 1, top + h * 0.8, x0, top + h * 0.35)))


def pontoon_svg(T, persp, remark=False):
    f = T["floats"]
    g = T["ground"]
    top, bottom = f["top"], g - 1
    sx_off = PERSP_FAR[persp]
    s = ""
    layers = []
    if sx_off:
        layers.append((sx_off, 0.8))
    layers.append(((0, 0), 1.0))
    for (ox, oy), tone in layers:
        d = float_shape(f["x0"] + ox, f["x1"] + ox, top + oy, bottom + oy)
        if remark:
            for (sx, sy) in f["struts"]:
                s += '<path d="M %s,%s L %s,%s" stroke="#fff" stroke-width="16" stroke-linecap="round"/>' % (fmt(sx + ox), fmt(sy + oy), fmt(sx + ox - 4), fmt(top + oy + 2))
            s += '<path d="%s" fill="#fff" stroke="#fff" stroke-width="14" stroke-linejoin="round"/>\n' % d
            continue
        for (sx, sy) in f["struts"]:
            s += strut(sx + ox, sy + oy, sx + ox - 4, top + oy + 3, 7, tone)
        cid = "fl%d" % len(s)
        light = BODY_LIGHT if tone == 1.0 else BODY_SHADE
        s += '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)
        s += '<g clip-path="url(#%s)"><path d="%s" fill="%s"/><path d="%s" fill="%s" transform="translate(0,-5)"/>' % (cid, d, METAL_SHADE if tone != 1.0 else BODY_SHADE, d, light)
        s += '<path d="M %s,%s L %s,%s" stroke="#f0a81c" stroke-width="4"/>' % (fmt(f["x0"] + ox), fmt(bottom + oy - 5), fmt(f["x1"] + ox), fmt(bottom + oy - 9))
        s += '<path d="M %s,%s L %s,%s" stroke="#fff" stroke-width="3" stroke-linecap="round"/></g>' % (fmt(f["x0"] + ox + 14), fmt(top + oy + 4), fmt(f["x0"] + ox + 40), fmt(top + oy + 4))
        s += '<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linejoin="round"/>\n' % (d, INK)
    return s


def pontoon_files(T):
    W, H = T["W"], T["H"]
    for persp in range(3):
        emit("type%d/pontoons_p%d.svg" % (T["n"], persp),
             svg_doc(W, H, pontoon_svg(T, persp), "type %d floats (seaplane), perspective %d, drawn instead of the landing "
                     "gear; same canvas as the body, the keel sits on the water line y=%d." % (T["n"], persp, T["ground"])),
             "PLANE.TYPE%d.PANTOONS.P%d" % (T["n"], persp), "airplanes/type%d/pontoons_p%d.png" % (T["n"], persp), (W // 2, H // 2))
        emit("type%d/pontoons_remark_p%d.svg" % (T["n"], persp),
             svg_doc(W, H, pontoon_svg(T, persp, remark=True), "type %d floats glow silhouette, perspective %d." % (T["n"], persp)),
             "PLANE.TYPE%d.PANTOONS_REMARK.P%d" % (T["n"], persp), "airplanes/type%d/pontoons_remark_p%d.png" % (T["n"], persp), (W // 2, H // 2))


# ---------------------------------------------------------------- eyes (per type)
def box4(cx, cy, x0, y0, x1, y1, margin=4):
    """An image box centred on (cx, cy) (even units) that holds the given bounds;
    sides are multiples of 4 units so the rendered size is an even pixel count."""
    hw = max(cx - x0, x1 - cx) + margin
    hh = max(cy - y0, y1 - cy) + margin
    w = int(math.ceil(hw * 2 / 4.0)) * 4
    h = int(math.ceil(hh * 2 / 4.0)) * 4
    return cx - w // 2, cy - h // 2, w, h


def eye_open(cx, cy, rx, ry, idx):
    px, py = cx - rx * 0.22, cy + ry * 0.1       # pupil a little toward the nose
    s = '<clipPath id="eye%d"><ellipse cx="%s" cy="%s" rx="%s" ry="%s"/></clipPath>\n' % (idx, fmt(cx), fmt(cy), fmt(rx), fmt(ry))
    s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff"/>\n' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry))
    s += '<g clip-path="url(#eye%d)">\n' % idx
    s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#dde0ee"/>\n' % (fmt(cx + 1), fmt(cy - ry * 1.05), fmt(rx * 1.3), fmt(ry * 0.55))
    s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>\n' % (fmt(px), fmt(py), fmt(rx * 0.64), fmt(ry * 0.64), INK)
    s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#3f6fc4"/>\n' % (fmt(px), fmt(py + ry * 0.26), fmt(rx * 0.44), fmt(ry * 0.27))
    s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>\n' % (fmt(px), fmt(py - ry * 0.05), fmt(rx * 0.42), fmt(ry * 0.44), INK)
    s += '<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>\n' % (fmt(px - rx * 0.2), fmt(py - ry * 0.24), fmt(rx * 0.24))
    s += '<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>\n' % (fmt(px + rx * 0.22), fmt(py + ry * 0.26), fmt(rx * 0.1))
    s += '</g>\n'
    s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="3"/>\n' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), INK)
    return s


def eye_closed(cx, cy, rx, ry, outer):
    y = cy + ry * 0.15
    s = ('<path d="M %s,%s C %s,%s %s,%s %s,%s" fill="none" stroke="%s" stroke-width="3.2" stroke-linecap="round"/>\n'
         % (fmt(cx - rx * 0.9), fmt(y), fmt(cx - rx * 0.5), fmt(y + ry * 0.55), fmt(cx + rx * 0.5), fmt(y + ry * 0.55), fmt(cx + rx * 0.9), fmt(y), INK))
    ex = cx - rx * 0.9 if outer < 0 else cx + rx * 0.9
    s += ('<path d="M %s,%s l %s,%s" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>\n'
          % (fmt(ex), fmt(y), fmt(3 * outer), fmt(-3), INK))
    return s


def cheeks(T):
    s = ""
    for (x, y, rx, ry) in T["eyes"]["cheeks"]:
        s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity=".6" filter="url(#soft)"/>\n' % (fmt(x), fmt(y), fmt(rx), fmt(ry), CHEEK)
    return s


def eye_files(T):
    e = T["eyes"]
    (lx, ly, lrx, lry), (rx_, ry_, rrx, rry) = e["l"], e["r"]
    xs = [lx - lrx, rx_ + rrx] + [c[0] - c[2] - 3 for c in e["cheeks"]] + [c[0] + c[2] + 3 for c in e["cheeks"]]
    ys = [ly - lry, ry_ - rry] + [c[1] + c[3] + 3 for c in e["cheeks"]]
    cx = int(round((min(xs) + max(xs)) / 4.0)) * 2
    cy = int(round((min(ys) + max(ys)) / 4.0)) * 2
    x0, y0, w, h = box4(cx, cy, min(xs), min(ys), max(xs), max(ys), margin=3)
    T["eyes_box"] = (x0, y0, w, h, cx, cy)
    tr = 'transform="translate(%d,%d)"' % (-x0, -y0)
    body_o = "<g %s>\n%s%s%s</g>\n" % (tr, cheeks(T), eye_open(lx, ly, lrx, lry, 0), eye_open(rx_, ry_, rrx, rry, 1))
    body_c = "<g %s>\n%s%s%s</g>\n" % (tr, cheeks(T), eye_closed(lx, ly, lrx, lry, -1), eye_closed(rx_, ry_, rrx, rry, 1))
    note = ("both eyes of type %d with the cheeks under them (so the cheeks follow the face in every perspective); "
            "%dx%d units, centred on the type's eyes anchor. The smaller left eye is the one nearer the nose." % (T["n"], w, h))
    emit("type%d/eyes_opened.svg" % T["n"], svg_doc(w, h, body_o, "open eyes: " + note, SOFT),
         "PLANE.TYPE%d.EYES_OPENED" % T["n"], "airplanes/type%d/eyes_opened.png" % T["n"], (w // 2, h // 2))
    emit("type%d/eyes_closed.svg" % T["n"], svg_doc(w, h, body_c, "closed eyes (blink), same canvas and anchor as eyes_opened: " + note, SOFT),
         "PLANE.TYPE%d.EYES_CLOSED" % T["n"], "airplanes/type%d/eyes_closed.png" % T["n"], (w // 2, h // 2))


def ev(v):
    """snap a unit coordinate to an even value (a whole screen pixel)"""
    return 2 * int(math.floor(v / 2.0 + 0.5))


def brow_pos(T):
    """eyebrow centres (units): over each eye, BROW_ABOVE units above its top"""
    l_eye, r_eye = T["eyes"]["l"], T["eyes"]["r"]
    return ((ev(l_eye[0]), ev(l_eye[1] - l_eye[3] - BROW_ABOVE)), (ev(r_eye[0] + 1), ev(r_eye[1] - r_eye[3] - BROW_ABOVE)))


def lash_pos(T):
    l_eye, r_eye = T["eyes"]["l"], T["eyes"]["r"]
    return ((ev(l_eye[0]), ev(l_eye[1] - l_eye[3] - LASH_ABOVE)), (ev(r_eye[0]), ev(r_eye[1] - r_eye[3] - LASH_ABOVE)))


# ---------------------------------------------------------------- information picture
INFO_W, INFO_H = 512, 352            # rendered at 256x176 px for the airplane information display
INFO_COLOURS = {1: ("#ff9a2e", "#ec6a1e"), 2: ("#62c74c", "#2f9a3e"), 3: ("#3b8be0", "#2a5fc0"), 4: ("#ff70b0", "#e2427f")}


def nest(text, prefix, x, y, w=None, h=None, attrs=""):
    """Embeds one generated SVG as a nested <svg> element with its ids prefixed."""
    import re
    body = re.sub(r"<!--.*?-->\n?", "", text, flags=re.S)
    m = re.match(r'<svg [^>]*width="(\d+)" height="(\d+)" viewBox="([^"]+)">\n?', body)
    W0, H0, vb = m.group(1), m.group(2), m.group(3)
    inner = body[m.end():].rsplit("</svg>", 1)[0]
    inner = re.sub(r'id="([^"]+)"', lambda g: 'id="%s%s"' % (prefix, g.group(1)), inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda g: 'url(#%s%s)' % (prefix, g.group(1)), inner)
    inner = re.sub(r'href="#([^"]+)"', lambda g: 'href="#%s%s"' % (prefix, g.group(1)), inner)
    return '<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s"%s>\n%s</svg>\n' % (
        fmt(x), fmt(y), w or W0, h or H0, vb, attrs, inner)


def info_file(T):
    n, W, H = T["n"], T["W"], T["H"]
    ca, cb = INFO_COLOURS[n]
    k = min((INFO_W - 24) / W, (INFO_H - 24) / H)
    ox = (INFO_W - W * k) / 2
    oy = INFO_H - 10 - H * k
    defs = ('<filter id="ta" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1"><feFlood flood-color="%s"/>'
            '<feComposite in2="SourceGraphic" operator="arithmetic" k1="1" k2="0" k3="0" k4="0"/></filter>\n'
            '<filter id="tb" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1"><feFlood flood-color="%s"/>'
            '<feComposite in2="SourceGraphic" operator="arithmetic" k1="1" k2="0" k3="0" k4="0"/></filter>\n'
            '<linearGradient id="dg" x1="0" y1="0" x2="0" y2="1"><stop offset=".3" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>\n'
            '<mask id="down" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d"><rect width="%d" height="%d" fill="url(#dg)"/></mask>\n'
            % (ca, cb, W, H, W, H))
    s = '<g transform="translate(%s,%s) scale(%s)">\n' % (fmt(ox), fmt(oy), fmt(k))
    s += nest(FILES["type%d/shadow.svg" % n], "sh_", 0, 0)
    for (num, x, y, pt, back) in T["props"].get(0, []):
        if back:
            pw, ph = PROPS[pt][4], PROPS[pt][5]
            s += nest(FILES["shared/propeller_type%d_0.svg" % pt], "pb%d_" % num, x - pw / 2, y - ph / 2)
    s += nest(FILES["type%d/rail_p0_0.svg" % n], "ra_", 0, 0)
    s += '<g filter="url(#ta)">' + nest(FILES["type%d/colour.svg" % n], "ca_", 0, 0) + '</g>\n'
    s += '<g mask="url(#down)"><g filter="url(#tb)">' + nest(FILES["type%d/colour.svg" % n], "cb_", 0, 0) + '</g></g>\n'
    s += nest(FILES["type%d/front.svg" % n], "fr_", 0, 0)
    for side, (bx, by) in zip(("left", "right"), brow_pos(T)):
        s += nest(FILES["shared/eyebrow_%s.svg" % side], "b%s_" % side[0], bx - BW / 2, by - BH / 2)
    mx, my = T["mouth"]
    s += nest(FILES["shared/mouth_00.svg"], "mo_", mx - MW / 2, my - MH / 2)
    x0, y0, w, h, _cx, _cy = T["eyes_box"]
    s += nest(FILES["type%d/eyes_opened.svg" % n], "ey_", x0, y0)
    for (num, x, y, pt, back) in T["props"].get(0, []):
        if not back:
            pw, ph = PROPS[pt][4], PROPS[pt][5]
            s += nest(FILES["shared/propeller_type%d_0.svg" % pt], "pf%d_" % num, x - pw / 2, y - ph / 2)
    s += '</g>\n'
    emit("type%d/info.svg" % n,
         svg_doc(INFO_W, INFO_H, s, "type %d information picture: the airplane composed from its own layers (see those "
                 "files) in a fixed livery, delighted, for the airplane information display. Self-contained; "
                 "regenerate with make_svgs.py after changing a layer." % n, defs),
         "PLANE.TYPE%d.INFO" % n, "airplanes/type%d/info.png" % n, (INFO_W // 2, INFO_H // 2))


# ---------------------------------------------------------------- per type driver
def build_type(T):
    n, W, H = T["n"], T["W"], T["H"]
    half = (W // 2, H // 2)
    for name, fn, rid in (("shadow", shadow_layer, "SHADOW"), ("front", front_layer, "FRONT"),
                          ("colour", colour_layer, "COLOR"), ("dirt", dirt_layer, "DIRT"),
                          ("remark", remark_layer, "REMARK")):
        emit("type%d/%s.svg" % (n, name), fn(T), "PLANE.TYPE%d.%s" % (n, rid), "airplanes/type%d/%s.png" % (n, name), half)
    eye_files(T)
    gear_files(T)
    pontoon_files(T)


# ================================================================ shared face parts
MW, MH = 48, 32          # mouth canvas (units)
BW, BH = 32, 24          # eyebrow canvas
LW, LH = 32, 20          # eyelash canvas
BROW_ABOVE = 9           # eyebrow centre above the top of its eye (units)
LASH_ABOVE = 2           # eyelash centre above the top of its eye (units)


def mouth_open(outer, inner="", teeth_top=False, teeth_bottom=False, tongue=None, grid=False, fill="#7a2336"):
    cid = "m"
    s = '<clipPath id="%s"><path d="%s"/></clipPath>\n' % (cid, outer)
    s += '<path d="%s" fill="%s"/>\n' % (outer, fill)
    s += '<g clip-path="url(#%s)">\n' % cid
    if tongue:
        s += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#f47c8c"/>\n' % tuple(fmt(v) for v in tongue)
    if teeth_top:
        s += '<rect x="0" y="0" width="%d" height="%s" fill="#ffffff"/>\n' % (MW, fmt(teeth_top))
    if teeth_bottom:
        s += '<rect x="0" y="%s" width="%d" height="%d" fill="#ffffff"/>\n' % (fmt(teeth_bottom), MW, MH)
    if grid:
        s += grid
    s += inner
    s += '</g>\n'
    s += '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>\n' % (outer, INK)
    return s


def line(d, w=3.2):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>\n' % (d, INK, fmt(w))


def dimples(y=13, dx=0):
    return line("M %s,%s L %s,%s M %s,%s L %s,%s" % (fmt(7 + dx), fmt(y - 2), fmt(10 + dx), fmt(y), fmt(41 + dx), fmt(y - 2), fmt(38 + dx), fmt(y)), 2.4)


TEETH_GRID = ('<g fill="none" stroke="#b9bccb" stroke-width="1.6"><path d="M 0,17 L 48,17"/>'
              '<path d="M 15,0 L 15,32 M 21,0 L 21,32 M 27,0 L 27,32 M 33,0 L 33,32"/></g>\n')

MOUTHS = [
    # 0 delighted: big open grin (mood happy)
    ("delighted grin", mouth_open("M 8,10 C 16,12 32,12 40,10 C 40,21 33,27 24,27 C 15,27 8,21 8,10 Z",
                                  teeth_top=15, tongue=(25, 29, 11, 7))),
    # 1 content smile (mood normal)
    ("content smile", line("M 11,13 C 16,21 32,21 37,13") + dimples(13)),
    # 2 upset: flat, a little down-turned (mood upset)
    ("upset", line("M 12,19 C 17,16 31,16 36,19")),
    # 3 frown
    ("frown", line("M 12,21 C 16,13 32,13 36,21")),
    # 4 furious gritted teeth (mood mad)
    ("furious, gritted teeth", mouth_open("M 7,25 C 9,10 39,10 41,25 C 35,20.5 13,20.5 7,25 Z", fill="#ffffff",
                                          grid='<g fill="none" stroke="#b9bccb" stroke-width="1.6"><path d="M 8,19.5 C 16,15.5 32,15.5 40,19.5"/>'
                                               '<path d="M 15,8 L 15,26 M 21,8 L 21,26 M 27,8 L 27,26 M 33,8 L 33,26"/></g>\n')),
    # 5 laughing, wide open
    ("laughing", mouth_open("M 7,8 C 16,11 32,11 41,8 C 42,22 34,29 24,29 C 14,29 6,22 7,8 Z",
                            teeth_top=13, tongue=(24, 31, 12, 9))),
    # 6 grin showing teeth
    ("toothy grin", mouth_open("M 8,11 C 16,13 32,13 40,11 C 38,20 31,23 24,23 C 17,23 10,20 8,11 Z", fill="#ffffff",
                               grid='<g fill="none" stroke="#b9bccb" stroke-width="1.5"><path d="M 8,17 C 16,18 32,18 40,17"/>'
                                    '<path d="M 18,10 L 18,24 M 24,10 L 24,24 M 30,10 L 30,24"/></g>\n') + dimples(12)),
    # 7 small open smile
    ("open smile", mouth_open("M 14,12 C 20,14 28,14 34,12 C 33,19 29,22 24,22 C 19,22 15,19 14,12 Z", tongue=(24, 24, 7, 5))),
    # 8 playful, tongue out
    ("tongue out", line("M 10,13 C 16,19 32,19 38,13") +
     '<path d="M 25,17 C 25,24 28,27 31,27 C 34,27 36,24 35,17 Z" fill="#f47c8c" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>\n'
     '<path d="M 30,19 L 30,23" stroke="#d85a6e" stroke-width="1.5" stroke-linecap="round"/>\n' % INK),
    # 9 talking "ah"
    ("talking ah", mouth_open("M 14,12 C 14,8 34,8 34,12 C 34,21 29,26 24,26 C 19,26 14,21 14,12 Z", tongue=(24, 28, 8, 6))),
    # 10 talking "oh"
    ("talking oh", mouth_open("M 24,10 C 29,10 31,14 31,17 C 31,21 28,24 24,24 C 20,24 17,21 17,17 C 17,14 19,10 24,10 Z", tongue=(24, 25, 6, 4))),
    # 11 whistling pucker
    ("whistling", mouth_open("M 29,13 C 32,13 34,15 34,17 C 34,20 32,21 29,21 C 26,21 24,20 24,17 C 24,15 26,13 29,13 Z") +
     line("M 22,12 C 24,10 26,10 28,10.5", 2.4) + line("M 22,22 C 24,24 26,24 28,23.5", 2.4)),
    # 12 neutral flat line
    ("neutral", line("M 13,16 C 19,15.5 29,15.5 35,16")),
    # 13 unsure, wavy
    ("unsure", line("M 11,17 C 15,13 19,13 23,16 C 27,19 31,19 37,15")),
    # 14 worried grimace
    ("worried", mouth_open("M 11,20 C 14,12 34,12 37,20 C 30,17.5 18,17.5 11,20 Z", fill="#ffffff",
                           grid='<g fill="none" stroke="#b9bccb" stroke-width="1.5"><path d="M 18,10 L 18,24 M 24,10 L 24,24 M 30,10 L 30,24"/></g>\n')),
    # 15 complaining: open frown
    ("complaining", mouth_open("M 13,22 C 13,13 18,10 24,10 C 30,10 35,13 35,22 C 30,20 18,20 13,22 Z", tongue=(24, 24, 8, 3.5))),
    # 16 shouting angry
    ("shouting", mouth_open("M 9,24 C 9,12 16,7 24,7 C 32,7 39,12 39,24 C 32,21 16,21 9,24 Z", teeth_top=12, tongue=(24, 25, 10, 4))),
    # 17 furious snarl
    ("snarl", mouth_open("M 6,24 C 8,11 40,11 42,24 C 36,20 12,20 6,24 Z", fill="#ffffff",
                         grid='<path d="M 8,18 L 12,15 L 16,18.5 L 20,15 L 24,18.5 L 28,15 L 32,18.5 L 36,15 L 40,18" fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % INK)),
]


def shared_face():
    for i, (name, body) in enumerate(MOUTHS):
        emit("shared/mouth_%02d.svg" % i,
             svg_doc(MW, MH, body, "mouth frame %d of 18 (%s). %dx%d units, centred on the type's mouth anchor. "
                     "Frames 0 happy, 1 normal, 2 upset, 4 mad are the mood shapes; 0..17 run from delighted to furious." % (i, name, MW, MH)),
             "PLANE.MOUTH.%d" % i, "airplanes/shared/mouth_%02d.png" % i, (MW // 2, MH // 2))

    brows = {
        "LEFT": "M 6,15 C 10,11 17,10 25,12",
        "RIGHT": "M 7,12 C 15,10 22,11 26,15",
    }
    fbrows = {   # thinner, tapered and about 3 units higher than the male brows
        "LEFT": "M 5,12 C 9,6 17,5 27,8 C 18,7.5 11,9 5,12 Z",
        "RIGHT": "M 5,8 C 15,5 23,6 27,12 C 21,9 14,7.5 5,8 Z",
    }
    for side in ("LEFT", "RIGHT"):
        lo = side.lower()
        emit("shared/eyebrow_%s.svg" % lo,
             svg_doc(BW, BH, line(brows[side], 3.8), "%s eyebrow (%s the nose when the plane faces left), %dx%d units, "
                     "centred; the engine turns it about its centre for the mood." % (lo, "nearer" if side == "LEFT" else "further from", BW, BH)),
             "PLANE.%s_EYEBROW" % side, "airplanes/shared/eyebrow_%s.png" % lo, (BW // 2, BH // 2))
        emit("shared/eyebrow_%s_remark.svg" % lo,
             svg_doc(BW, BH, '<path d="%s" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round"/>\n' % brows[side],
                     "glow silhouette of the %s eyebrow (white, grown)." % lo),
             "PLANE.%s_EYEBROW_REMARK" % side, "airplanes/shared/eyebrow_%s_remark.png" % lo, (BW // 2, BH // 2))
        emit("shared/eyebrow_%s_female.svg" % lo,
             svg_doc(BW, BH, '<path d="%s" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>\n' % (fbrows[side], INK, INK),
                     "female %s eyebrow: thin, high arch, tapered. %dx%d units, centred." % (lo, BW, BH)),
             "PLANE.%s_EYEBROW_FEMALE" % side, "airplanes/shared/eyebrow_%s_female.png" % lo, (BW // 2, BH // 2))
        emit("shared/eyebrow_%s_female_remark.svg" % lo,
             svg_doc(BW, BH, '<path d="%s" fill="#fff" stroke="#fff" stroke-width="8" stroke-linejoin="round"/>\n' % fbrows[side],
                     "glow silhouette of the female %s eyebrow." % lo),
             "PLANE.%s_EYEBROW_FEMALE_REMARK" % side, "airplanes/shared/eyebrow_%s_female_remark.png" % lo, (BW // 2, BH // 2))
        ALIASES.append(("PLANE.%s_EYEBROW_REMARK_FEMALE" % side, "PLANE.%s_EYEBROW_FEMALE_REMARK" % side))

    lid = "M 7,13.5 C 12,10.5 20,10.5 25,13.5"
    lashes = "M 9.5,12.2 C 8,10 6.5,8.5 5,7.5 M 16,11 C 16,9 16,7.5 15.5,5.5 M 22.5,12.2 C 24,10 25.5,8.5 27,7.5"
    emit("shared/eyelash.svg",
         svg_doc(LW, LH, line(lid, 3) + line(lashes, 2.4),
                 "female eyelashes: a dark upper lid with three short lashes; %dx%d units, centred; the same image "
                 "sits on top of each eye (lx,ly and rx,ry)." % (LW, LH)),
         "PLANE.EYELASH", "airplanes/shared/eyelash.png", (LW // 2, LH // 2))
    emit("shared/eyelash_remark.svg",
         svg_doc(LW, LH, '<path d="%s %s" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>\n' % (lid, lashes),
                 "glow silhouette of the eyelashes."),
         "PLANE.EYELASH_REMARK", "airplanes/shared/eyelash_remark.png", (LW // 2, LH // 2))


# ---------------------------------------------------------------- propellers
# (name, edge-on?, span, canvas w, canvas h)
PROPS = [   # (type, description, edge-on, span, canvas w, canvas h, hub gap)
    (0, "nose propeller seen edge-on (side view)", True, 96, 36, 112, 15),
    (1, "nose propeller turned toward the viewer (3/4 view)", False, 92, 64, 108, 9),
    (2, "wing-engine propeller seen edge-on", True, 64, 28, 76, 9),
    (3, "wing-engine propeller turned (3/4 view)", False, 64, 48, 76, 9),
]


def blade(cx, cy, half, wid, up, frame, gap=9):
    """one blade, from the hub up (up=-1) or down (up=1); frame 1 is foreshortened."""
    L = half * (1.0 if frame == 0 else 0.42)
    w = wid * (1.0 if frame == 0 else 1.5)
    y0 = cy + up * gap
    y1 = cy + up * (gap + L)
    d = ("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z"
         % tuple(fmt(v) for v in (cx - w * 0.35, y0,
                                  cx - w * 0.6, y0 + up * L * 0.45, cx - w * 0.55, y1 - up * 6, cx - w * 0.2, y1,
                                  cx, y1 + up * 2, cx + w * 0.3, y1 + up * 1, cx + w * 0.45, y1 - up * 6,
                                  cx + w * 0.6, y0 + up * L * 0.45, cx + w * 0.35, y0, cx - w * 0.35, y0)))
    tip = "M %s,%s L %s,%s" % (fmt(cx - w), fmt(y1 - up * 5), fmt(cx + w), fmt(y1 - up * 5))
    return d, tip


def propeller_svg(pt, frame):
    _n, _desc, edge, span, W, H, gap = PROPS[pt]
    cx, cy = W / 2, H / 2
    half = span / 2 - gap
    wid = 8 if span > 80 else 7
    rx = 6 if edge else W / 2 - 6
    s = ""
    # motion blur disc
    hubcut = ""
    if edge:   # leave the hub band clear so the airplane's spinner shows through
        hubcut = ' mask="url(#hub)"'
        s += ('<mask id="hub" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d"><rect width="%d" height="%d" fill="#fff"/>'
              '<rect x="0" y="%s" width="%d" height="%s" fill="#000"/></mask>\n' % (W, H, W, H, fmt(cy - gap + 2), W, fmt(2 * gap - 4)))
    s += ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" fill-opacity=".32" stroke="#ffffff" stroke-opacity=".6" stroke-width="2"%s/>\n'
          % (fmt(cx), fmt(cy), fmt(rx), fmt(span / 2), hubcut))
    k = 1 if frame == 0 else -1
    s += ('<g fill="none" stroke="#ffffff" stroke-opacity=".85" stroke-width="2.5" stroke-linecap="round">'
          '<path d="M %s,%s C %s,%s %s,%s %s,%s"/><path d="M %s,%s C %s,%s %s,%s %s,%s"/></g>\n'
          % tuple(fmt(v) for v in (cx - k * (rx - 2), cy - span * 0.38, cx - k * (rx - 0.5), cy - span * 0.25, cx - k * (rx - 0.5), cy - span * 0.12, cx - k * (rx - 1), cy - span * 0.04,
                                   cx + k * (rx - 2), cy + span * 0.36, cx + k * (rx - 0.5), cy + span * 0.25, cx + k * (rx - 0.5), cy + span * 0.12, cx + k * (rx - 1), cy + span * 0.04)))
    g = ""
    clip = ""
    outl = ""
    for up in (-1, 1):
        d, tip = blade(0, 0, half, wid, up, frame, gap)
        g += '<path d="%s" fill="%s"/>' % (d, METAL_LIGHT)
        clip += '<path d="%s"/>' % d
        outl += '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (d, INK)
        g += '<g clip-path="url(#blades)"><path d="%s" stroke="#ffcf3f" stroke-width="10"/></g>' % tip
    tr = "translate(%s,%s)" % (fmt(cx), fmt(cy))
    if not edge:
        # turned toward the viewer: blades tilted, hub visible as a disc
        tr += " rotate(%d) scale(0.8,1)" % (28 if frame == 0 else -28)
    defs = '<clipPath id="blades">%s</clipPath>\n' % clip
    s += '<g transform="%s">%s%s</g>\n' % (tr, g, outl)
    if not edge:
        s += ('<circle cx="%s" cy="%s" r="7" fill="%s" stroke="%s" stroke-width="3"/><circle cx="%s" cy="%s" r="2.5" fill="#ffffff"/>\n'
              % (fmt(cx), fmt(cy), METAL_LIGHT, INK, fmt(cx - 2), fmt(cy - 2)))
    return svg_doc(W, H, s, "propeller type %d frame %d: %s. %dx%d units, centred on the hub (the propeller anchor). "
                   "Two frames alternate at Airplane::PropellersSpeed." % (pt, frame, _desc, W, H), defs)


def shared_props():
    for (pt, _d, _e, _s, W, H, _g) in PROPS:
        for frame in (0, 1):
            emit("shared/propeller_type%d_%d.svg" % (pt, frame), propeller_svg(pt, frame),
                 "PLANE.PROPELLERS.TYPE%d.%d" % (pt, frame), "airplanes/propellers/type%d_%d.png" % (pt, frame), (W // 2, H // 2))


# ---------------------------------------------------------------- indicators
ENERGY_COLS = ["#e8453c", "#f0622e", "#f58a29", "#f7b23a", "#eed437", "#b8d83c", "#82cc45", "#4cbf4a"]


def heart(cx, cy, s):
    return ("M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z"
            % tuple(fmt(v) for v in (cx, cy + s * 0.9,
                                     cx - s * 0.3, cy + s * 0.65, cx - s, cy + s * 0.15, cx - s, cy - s * 0.3,
                                     cx - s, cy - s * 0.85, cx - s * 0.2, cy - s * 0.95, cx, cy - s * 0.45,
                                     cx + s * 0.2, cy - s * 0.95, cx + s, cy - s * 0.85, cx + s, cy - s * 0.3,
                                     cx + s, cy + s * 0.15, cx + s * 0.3, cy + s * 0.65, cx, cy + s * 0.9)))


def energy_svg(n):
    W, H = 96, 32
    x0, x1, y0, y1 = 22, 90, 8, 25
    fillw = (x1 - x0 - 6) * (n + 1) / 8.0
    col = ENERGY_COLS[n]
    s = ('<rect x="%d" y="%d" width="%d" height="%d" rx="8.5" fill="#000" opacity=".2" transform="translate(1,2.5)"/>\n'
         % (x0, y0, x1 - x0, y1 - y0))
    s += '<rect x="%d" y="%d" width="%d" height="%d" rx="8.5" fill="%s" stroke="%s" stroke-width="3"/>\n' % (x0, y0, x1 - x0, y1 - y0, "#4a4862", INK)
    s += '<clipPath id="bar"><rect x="%d" y="%d" width="%s" height="%d" rx="5.5"/></clipPath>\n' % (x0 + 3, y0 + 3, fmt(fillw), y1 - y0 - 6)
    s += '<g clip-path="url(#bar)"><rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (W, H, col)
    s += '<rect x="0" y="%d" width="%d" height="4" fill="#000" opacity=".18"/>' % (y1 - 7, W)
    s += '<path d="M %d,%d L %d,%d" stroke="#fff" stroke-opacity=".7" stroke-width="2.5" stroke-linecap="round"/></g>\n' % (x0 + 6, y0 + 6, x1 - 6, y0 + 6)
    for k in (1, 2, 3):
        x = x0 + 3 + (x1 - x0 - 6) * k / 4.0
        s += '<path d="M %s,%d L %s,%d" stroke="%s" stroke-opacity=".35" stroke-width="1.5"/>\n' % (fmt(x), y0 + 4, fmt(x), y1 - 4, INK)
    hc = "#ff5a6e" if n >= 2 else "#c93548"
    hd = heart(16, 16.5, 12)
    s += '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (hd, hc, INK)
    s += '<path d="M 9,12 C 10,9.5 12,8.5 14,9" fill="none" stroke="#fff" stroke-width="2.5" stroke-linecap="round" stroke-opacity=".85"/>\n'
    if n <= 1:
        s += '<path d="M 16,8 L 13,15 L 18,18 L 15,26" fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % INK
    return svg_doc(W, H, s, "patience indicator frame %d of 8 (7 = full, 0 = nearly out): heart and bar, %dx%d units, centred." % (n, W, H))


def cloud(circles, sw=4, shade="#dfe5f1", shift=-5, cid="cl"):
    s = '<clipPath id="%s">%s</clipPath>\n' % (cid, "".join('<circle cx="%s" cy="%s" r="%s"/>' % tuple(fmt(v) for v in c) for c in circles))
    s += '<g fill="#000" opacity=".16" transform="translate(2,4)">%s</g>\n' % "".join('<circle cx="%s" cy="%s" r="%s"/>' % tuple(fmt(v) for v in c) for c in circles)
    s += '<g fill="%s" stroke="%s" stroke-width="%s">%s</g>\n' % (INK, INK, fmt(sw * 2), "".join('<circle cx="%s" cy="%s" r="%s"/>' % tuple(fmt(v) for v in c) for c in circles))
    s += '<g clip-path="url(#%s)"><rect x="-10" y="-10" width="300" height="300" fill="%s"/>' % (cid, shade)
    s += '<g fill="#ffffff" transform="translate(0,%s)">%s</g></g>\n' % (fmt(shift), "".join('<circle cx="%s" cy="%s" r="%s"/>' % tuple(fmt(v) for v in c) for c in circles))
    return s


def globe_circles(cx, cy, sx, sy):
    base = [(0, 0, 30), (-24, 6, 20), (24, 6, 20), (-14, -16, 19), (14, -18, 20), (-30, -6, 14), (32, -6, 14), (0, 18, 18), (-18, 18, 14), (18, 18, 14)]
    return [(cx + x * sx, cy + y * sy, r * (sx + sy) / 2) for (x, y, r) in base]


def bubbles():
    # thought bubble: 68x66 px, centred on the stored bubble centre; tail toward the lower left
    W, H = 136, 132
    cx, cy = 68, 64
    s = cloud(globe_circles(cx, cy, 1.0, 0.86))
    s += cloud([(26, 110, 7.5)], sw=3.5, cid="t1", shift=-3) + cloud([(13, 122, 4.5)], sw=3, cid="t2", shift=-2)
    emit("shared/globe.svg", svg_doc(W, H, s, "thought bubble, %dx%d units, centred on the bubble centre; the thought icon "
                                       "is drawn over its middle. Tail at the lower left (toward the airplane); the engine "
                                       "mirrors it as needed." % (W, H)),
         "INDICATORS.GLOBE", "airplanes/indicators/globe.png", (W // 2, H // 2))
    # nag pop: burst marks around the bubble and a red badge
    s = ""
    for k in range(10):
        a = 2 * math.pi * k / 10 + 0.3
        r0x, r0y = 56, 48
        p0 = (cx + r0x * 1.06 * math.cos(a), cy + r0y * 1.06 * math.sin(a))
        p1 = (cx + r0x * 1.22 * math.cos(a), cy + r0y * 1.22 * math.sin(a))
        s += '<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (fmt(p0[0]), fmt(p0[1]), fmt(p1[0]), fmt(p1[1]), INK)
        s += '<path d="M %s,%s L %s,%s" stroke="#ff7a2e" stroke-width="3" stroke-linecap="round"/>\n' % (fmt(p0[0]), fmt(p0[1]), fmt(p1[0]), fmt(p1[1]))
    bx, by = 112, 22
    s += '<circle cx="%d" cy="%d" r="13" fill="#e8453c" stroke="%s" stroke-width="3.5"/>' % (bx, by, INK)
    s += '<path d="M %d,%d L %d,%d" stroke="#fff" stroke-width="4" stroke-linecap="round"/><circle cx="%d" cy="%d" r="2.3" fill="#fff"/>\n' % (bx, by - 7, bx, by + 2, bx, by + 7)
    emit("shared/globe_nag.svg", svg_doc(W, H, s, "refusal pop drawn over the thought bubble (same canvas and centre as "
                                           "globe.svg); scaled up and faded by the engine."),
         "INDICATORS.GLOBE_NAG", "airplanes/indicators/globe_nag.png", (W // 2, H // 2))
    # queue trail bubbles
    W, H = 92, 80
    s = cloud(globe_circles(46, 41, 0.72, 0.62), sw=3.5, cid="ta")
    emit("shared/thought_a.svg", svg_doc(W, H, s, "queue trail bubble A (the big one that holds the place icon), centred."),
         "INDICATORS.THOUGHT_A", "airplanes/indicators/thought_a.png", (W // 2, H // 2))
    for name, r, size in (("B", 11.5, 32), ("C", 8, 24), ("D", 5.5, 16)):
        c = size / 2
        s = cloud([(c, c - 0.5, r)], sw=3, cid="t", shift=-max(2, r / 3))
        emit("shared/thought_%s.svg" % name.lower(), svg_doc(size, size, s, "queue trail bubble %s, centred." % name),
             "INDICATORS.THOUGHT_%s" % name, "airplanes/indicators/thought_%s.png" % name.lower(), (size // 2, size // 2))


def ink_path(d, fill, w=3.5, extra=""):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"%s/>\n' % (d, fill, INK, fmt(w), extra)


def mini_plane(angle, col="#3b8be0"):
    """a small airplane seen from the side, nose right, for the runway thought icons"""
    body = ("M 8,34 C 8,27 13,24 20,24 L 44,25 C 48,25 52,22 55,15 C 56,12 60,12 61,15 L 60,30 "
            "C 58,37 52,40 44,40 L 20,40 C 12,40 8,38 8,34 Z")
    s = '<g transform="rotate(%d,32,32)">' % angle
    s += ink_path(body, "#fdfcf7")
    s += ink_path("M 24,33 L 44,33 L 37,44 L 30,44 Z", col, 3)
    s += ink_path("M 54,17 L 61,15 L 60,27 Z", col, 2.5)
    for x in (22, 30, 38):
        s += '<circle cx="%d" cy="29.5" r="2.6" fill="%s" stroke="%s" stroke-width="1.6"/>' % (x, GLASS_LIGHT, INK)
    s += '</g>'
    return s


def icon_svg(k):
    s = ""
    if k == 0:      # land: plane gliding down toward a runway strip
        s += ink_path("M 4,52 L 60,52 L 60,59 L 4,59 Z", "#8a8fa2")
        s += '<path d="M 10,55.5 L 18,55.5 M 28,55.5 L 36,55.5 M 46,55.5 L 54,55.5" stroke="#fff" stroke-width="2.5" stroke-linecap="round"/>'
        s += '<g transform="translate(-4,-6)">' + mini_plane(16) + '</g>'
        s += ink_path("M 10,6 L 10,18 L 4,18 L 12,27 L 20,18 L 14,18 L 14,6 Z", "#4cbf4a", 2.5)
    elif k in (1, 6):   # gate: passenger and an arrow out of (1) or into (6) the plane door
        s += ink_path("M 6,10 C 6,7 8,6 11,6 L 29,6 C 32,6 34,7 34,10 L 34,58 L 6,58 Z", "#9fdcf6")
        s += ink_path("M 12,12 L 28,12 L 28,58 L 12,58 Z", "#5fb0df", 2.5)
        s += '<circle cx="44" cy="17" r="6.5" fill="#ffcf9a" stroke="%s" stroke-width="3"/>' % INK
        s += ink_path("M 36,42 C 36,30 38,26 44,26 C 50,26 52,30 52,42 Z", "#ff8a3c", 3)
        s += ink_path("M 39,42 L 39,56 M 49,42 L 49,56", "none", 4)
        if k == 1:
            s += ink_path("M 40,47 L 54,47 L 54,42 L 62,50 L 54,58 L 54,53 L 40,53 Z", "#4cbf4a", 2.5)
        else:
            s += ink_path("M 62,47 L 48,47 L 48,42 L 40,50 L 48,58 L 48,53 L 62,53 Z", "#3b8be0", 2.5)
    elif k == 2:    # hangar: wrench
        s += ink_path("M 18,10 C 10,14 8,24 13,30 L 36,53 C 39,56 44,56 47,53 C 50,50 50,45 47,42 L 24,19 "
                      "C 28,14 26,7 20,6 L 16,12 L 20,18 L 14,20 L 10,14 L 6,18 C 5,24 10,28 16,26", "#c9cdd8")
        s += '<circle cx="42" cy="48" r="3" fill="%s"/>' % INK
        s += ink_path("M 44,8 L 48,16 L 56,18 L 50,23 L 52,31 L 44,27 L 37,31 L 38,23 L 32,18 L 40,16 Z", "#ffcf3f", 2.5)
    elif k == 3:    # gas: fuel pump
        s += ink_path("M 12,14 C 12,10 14,8 18,8 L 34,8 C 38,8 40,10 40,14 L 40,56 L 12,56 Z", "#e8453c")
        s += ink_path("M 17,14 L 35,14 L 35,26 L 17,26 Z", "#ffffff", 2.5)
        s += '<path d="M 21,20 L 31,20" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % INK
        s += ink_path("M 8,56 L 44,56 L 44,60 L 8,60 Z", "#8a8fa2", 2.5)
        s += '<path d="M 40,20 C 50,20 52,24 52,30 L 52,44 C 52,48 56,48 56,44 L 56,24 L 50,16" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>' % INK
        s += '<path d="M 40,20 C 50,20 52,24 52,30 L 52,44 C 52,48 56,48 56,44 L 56,24 L 50,16" fill="none" stroke="#4a4862" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
        s += ink_path("M 20,36 C 20,32 26,30 26,30 C 26,30 32,32 32,36 C 32,40 29,42 26,42 C 23,42 20,40 20,36 Z", "#ffcf3f", 2.5)
    elif k == 4:    # wash: soap bubbles and a drop
        s += ink_path("M 24,8 C 24,8 10,26 10,36 C 10,46 16,52 24,52 C 32,52 38,46 38,36 C 38,26 24,8 24,8 Z", "#5fc8f0")
        s += '<path d="M 17,36 C 17,30 20,26 22,24" fill="none" stroke="#fff" stroke-width="3.5" stroke-linecap="round"/>'
        for (x, y, r) in ((46, 22, 8), (52, 40, 6), (44, 52, 5)):
            s += '<circle cx="%d" cy="%d" r="%d" fill="#e8f7ff" stroke="%s" stroke-width="3"/>' % (x, y, r, INK)
            s += '<path d="M %s,%s a %s,%s 0 0 1 %s,%s" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round"/>' % (fmt(x - r * 0.5), fmt(y - r * 0.1), fmt(r * 0.5), fmt(r * 0.5), fmt(r * 0.4), fmt(-r * 0.4))
    elif k == 5:    # luggage: suitcase
        s += ink_path("M 24,16 L 24,10 C 24,8 26,7 28,7 L 36,7 C 38,7 40,8 40,10 L 40,16", "none", 4)
        s += ink_path("M 8,20 C 8,17 10,16 13,16 L 51,16 C 54,16 56,17 56,20 L 56,50 C 56,53 54,54 51,54 L 13,54 C 10,54 8,53 8,50 Z", "#c9773a")
        s += '<path d="M 8,44 L 56,44" stroke="#9a5526" stroke-width="4"/>'
        s += ink_path("M 20,16 L 20,54 M 44,16 L 44,54", "none", 3)
        s += ink_path("M 28,26 L 36,26 L 36,32 L 28,32 Z", "#ffcf3f", 2.5)
        s += '<path d="M 13,22 L 18,22" stroke="#fff" stroke-width="3" stroke-linecap="round" stroke-opacity=".7"/>'
    elif k == 7:    # take off: plane climbing with an up arrow
        s += ink_path("M 4,52 L 60,52 L 60,59 L 4,59 Z", "#8a8fa2")
        s += '<path d="M 10,55.5 L 18,55.5 M 28,55.5 L 36,55.5 M 46,55.5 L 54,55.5" stroke="#fff" stroke-width="2.5" stroke-linecap="round"/>'
        s += '<g transform="translate(-2,-4)">' + mini_plane(-24) + '</g>'
        s += ink_path("M 10,27 L 10,15 L 4,15 L 12,6 L 20,15 L 14,15 L 14,27 Z", "#4cbf4a", 2.5)
    elif k == 8:    # painting: brush with a drop of paint
        s += ink_path("M 40,6 L 52,18 L 30,40 L 18,28 Z", "#c9773a")
        s += ink_path("M 18,28 L 30,40 L 26,44 L 14,32 Z", "#c9cdd8", 3)
        s += ink_path("M 14,32 L 26,44 C 22,52 14,56 6,56 C 6,48 8,38 14,32 Z", "#e85d9a")
        s += ink_path("M 46,40 C 46,40 38,50 38,54 C 38,58 42,60 46,60 C 50,60 54,58 54,54 C 54,50 46,40 46,40 Z", "#3b8be0", 3)
    return svg_doc(64, 64, s, "thought icon %d, 64x64 units, centred in the thought bubble." % k)


ICON_NAMES = ["land on a runway", "unload at a gate", "hangar repair", "gas station", "wash", "luggage",
              "load at a gate", "take off from a runway", "painting spot"]


def passengers():
    def wrap(body):   # drawn on a 64-unit grid, shipped at 48 units (24 px)
        return '<g transform="scale(.75)">\n%s</g>\n' % body

    def badge(col, dark):
        return ('<circle cx="32" cy="34" r="27" fill="#000" opacity=".2"/>'
                '<circle cx="32" cy="32" r="27" fill="%s" stroke="%s" stroke-width="4"/>'
                '<ellipse cx="32" cy="22" rx="17" ry="8" fill="#fff" opacity=".3"/>\n' % (col, INK))
    # pregnant woman: pram
    s = badge("#ff9ec4", "#e0407e")
    s += ink_path("M 14,30 L 46,30 C 46,40 40,44 30,44 C 20,44 14,40 14,30 Z", "#ffffff")
    s += ink_path("M 14,30 C 14,20 20,14 30,14 L 30,30 Z", "#3b8be0", 3)
    s += ink_path("M 46,30 L 50,22 L 54,22", "none", 3)
    s += '<circle cx="21" cy="49" r="4.5" fill="%s" stroke="%s" stroke-width="2.5"/><circle cx="39" cy="49" r="4.5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (METAL_LIGHT, INK, METAL_LIGHT, INK)
    s += ink_path(heart(40, 17, 5), "#e8453c", 2.2)
    emit("shared/passenger_pregnant.svg", svg_doc(48, 48, wrap(s), "special passenger icon: pregnant woman (a pram on a pink badge)."),
         "PREGNANT", "airplanes/indicators/passenger_pregnant.png", (24, 24))
    # organ bag: cooler box with a heart
    s = badge("#7fd8e8", "#1e9ac4")
    s += ink_path("M 24,20 L 24,16 C 24,14 26,13 28,13 L 36,13 C 38,13 40,14 40,16 L 40,20", "none", 3.5)
    s += ink_path("M 12,22 C 12,20 13,19 15,19 L 49,19 C 51,19 52,20 52,22 L 52,46 C 52,48 51,49 49,49 L 15,49 C 13,49 12,48 12,46 Z", "#ffffff")
    s += '<path d="M 12,26 L 52,26" stroke="%s" stroke-width="3"/>' % INK
    s += ink_path(heart(32, 37, 8), "#e8453c", 2.8)
    emit("shared/passenger_organbag.svg", svg_doc(48, 48, wrap(s), "special passenger icon: organ for transplant (cooler box with a heart)."),
         "ORGANBAG", "airplanes/indicators/passenger_organbag.png", (24, 24))
    # president: star badge
    s = badge("#3a5bb8", "#22357a")
    s += ink_path("M 24,44 L 18,58 L 26,55 L 30,61 L 32,46 M 40,44 L 46,58 L 38,55 L 34,61 L 32,46", "#e8453c", 3)
    s += ink_path("M 32,9 L 38.5,22 L 52.5,23.5 L 42,33 L 45,47 L 32,40 L 19,47 L 22,33 L 11.5,23.5 L 25.5,22 Z", "#ffcf3f", 3.5)
    s += '<path d="M 28,20 L 31,14" stroke="#fff" stroke-width="3" stroke-linecap="round"/>'
    emit("shared/passenger_president.svg", svg_doc(48, 48, wrap(s), "special passenger icon: president (gold star with ribbons)."),
         "PRESIDENT", "airplanes/indicators/passenger_president.png", (24, 24))


def shared_indicators():
    for n in range(8):
        emit("shared/energy_%d.svg" % n, energy_svg(n), "INDICATORS.ENERGY.%d" % n, "airplanes/indicators/energy_%d.png" % n, (48, 16))
    bubbles()
    for k in range(9):
        emit("shared/icon_%d.svg" % k, icon_svg(k), "INDICATORS.ICONS.%d" % k, "airplanes/indicators/icons_%d.png" % k, (32, 32))
    passengers()


# ---------------------------------------------------------------- anchors
def px(v):
    return v // 2 if v % 2 == 0 else v / 2.0


def anchors():
    out = ["# Airplane anchors, generated by make_svgs.py. All values are SCREEN PIXELS.",
           "# Every image is meant to be declared Centered=\"true\"; offsets are from the centre of the",
           "# type's body canvas to the centre of the part image, nose pointing LEFT (x grows toward the",
           "# tail, y grows down). The body layers, gear and pontoons share the body canvas (offset 0 0).",
           "#",
           "# canvas   TYPE  WIDTH HEIGHT  GROUND_Y  DESPY  ENERGY_Y  EYES_MOVEMENT",
           "#   GROUND_Y: wheel contact line, pixels from the canvas top. DESPY = 28 - (GROUND_Y - HEIGHT/2),",
           "#   so that with the drawing offset DespY - 28 the wheels stand on the airplane position.",
           "#   ENERGY_Y: suggested EnergyVarYDesp (indicator just below the wheels).",
           "# eyes     TYPE  PERSP  X Y  VISIBLE            (image PLANE.TYPE<n>.EYES_OPENED / _CLOSED)",
           "# mouth    TYPE  PERSP  X Y  VISIBLE            (images PLANE.MOUTH.<0..17>)",
           "# brows    TYPE  PERSP  LX LY  RX RY  FLIP  DRAW_FIRST_WHEN_BACK   (left = nearer the nose)",
           "# lashes   TYPE  PERSP  LX LY  RX RY           (PLANE.EYELASH on top of each eye)",
           "# rail     TYPE  PERSP  X Y   RESOURCE  REMARK (wheel frames RESOURCE.0 .1 .2)",
           "# pontoons TYPE  PERSP  X Y   RESOURCE  REMARK",
           "# prop     TYPE  PERSP  NUMBER  X Y  PROP_TYPE  BACK   (PLANE.PROPELLERS.TYPE<PROP_TYPE>.<frame>)",
           ""]
    for T in TYPES:
        n, W, H, G = T["n"], T["W"], T["H"], T["ground"]
        cx, cy = W // 2, H // 2
        gpx = G // 2
        despy = 28 - (gpx - H // 4)
        out.append("canvas %d %d %d %d %d %d %d" % (n, W // 2, H // 2, gpx, despy, 12, 1))
        ex0, ey0, ew, eh, ecx, ecy = T["eyes_box"]
        ecx_img = ex0 + ew / 2.0
        ecy_img = ey0 + eh / 2.0
        e_off = (int((ecx_img - cx) / 2), int((ecy_img - cy) / 2))
        m_off = ((T["mouth"][0] - cx) // 2, (T["mouth"][1] - cy) // 2)
        bb = T["brows_back"]
        b = brow_pos(T)
        lash_l, lash_r = lash_pos(T)
        shift = {0: (0, 0), 1: (-2, 1), 2: (0, 0)}
        for p in range(3):
            sx, sy = shift[p]
            vis = 0 if p == 2 else 1
            out.append("eyes %d %d %d %d %d" % (n, p, e_off[0] + sx, e_off[1] + sy, vis))
        for p in range(3):
            sx, sy = shift[p]
            vis = 0 if p == 2 else 1
            out.append("mouth %d %d %d %d %d" % (n, p, m_off[0] + sx, m_off[1] + sy, vis))
        for p in range(3):
            sx, sy = shift[p]
            src = bb if p == 2 else b
            out.append("brows %d %d %d %d %d %d 0 1" % (n, p, (ev(src[0][0]) - cx) // 2 + sx, (ev(src[0][1]) - cy) // 2 + sy,
                                                         (ev(src[1][0]) - cx) // 2 + sx, (ev(src[1][1]) - cy) // 2 + sy))
        for p in range(3):
            sx, sy = shift[p]
            out.append("lashes %d %d %d %d %d %d" % (n, p, (lash_l[0] - cx) // 2 + sx, (lash_l[1] - cy) // 2 + sy,
                                                    (lash_r[0] - cx) // 2 + sx, (lash_r[1] - cy) // 2 + sy))
        for p in range(3):
            out.append("rail %d %d 0 0 PLANE.TYPE%d.RAIL.P%d PLANE.TYPE%d.RAIL_REMARK.P%d" % (n, p, n, p, n, p))
        for p in range(3):
            out.append("pontoons %d %d 0 0 PLANE.TYPE%d.PANTOONS.P%d PLANE.TYPE%d.PANTOONS_REMARK.P%d" % (n, p, n, p, n, p))
        for p in range(3):
            for (num, x, y, pt, back) in T["props"].get(p, []):
                out.append("prop %d %d %d %d %d %d %d" % (n, p, num, (x - cx) // 2, (y - cy) // 2, pt, 1 if back else 0))
        out.append("")
    return "\n".join(out)


def main():
    for T in TYPES:
        build_type(T)
    shared_face()
    shared_props()
    shared_indicators()
    for T in TYPES:
        info_file(T)
    for path, text in sorted(FILES.items()):
        full = os.path.join(HERE, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    lines = ["# Render manifest for the airplane art, generated by make_svgs.py.",
             "# RESOURCE_ID  SOURCE_SVG (relative to this folder)  WIDTH  HEIGHT  OUTPUT_PNG (relative to the rendered data root)",
             "# Every SVG is drawn at 2 units per pixel, so WIDTH x HEIGHT is half its viewBox."]
    w1 = max(len(r[0]) for r in RENDER)
    w2 = max(len(r[1]) for r in RENDER)
    for (rid, svg, w, h, out) in RENDER:
        lines.append("%s  %s  %3d %3d  %s" % (rid.ljust(w1), svg.ljust(w2), w, h, out))
    with open(os.path.join(HERE, "render.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(HERE, "anchors.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(anchors())
    al = ["# Alias ids: ALIAS  RESOURCE_ID (declare the alias as a second Surface on the same PNG)."]
    al += ["%s  %s" % a for a in ALIASES]
    with open(os.path.join(HERE, "aliases.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(al) + "\n")
    print("wrote %d SVGs, %d render lines" % (len(FILES), len(RENDER)))


if __name__ == "__main__":
    main()
