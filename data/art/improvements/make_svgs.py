#!/usr/bin/env python3
"""Writes the improvement shop art: one round glossy badge per improvement in two states
(ACTIVE in full colour, GRAYED desaturated and dimmed), the "bought" tick overlay and the
soft highlight bar of the selected list row, plus render.txt and the IMPROVEMENTS group of data/resources.xml.

Deterministic: run `python3 make_svgs.py` in this folder; the SVGs it writes are the
sources the build renders. Everything is drawn here as SVG text, no clip art.

Units: 2 SVG units per screen pixel, like the airplanes. An icon is a 112 x 112 canvas
rendered at 56 x 56; the badge ink ring is 4 units (2 px), pictogram outlines 3.5 units,
small details 2.5 units.

The generator also reads ../../scripts/improvements_enum.as and stops with an error when
an improvement of the enumeration has no icon here (or an icon has no improvement), so a
new improvement cannot reach the shop without its picture.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "data"))
from resources_group import replace_group  # noqa: E402  (shared with the other art generators)

HERE = os.path.dirname(os.path.abspath(__file__))
ENUM = os.path.join(HERE, "..", "..", "scripts", "improvements_enum.as")

INK = "#2b2b3a"
WHITE = "#ffffff"

ICON_PX = 56          # rendered icon size (square)
ICON_U = 112          # icon canvas in SVG units
BOUGHT_PX = 64        # the tick overlay canvas (centred on the icon)
REMARK_W, REMARK_H = 108, 64   # highlight bar (the list is 100 wide, rows 60 high)

# Badge face colours: (main, bevel shade, gloss)
FACES = {
    "orange": ("#ff9a2e", "#d9661a", "#ffd29a"),
    "purple": ("#8d5fd8", "#6440aa", "#cdb4f5"),
    "blue":   ("#3d7fe0", "#2a5bb0", "#a9c8f7"),
    "navy":   ("#34558f", "#223a68", "#8ea8d8"),
    "sky":    ("#4fb2e8", "#2f86c2", "#b5e2fa"),
    "green":  ("#55bf45", "#36963a", "#b4eca2"),
    "teal":   ("#2bb3a5", "#1c867c", "#93e6dc"),
    "pink":   ("#ec5f9e", "#bf3f7a", "#f9b4d3"),
    "gold":   ("#ffc23a", "#dc911c", "#ffe9a8"),
    "red":    ("#e64a3e", "#b42f2c", "#ffa99e"),
    "lime":   ("#9acd32", "#6f9e1e", "#d9f29b"),
    "magenta": ("#cf55c0", "#9d3a92", "#efb3e8"),
    "indigo": ("#5d63d8", "#4045a8", "#b6b9f4"),
}

# pictogram palette
STEEL = "#d5dce6"
STEEL_SHADE = "#a3afc0"
CREAM = "#fff6de"
CREAM_SHADE = "#ecd9b0"
RED = "#e0433a"
RED_SHADE = "#b72c2c"
YELLOW = "#ffd23f"
YELLOW_SHADE = "#e3a21a"
BROWN = "#b8733f"
BROWN_SHADE = "#8c5229"
COFFEE = "#7a4a2a"
SAND = "#f0c987"
SAND_SHADE = "#d39d55"
SCREEN = "#2f5fa8"
ICE = "#dff4ff"
WATER = "#8fd6ff"
GATE_BLUE = "#3b8be0"


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def svg_open(w, h, vw, vh, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%s" height="%s" viewBox="0 0 %s %s">\n<!-- %s -->\n' % (fmt(w), fmt(h), fmt(vw), fmt(vh), comment))


def write(rel, text):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


# ---------------------------------------------------------------------------------------
# drawing helpers
# ---------------------------------------------------------------------------------------
def shape(d, fill, w=3.5, extra=""):
    """A filled path with the ink outline."""
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>\n' % (d, fill, INK, fmt(w), extra))


def line(d, colour, w, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>\n' % (d, colour, fmt(w), extra))


def inked_line(d, colour, w, ink=3.5):
    """A thick stroke with an ink border: ink first, the colour on top."""
    return line(d, INK, w + 2 * ink) + line(d, colour, w)


def circle(cx, cy, r, fill, w=3.5, extra=""):
    return ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>\n'
            % (fmt(cx), fmt(cy), fmt(r), fill, INK, fmt(w), extra))


def dot(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>\n' % (fmt(cx), fmt(cy), fmt(r), fill, extra)


def clip_shade(cid, d, shade_d, shade):
    """A crisp darker band along the lower edge of shape d (clipped to it)."""
    return ('<clipPath id="%s"><path d="%s"/></clipPath>'
            '<path d="%s" fill="%s" clip-path="url(#%s)"/>\n' % (cid, d, shade_d, shade, cid))


def shaded(cid, d, fill, shade, shade_d, w=3.5):
    """Fill, lower-edge shade, then the outline on top."""
    return ('<path d="%s" fill="%s"/>\n' % (d, fill) + clip_shade(cid, d, shade_d, shade)
            + '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>\n' % (d, INK, fmt(w)))


def speed_lines(x0, ys, lengths):
    """White speed lines with an ink border, ending at x0 (they trail to the left)."""
    s = ""
    for y, ln in zip(ys, lengths):
        s += inked_line("M %s,%s L %s,%s" % (fmt(x0 - ln), fmt(y), fmt(x0), fmt(y)), WHITE, 4, 2.5)
    return s


def rrect(x, y, w, h, r):
    return ("M %s,%s L %s,%s Q %s,%s %s,%s L %s,%s Q %s,%s %s,%s L %s,%s Q %s,%s %s,%s L %s,%s Q %s,%s %s,%s Z"
            % tuple(fmt(float(v)) for v in (x + r, y, x + w - r, y, x + w, y, x + w, y + r, x + w, y + h - r,
                                               x + w, y + h, x + w - r, y + h, x + r, y + h, x, y + h, x, y + h - r,
                                               x, y + r, x, y, x + r, y)))


def puff_cloud(cx, cy, s, fill="#f7f9fc", shade="#d3dbe6"):
    """A three-bump cloud, width about 40 s."""
    d = ("M %s,%s " % (fmt(cx - 18 * s), fmt(cy + 8 * s))
         + "A %s,%s 0 0 1 %s,%s " % (fmt(7 * s), fmt(7 * s), fmt(cx - 12 * s), fmt(cy - 3 * s))
         + "A %s,%s 0 0 1 %s,%s " % (fmt(10 * s), fmt(10 * s), fmt(cx + 6 * s), fmt(cy - 6 * s))
         + "A %s,%s 0 0 1 %s,%s " % (fmt(8 * s), fmt(8 * s), fmt(cx + 19 * s), fmt(cy + 8 * s)) + "Z")
    return d


# ---------------------------------------------------------------------------------------
# pictograms (canvas 112 x 112, badge face centred near (56, 53))
# ---------------------------------------------------------------------------------------
def pic_coffee_and_cake():
    s = ""
    # steam
    s += inked_line("M 33,40 Q 29,35 33,30 Q 37,25 33,20", "#f1f4fa", 3.5, 2.2)
    s += inked_line("M 44,40 Q 40,35 44,30 Q 48,25 44,20", "#f1f4fa", 3.5, 2.2)
    # saucer
    s += shape("M 16,80 Q 38,88 60,80 Q 60,76 56,76 L 20,76 Q 16,76 16,80 Z", "#eef2f8", 3)
    # handle
    s += inked_line("M 52,54 Q 64,52 63,61 Q 62,70 52,68", WHITE, 4, 3)
    # cup
    cup = "M 20,46 L 56,46 L 54,70 Q 53,78 45,78 L 31,78 Q 23,78 22,70 Z"
    s += shaded("cupsh", cup, WHITE, "#d7deea", "M 0,71 L 112,71 L 112,112 L 0,112 Z")
    s += '<path d="M 21,46 L 55,46 L 54.5,52 L 21.5,52 Z" fill="%s"/>\n' % COFFEE
    s += shape(cup, "none")
    s += dot(27, 58, 2.2, WHITE, ' opacity=".9"')
    # cake slice: sponge, cream layer, pink icing top, cherry
    cake = "M 60,82 L 94,82 L 94,58 Z"
    s += shaded("cakesh", cake, "#ffd9a3", "#e9b676", "M 0,77 L 112,77 L 112,112 L 0,112 Z")
    s += '<path d="M 70,75 L 94,68 L 94,72 L 66,78 Z" fill="#fff5e6" clip-path="url(#cakesh)"/>\n'
    s += shape("M 58,80 L 95,57 Q 97,56 97,59 L 96,63 L 62,82 Q 57,83 58,80 Z", "#ff7aa8", 3)
    s += shape(cake, "none")
    s += circle(91, 52, 5, RED, 3)
    s += line("M 91,47 Q 92,41 97,39", INK, 2.5)
    s += dot(89.5, 50.5, 1.5, WHITE)
    return s


def pic_in_flight_movies():
    s = ""
    # screen on a small stand
    s += shape("M 44,72 L 40,82 L 62,82 L 58,72 Z", STEEL, 3)
    s += shape(rrect(14, 26, 70, 48, 7), "#eef2f8", 3.5)
    s += shaded("scrsh", rrect(20, 32, 58, 36, 3), SCREEN, "#244a86", "M 0,62 L 112,62 L 112,112 L 0,112 Z", 2.5)
    s += '<path d="M 24,36 L 46,36 L 24,50 Z" fill="#ffffff" opacity=".18"/>\n'
    s += shape("M 41,39 L 59,50 L 41,61 Z", WHITE, 3)
    # popcorn: box with red stripes, puffs on top
    s += circle(69, 58, 6, "#fff3c4", 2.5) + circle(79, 54, 7, "#fff3c4", 2.5) + circle(89, 58, 6, "#fff3c4", 2.5)
    s += circle(74, 52, 5, "#ffe58c", 2.5) + circle(85, 51, 5, "#ffe58c", 2.5)
    box = "M 64,60 L 94,60 L 90,90 L 68,90 Z"
    s += '<path d="%s" fill="%s"/>\n' % (box, WHITE)
    s += ('<clipPath id="popc"><path d="%s"/></clipPath><g clip-path="url(#popc)" fill="%s">'
          '<path d="M 66,58 L 72,58 L 73,92 L 69,92 Z"/><path d="M 76.5,58 L 82.5,58 L 82,92 L 77,92 Z"/>'
          '<path d="M 87,58 L 93,58 L 90,92 L 86,92 Z"/></g>\n' % (box, RED))
    s += '<path d="M 60,84 L 100,84 L 100,100 L 60,100 Z" fill="%s" opacity=".22" clip-path="url(#popc)"/>\n' % INK
    s += shape(box, "none")
    return s


def pic_radar():
    s = ""
    # signal arcs from the feed
    for r in (12, 21):
        a0, a1 = math.radians(-80), math.radians(-10)
        d = "M %s,%s A %d,%d 0 0 1 %s,%s" % (fmt(68 + r * math.cos(a0)), fmt(36 + r * math.sin(a0)), r, r,
                                             fmt(68 + r * math.cos(a1)), fmt(36 + r * math.sin(a1)))
        s += inked_line(d, WHITE, 4, 2.5)
    # mast and base
    s += shape("M 40,88 L 46,68 L 58,68 L 64,88 Z", STEEL, 3.5)
    s += shape(rrect(32, 84, 40, 8, 3), "#8793a6", 3)
    # dish: a bowl opening to the upper right
    dish = "M 24,44 A 30,30 0 0 0 66,84 Z"
    s += shaded("dishsh", dish, "#f4f7fb", "#c3cddb", "M 0,60 Q 30,66 40,112 L 0,112 Z")
    s += '<path d="M 24,44 L 66,84" stroke="%s" stroke-width="5" opacity=".18"/>\n' % INK
    s += shape(dish, "none")
    # feed arm and horn
    s += inked_line("M 45,64 L 64,40", STEEL, 3.5, 2.5)
    s += circle(66, 38, 5, RED, 3)
    return s


def pic_long_range_radar():
    s = ""
    cx, cy, r = 56, 53, 30
    s += circle(cx, cy, r + 6, "#c9d2de", 3.5)
    s += '<circle cx="%d" cy="%d" r="%d" fill="#1d6b4f"/>\n' % (cx, cy, r)
    # sweep wedge
    a0, a1 = math.radians(-90), math.radians(-30)
    s += ('<path d="M %d,%d L %s,%s A %d,%d 0 0 1 %s,%s Z" fill="#7ef0b0" opacity=".45"/>\n'
          % (cx, cy, fmt(cx + r * math.cos(a0)), fmt(cy + r * math.sin(a0)), r, r,
             fmt(cx + r * math.cos(a1)), fmt(cy + r * math.sin(a1))))
    for rr in (10, 20):
        s += '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="#5fd49a" stroke-width="1.8" opacity=".8"/>\n' % (cx, cy, rr)
    s += line("M %d,%d L %d,%d M %d,%d L %d,%d" % (cx - r, cy, cx + r, cy, cx, cy - r, cx, cy + r), "#5fd49a", 1.8,
              ' opacity=".8"')
    s += line("M %d,%d L %s,%s" % (cx, cy, fmt(cx + r * math.cos(a1)), fmt(cy + r * math.sin(a1))), "#c8ffe0", 3)
    # blips: airplanes far away, in the palette colours
    for bx, by, col in ((70, 34, "#ff7aa8"), (38, 42, "#ffd23f"), (44, 70, "#ff9a2e"), (74, 64, "#5ab4ff")):
        s += circle(bx, by, 4, col, 2)
    # glass and rim
    s += '<path d="M %d,%d A %d,%d 0 0 1 %d,%d Q %d,%d %d,%d Z" fill="#ffffff" opacity=".16"/>\n' % (
        cx - r + 4, cy - 2, r - 4, r - 4, cx + r - 4, cy - 2, cx, cy - 14, cx - r + 4, cy - 2)
    s += '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="3"/>\n' % (cx, cy, r, INK)
    return s


def snowflake(cx, cy, r, w=4):
    d = ""
    for k in range(6):
        a = math.radians(90 + 60 * k)
        ex, ey = cx + r * math.cos(a), cy - r * math.sin(a)
        d += "M %s,%s L %s,%s " % (fmt(float(cx)), fmt(float(cy)), fmt(ex), fmt(ey))
        mx, my = cx + 0.6 * r * math.cos(a), cy - 0.6 * r * math.sin(a)
        for da in (-40, 40):
            b = a + math.radians(180 + da)
            d += "M %s,%s L %s,%s " % (fmt(mx), fmt(my), fmt(mx + 0.32 * r * math.cos(b)), fmt(my - 0.32 * r * math.sin(b)))
    return inked_line(d.strip(), WHITE, w, 2.5)


def pic_de_icer():
    s = ""
    s += snowflake(30, 34, 16)
    # warm spray from the nozzle toward the flake
    for d in ("M 50,46 L 42,40", "M 52,42 L 47,33", "M 48,50 L 40,49"):
        s += inked_line(d, "#ffb13b", 3.5, 2.2)
    # truck: tank, cab, wheels
    tank = rrect(22, 58, 48, 24, 9)
    s += shaded("tanksh", tank, "#ff9a2e", "#dd6b1a", "M 0,75 L 112,75 L 112,112 L 0,112 Z")
    s += '<path d="M 30,63 L 60,63" stroke="#ffd29a" stroke-width="3.5" stroke-linecap="round"/>\n'
    cab = "M 68,82 L 68,52 Q 68,48 72,48 L 84,48 Q 89,48 91,53 L 96,68 L 96,82 Z"
    s += shaded("cabsh", cab, "#ffd23f", "#e3a21a", "M 0,75 L 112,75 L 112,112 L 0,112 Z")
    s += shape("M 74,54 L 84,54 Q 86,54 87,56 L 90,65 L 74,65 Z", "#bfe6ff", 2.5)
    s += shape(cab, "none")
    # nozzle arm on the tank
    s += inked_line("M 56,58 L 56,52 L 52,47", STEEL, 3.5, 2.5)
    for wx in (36, 82):
        s += circle(wx, 84, 8, "#3a3a4c", 3) + dot(wx, 84, 3, "#c9d2de")
    return s


def pic_anti_fog():
    s = ""
    # fog blown to the right, with wind lines
    s += shape(puff_cloud(82, 44, 0.72), "#eef2f7", 3)
    s += shape(puff_cloud(86, 70, 0.6), "#eef2f7", 3)
    for d in ("M 52,40 Q 60,36 66,40", "M 54,56 Q 64,52 72,57", "M 52,72 Q 60,70 66,73"):
        s += inked_line(d, WHITE, 3.5, 2.2)
    # fan: stand, guard, blades, hub
    s += '<g transform="translate(4 0)">\n'
    s += shape("M 30,72 L 26,88 L 42,88 L 38,72 Z", "#8793a6", 3)
    s += shape(rrect(18, 86, 32, 6, 3), "#6d788a", 3)
    s += circle(34, 54, 22, "#dce4ee", 3.5)
    for k in range(3):
        a = 90 + 120 * k
        s += ('<g transform="rotate(%d 34 54)"><path d="M 34,54 C 30,44 30,36 37,34 C 43,33 43,44 34,54 Z" '
              'fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/></g>\n' % (a, "#4fa6e6", INK))
    s += circle(34, 54, 5, RED, 2.5)
    s += '<circle cx="34" cy="54" r="17" fill="none" stroke="%s" stroke-width="1.5" opacity=".45"/>\n' % INK
    s += '</g>\n'
    return s


def pic_anti_sand():
    s = ""
    # sand pile being swept away, grains flying
    dune = "M 58,88 Q 70,62 84,66 Q 96,70 102,88 Z"
    s += shaded("dunesh", dune, SAND, SAND_SHADE, "M 0,82 L 112,82 L 112,112 L 0,112 Z")
    for gx, gy, r in ((72, 56, 2.6), (82, 52, 2.2), (92, 56, 2), (66, 64, 1.8)):
        s += circle(gx, gy, r, SAND, 1.8)
    # push broom: handle, wooden head, bristles
    s += inked_line("M 18,20 L 44,64", "#8c5229", 5, 3)
    s += shape(rrect(13, 13, 14, 9, 4), RED, 3, ' transform="rotate(60 20 17.5)"')
    bristles = "M 20,70 L 62,70 L 66,88 L 16,88 Z"
    s += shaded("brissh", bristles, YELLOW, YELLOW_SHADE, "M 0,83 L 112,83 L 112,112 L 0,112 Z")
    s += line("M 28,73 L 26,86 M 36,73 L 35,86 M 46,73 L 46,86 M 54,73 L 56,86", YELLOW_SHADE, 2)
    s += shape(bristles, "none", 3)
    s += shape(rrect(18, 62, 46, 10, 4), BROWN, 3)
    return s


def pic_fast_gates():
    s = ""
    s += speed_lines(30, (50, 62, 74), (16, 22, 14))
    # building: wall, roof band, door, windows
    wall = rrect(36, 40, 56, 46, 4)
    s += shaded("wallsh", wall, CREAM, CREAM_SHADE, "M 0,80 L 112,80 L 112,112 L 0,112 Z")
    s += shape(wall, "none")
    s += shape(rrect(32, 30, 64, 14, 6), GATE_BLUE, 3.5)
    s += '<path d="M 38,34 L 90,34" stroke="#8cc4ff" stroke-width="3" stroke-linecap="round"/>\n'
    s += shape("M 54,86 L 54,62 Q 54,54 64,54 Q 74,54 74,62 L 74,86 Z", GATE_BLUE, 3)
    s += line("M 64,56 L 64,86", INK, 2.5)
    s += shape(rrect(41, 52, 9, 12, 2), "#bfe6ff", 2.5) + shape(rrect(78, 52, 9, 12, 2), "#bfe6ff", 2.5)
    # motion chevrons over the door: passengers hurrying in
    s += inked_line("M 58,70 L 62,74 L 58,78 M 66,70 L 70,74 L 66,78", YELLOW, 2.5, 1.8)
    return s


def pic_fast_gas_station():
    s = ""
    s += speed_lines(30, (48, 60, 72), (14, 20, 12))
    # pump body
    body = "M 36,88 L 36,36 Q 36,26 46,26 L 62,26 Q 72,26 72,36 L 72,88 Z"
    s += shaded("pumpsh", body, RED, RED_SHADE, "M 0,80 L 112,80 L 112,112 L 0,112 Z")
    s += '<path d="M 41,34 Q 42,31 46,31 L 56,31" stroke="#ff9a8e" stroke-width="3" fill="none" stroke-linecap="round"/>\n'
    s += shape(body, "none")
    s += shape(rrect(42, 36, 24, 16, 3), "#eafaff", 2.5)
    s += line("M 47,44 L 61,44", "#3a7bd5", 3)
    s += shape(rrect(30, 86, 48, 6, 3), "#6d788a", 3)
    # hose and nozzle
    s += inked_line("M 72,62 Q 86,62 86,50 L 86,40", "#3a3a4c", 3.5, 2)
    s += shape("M 80,42 L 80,32 Q 80,28 84,28 L 92,28 Q 95,28 95,31 L 95,36 L 90,36 L 90,42 Z", "#3a3a4c", 2.5)
    # drop of fuel
    s += shape("M 55,58 Q 62,66 62,71 A 7,7 0 0 1 48,71 Q 48,66 55,58 Z", YELLOW, 2.5)
    return s


def pic_fast_hangar():
    s = ""
    s += speed_lines(26, (54, 66, 78), (12, 18, 10))
    # hangar: low wide arch with a slatted door
    arch = "M 28,86 L 28,62 Q 28,38 62,38 Q 96,38 96,62 L 96,86 Z"
    s += shaded("archsh", arch, "#a7b3c4", "#7f8ca0", "M 0,81 L 112,81 L 112,112 L 0,112 Z")
    s += '<path d="M 40,86 L 40,62 L 84,62 L 84,86 Z" fill="#4a5468"/>\n'
    s += line("M 40,69 L 84,69 M 40,76 L 84,76", "#66728a", 2)
    s += shape(arch, "none")
    # wrench across the door: ink body, steel body, jaw cut in both (the ink cut narrower)
    s += ('<mask id="jawink" maskUnits="userSpaceOnUse" x="0" y="0" width="112" height="112">'
          '<rect width="112" height="112" fill="#fff"/>'
          '<path d="M 90,14 L 80,30 L 86,34 L 96,18 Z" fill="#000"/></mask>\n')
    s += ('<mask id="jawsteel" maskUnits="userSpaceOnUse" x="0" y="0" width="112" height="112">'
          '<rect width="112" height="112" fill="#fff"/>'
          '<path d="M 89,10 L 77,29 L 88,36 L 100,17 Z" fill="#000"/></mask>\n')
    handle = "M 50,90 L 80,38"
    s += '<g mask="url(#jawink)">' + line(handle, INK, 17) + dot(84, 30, 14.5, INK) + '</g>\n'
    s += '<g mask="url(#jawsteel)">' + line(handle, STEEL, 10) + dot(84, 30, 11, STEEL) + '</g>\n'
    s += line("M 52,86 L 76,44", "#f4f7fb", 3, ' opacity=".9"')
    s += circle(53, 84, 2.6, "#8793a6", 1.5)
    return s


def pic_fast_luggage():
    s = ""
    s += speed_lines(34, (48, 60, 72), (14, 20, 12))
    s += inked_line("M 54,34 L 54,26 Q 54,22 58,22 L 74,22 Q 78,22 78,26 L 78,34", "#5a3a22", 3.5, 2.5)
    case = rrect(36, 32, 60, 46, 8)
    s += shaded("casesh", case, BROWN, BROWN_SHADE, "M 0,70 L 112,70 L 112,112 L 0,112 Z")
    s += '<path d="M 44,38 L 88,38" stroke="#dd9a62" stroke-width="3" stroke-linecap="round"/>\n'
    s += shape(case, "none")
    for x in (48, 84):
        s += '<rect x="%d" y="32" width="6" height="46" fill="#f3d27a" stroke="%s" stroke-width="2.5"/>\n' % (x - 3, INK)
    s += shape(rrect(60, 50, 12, 8, 2), "#f3d27a", 2.5)
    for wx in (46, 86):
        s += circle(wx, 83, 5, "#3a3a4c", 2.5)
    return s


def pic_wash_and_go():
    s = ""
    # pipe and shower head
    s += inked_line("M 86,16 L 86,26 Q 86,32 80,32 L 66,32", STEEL, 5, 3)
    head = "M 50,30 Q 64,28 70,40 L 40,48 Q 38,34 50,30 Z"
    s += shaded("headsh", head, STEEL, STEEL_SHADE, "M 0,43 L 112,35 L 112,112 L 0,112 Z")
    s += shape(head, "none")
    # water drops
    for x, y in ((42, 58), (54, 56), (66, 54), (48, 70), (60, 68)):
        s += shape("M %d,%d Q %d,%d %d,%d A 4,4 0 0 1 %d,%d Q %d,%d %d,%d Z"
                   % (x, y - 6, x + 4, y, x + 4, y + 1, x - 4, y + 1, x - 4, y, x, y - 6), WATER, 2.2)
    # soap bubbles
    for bx, by, r in ((30, 82, 8), (46, 86, 6), (80, 76, 10), (94, 58, 6), (66, 86, 5)):
        s += circle(bx, by, r, "#e6f7ff", 2.5)
        s += dot(bx - r * 0.35, by - r * 0.35, r * 0.3, WHITE)
    # sparkle
    s += shape("M 94,26 Q 95,33 101,34 Q 95,35 94,42 Q 93,35 87,34 Q 93,33 94,26 Z", WHITE, 2.2)
    return s


def pic_painting_spot():
    s = ""
    # fresh paint on the wall under the roller, with drips
    swath = "M 20,40 L 68,40 L 68,74 Q 62,80 56,74 Q 50,68 44,78 Q 38,88 32,80 Q 26,72 20,76 Z"
    s += shaded("swathsh", swath, "#ff7aa8", "#e2558c", "M 0,70 L 112,66 L 112,112 L 0,112 Z")
    s += '<path d="M 26,46 L 26,66" stroke="#ffc0d8" stroke-width="3" stroke-linecap="round" opacity=".8"/>\n'
    s += shape(swath, "none", 3)
    s += shape("M 35,80 L 35,88 A 3.5,3.5 0 0 1 28,88 L 28,80 Z", "#ff7aa8", 2.5)
    s += shape("M 64,72 L 64,80 A 3.5,3.5 0 0 1 57,80 L 57,72 Z", "#ff7aa8", 2.5)
    # frame and handle at the side
    s += inked_line("M 70,33 L 86,33 L 86,56", STEEL_SHADE, 4, 2.5)
    handle = rrect(80, 54, 12, 34, 5)
    s += shaded("gripsh", handle, YELLOW, YELLOW_SHADE, "M 0,82 L 112,82 L 112,112 L 0,112 Z", 3)
    # roller
    roller = rrect(16, 22, 56, 22, 10)
    s += shaded("rollsh", roller, "#ff7aa8", "#dd4f86", "M 0,37 L 112,37 L 112,112 L 0,112 Z")
    s += '<path d="M 26,28 L 60,28" stroke="#ffc0d8" stroke-width="3.5" stroke-linecap="round"/>\n'
    s += shape(roller, "none")
    return s


def pic_vip_stop_spot():
    s = ""
    # red carpet in perspective
    carpet = "M 44,34 L 68,34 L 92,88 L 20,88 Z"
    s += shaded("carpsh", carpet, RED, RED_SHADE, "M 0,80 L 112,80 L 112,112 L 0,112 Z")
    s += line("M 46,38 L 25,84 M 66,38 L 87,84", YELLOW, 2.5)
    s += shape(carpet, "none")
    # stanchions and velvet ropes
    for x in (16, 96):
        s += inked_line("M %d,86 L %d,56" % (x, x), YELLOW, 4, 2.5)
        s += circle(x, 54, 5, YELLOW, 2.5)
        s += shape(rrect(x - 7, 86, 14, 5, 2.5), YELLOW_SHADE, 2.5)
    s += inked_line("M 16,58 Q 24,70 32,60", "#8a2a6a", 3, 2)
    s += inked_line("M 96,58 Q 88,70 80,60", "#8a2a6a", 3, 2)
    # star at the end of the carpet
    pts = []
    for k in range(10):
        r = 13 if k % 2 == 0 else 5.8
        a = math.radians(-90 + k * 36)
        pts.append("%s,%s" % (fmt(56 + r * math.cos(a)), fmt(26 + r * math.sin(a))))
    s += shape("M " + " L ".join(pts) + " Z", YELLOW, 3)
    return s


def pic_extra_stop_spot():
    s = ""
    # painted parking bay on tarmac
    s += shape("M 20,88 L 32,62 L 80,62 L 92,88 Z", "#5b6377", 3)
    s += line("M 30,84 L 39,66 M 82,84 L 73,66", WHITE, 3)
    # the sign: blue plate with a white P on a post
    s += inked_line("M 56,70 L 56,52", STEEL, 4, 2.5)
    s += shape(rrect(36, 16, 40, 40, 8), "#2f7fe0", 3.5)
    s += '<path d="M 40,22 L 72,22" stroke="#8cc4ff" stroke-width="3" stroke-linecap="round"/>\n'
    s += shape("M 49,48 L 49,24 L 58,24 Q 67,24 67,32.5 Q 67,41 58,41 L 55,41 L 55,48 Z "
               "M 55,29 L 55,36 L 58,36 Q 61,36 61,32.5 Q 61,29 58,29 Z", WHITE, 2.5, ' fill-rule="evenodd"')
    # plus badge
    s += circle(84, 36, 10, "#5cc94a", 3)
    s += line("M 84,30 L 84,42 M 78,36 L 90,36", WHITE, 3.5)
    return s


def pic_extra_plane():
    s = ""
    # small chubby airplane, nose left, slightly climbing
    g = '<g transform="rotate(-12 50 58)">\n'
    g += shape("M 68,50 L 76,30 Q 78,26 82,28 L 84,30 L 82,52 Z", "#f4f7fb", 3)    # fin
    body = "M 14,62 Q 14,46 34,46 L 70,46 Q 84,46 86,54 Q 86,62 74,66 L 32,72 Q 14,74 14,62 Z"
    g += shaded("planesh", body, "#f4f7fb", "#c9d2de", "M 0,63 L 112,58 L 112,112 L 0,112 Z")
    g += '<path d="M 30,62 L 86,55 L 86,60 L 30,67 Z" fill="#ff9a2e" clip-path="url(#planesh)"/>\n'
    g += shape(body, "none")
    g += shape("M 18,54 Q 20,48 28,48 L 28,56 Z", "#bfe6ff", 2.5)                    # cockpit window
    for x in (38, 47, 56, 65):
        g += circle(x, 55, 2.6, "#bfe6ff", 1.8)
    g += shape("M 40,64 L 60,62 L 54,76 Q 52,79 48,78 Z", "#dce4ee", 3)             # wing
    g += '</g>\n'
    s += g
    # "+1" badge
    s += circle(80, 76, 15, "#5cc94a", 3.5)
    s += line("M 70,76 L 80,76 M 75,71 L 75,81", WHITE, 3.5)
    s += line("M 84,71 L 87,68 L 87,84", WHITE, 3.5)
    return s


# improvement name (enum name without IMPROVEMENT_) -> (face colour, pictogram, what it shows)
ICONS = [
    ("COFFEE_AND_CAKE", "orange", pic_coffee_and_cake, "steaming coffee cup on a saucer and a slice of cake with a cherry"),
    ("IN_FLIGHT_MOVIES", "purple", pic_in_flight_movies, "movie screen with a play sign and a box of popcorn"),
    ("RADAR", "blue", pic_radar, "radar dish on a mast sending signal arcs"),
    ("LONG_RANGE_RADAR", "navy", pic_long_range_radar, "big round radar scope with a sweep and coloured blips"),
    ("DE_ICER", "sky", pic_de_icer, "de-icing truck spraying warm fluid at a snowflake"),
    ("ANTI_FOG", "green", pic_anti_fog, "fan blowing fog clouds away"),
    ("ANTI_SAND", "teal", pic_anti_sand, "rolling brush on a handle sweeping a sand pile"),
    ("FAST_GATES", "pink", pic_fast_gates, "gate building with hurry chevrons at the door, speed lines"),
    ("FAST_GAS_STATION", "gold", pic_fast_gas_station, "red fuel pump with a fuel drop, speed lines"),
    ("FAST_HANGAR", "red", pic_fast_hangar, "wrench across a hangar arch, speed lines"),
    ("FAST_LUGGAGE", "lime", pic_fast_luggage, "suitcase on wheels, speed lines"),
    ("WASH_AND_GO", "magenta", pic_wash_and_go, "shower head with water drops and soap bubbles"),
    ("PAINTING_SPOT", "indigo", pic_painting_spot, "paint roller leaving a fresh stripe with drips"),
    ("VIP_STOP_SPOT", "purple", pic_vip_stop_spot, "red carpet between gold stanchions, gold star"),
    ("EXTRA_STOP_SPOT", "green", pic_extra_stop_spot, "blue parking sign \"P\" over a parking bay, plus badge"),
    ("EXTRA_PLANE", "sky", pic_extra_plane, "small airplane climbing, \"+1\" badge"),
]


# ---------------------------------------------------------------------------------------
# badge and files
# ---------------------------------------------------------------------------------------
def badge(face):
    main, dark, light = FACES[face]
    return ('<circle cx="56" cy="60" r="50" fill="#000" opacity=".22"/>\n'
            '<circle cx="56" cy="56" r="50" fill="%s"/>\n'
            '<circle cx="56" cy="56" r="46" fill="%s"/>\n'
            '<circle cx="56" cy="52" r="42" fill="%s"/>\n'
            '<ellipse cx="56" cy="29" rx="26" ry="11" fill="%s" opacity=".55"/>\n' % (INK, dark, main, light))


SILHOUETTE = ('<filter id="sil" x="-0.1" y="-0.1" width="1.2" height="1.2">'
              '<feColorMatrix type="matrix" values="0 0 0 0 0.17  0 0 0 0 0.17  0 0 0 0 0.23  0 0 0 1 0"/></filter>\n')
# Grayed: luminance only, pulled toward a mid grey and dimmed (the shop tints it further).
GRAYED = ('<filter id="gray" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
          '<feColorMatrix type="saturate" values="0"/>'
          '<feComponentTransfer><feFuncR type="linear" slope=".68" intercept=".17"/>'
          '<feFuncG type="linear" slope=".68" intercept=".17"/><feFuncB type="linear" slope=".68" intercept=".17"/>'
          '</feComponentTransfer></filter>\n')


def icon_svg(name, face, pic, what, grayed):
    body = ('<defs>\n%s%s<g id="pic">\n%s</g>\n</defs>\n' % (SILHOUETTE, GRAYED, pic()))
    content = (badge(face)
               + '<use xlink:href="#pic" transform="translate(0 3)" filter="url(#sil)" opacity=".3"/>\n'
               + '<use xlink:href="#pic"/>\n')
    if grayed:
        content = '<g filter="url(#gray)">\n' + content + '</g>\n'
    state = "GRAYED (desaturated, dimmed)" if grayed else "ACTIVE"
    comment = "improvement %s, %s: %s on a %s badge. %d x %d px, centred." % (
        name, state, what, face, ICON_PX, ICON_PX)
    return svg_open(ICON_PX, ICON_PX, ICON_U, ICON_U, comment) + body + content + "</svg>\n"


def bought_svg():
    # canvas 64 x 64 px (128 units) centred on the icon; tick badge at the lower right
    s = svg_open(BOUGHT_PX, BOUGHT_PX, 128, 128,
                 "bought overlay: green tick badge at the lower right of an icon. 64 x 64 px, centred on the icon.")
    s += '<circle cx="97" cy="99" r="23" fill="#000" opacity=".25"/>\n'
    s += '<circle cx="95" cy="95" r="23" fill="%s"/>\n' % INK
    s += '<circle cx="95" cy="95" r="19.5" fill="#36a03a"/>\n'
    s += '<circle cx="95" cy="92.5" r="17" fill="#5cc94a"/>\n'
    s += '<ellipse cx="95" cy="83" rx="10" ry="4.5" fill="#b4eca2" opacity=".6"/>\n'
    s += line("M 85,94 L 92,101 L 106,84", INK, 11, ' opacity=".35" transform="translate(0 2)"')
    s += line("M 85,93 L 92,100 L 106,83", WHITE, 6.5)
    return s + "</svg>\n"


def remark_svg():
    w, h = REMARK_W * 2, REMARK_H * 2
    s = svg_open(REMARK_W, REMARK_H, w, h,
                 "selected-row highlight of the shop list: a soft warm bar drawn under the row, faded by the list. "
                 "%d x %d px, centred on the row." % (REMARK_W, REMARK_H))
    s += ('<defs><filter id="soft" x="-0.2" y="-0.3" width="1.4" height="1.6"><feGaussianBlur stdDeviation="6"/></filter>'
          '<filter id="softer" x="-0.2" y="-0.3" width="1.4" height="1.6"><feGaussianBlur stdDeviation="9"/></filter>'
          '</defs>\n')
    s += '<rect x="18" y="16" width="%d" height="%d" rx="40" fill="#ffe27a" opacity=".8" filter="url(#softer)"/>\n' % (
        w - 36, h - 32)
    s += '<rect x="30" y="26" width="%d" height="%d" rx="34" fill="#fff6c8" opacity=".85" filter="url(#soft)"/>\n' % (
        w - 60, h - 52)
    return s + "</svg>\n"


def enum_names():
    with open(ENUM) as f:
        text = f.read()
    names = set()
    for m in re.finditer(r"\bIMPROVEMENT_([A-Z0-9_]+)\s*=", text):
        n = m.group(1)
        names.add("EXTRA_PLANE" if n.startswith("EXTRA_PLANE_STAGE_") else n)
    return names


def main():
    have = {n for n, _, _, _ in ICONS}
    want = enum_names()
    if have != want:
        sys.exit("make_svgs.py: icons and improvements differ: missing %s, unknown %s"
                 % (sorted(want - have) or "none", sorted(have - want) or "none"))

    rows = []       # (id, svg, w, h, png)
    surfaces = []   # (namespace, name, png)
    for name, face, pic, what in ICONS:
        low = name.lower()
        for state, grayed in (("ACTIVE", False), ("GRAYED", True)):
            rel = "icons/%s_%s.svg" % (low, state.lower())
            png = "improvements/%s_%s.png" % (low, state.lower())
            write(rel, icon_svg(name, face, pic, what, grayed))
            rows.append(("IMPROVEMENTS.%s.%s" % (name, state), rel, ICON_PX, ICON_PX, png))
            surfaces.append((name, state, png))
    write("overlays/bought.svg", bought_svg())
    write("overlays/remark.svg", remark_svg())
    rows.append(("IMPROVEMENTS.BOUGHT", "overlays/bought.svg", BOUGHT_PX, BOUGHT_PX, "improvements/bought.png"))
    rows.append(("IMPROVEMENTS.REMARK", "overlays/remark.svg", REMARK_W, REMARK_H, "improvements/remark.png"))

    out = ["# Render manifest for the improvement shop art, generated by make_svgs.py.",
           "# RESOURCE_ID  SOURCE_SVG (relative to this folder)  WIDTH  HEIGHT  OUTPUT_PNG (relative to the rendered data root)"]
    wid = max(len(r[0]) for r in rows) + 2
    wsv = max(len(r[1]) for r in rows) + 2
    for rid, rel, w, h, png in rows:
        out.append("%s%s%4d %4d  %s" % (rid.ljust(wid), rel.ljust(wsv), w, h, png))
    write("render.txt", "\n".join(out) + "\n")

    x = ['<!-- Improvement shop: icon pairs, bought overlay and list highlight; generated by '
         'data/art/improvements/make_svgs.py. -->',
         '<Atlas Width="512" Height="512" Filter="BILINEAR">',
         '  <Namespace Name="IMPROVEMENTS">',
         '    <Surface Name="BOUGHT" File="improvements/bought.png" Centered="true"/>',
         '    <Surface Name="REMARK" File="improvements/remark.png" Centered="true"/>']
    for name, _, _, _ in ICONS:
        low = name.lower()
        x.append('    <Namespace Name="%s">' % name)
        for state in ("ACTIVE", "GRAYED"):
            x.append('      <Surface Name="%s" File="improvements/%s_%s.png" Centered="true"/>'
                     % (state, low, state.lower()))
        x.append('    </Namespace>')
    x += ['  </Namespace>', '</Atlas>']
    replace_group("IMPROVEMENTS", "\n".join(x))


if __name__ == "__main__":
    main()
