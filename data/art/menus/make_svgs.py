#!/usr/bin/env python3
"""Writes the art of the menus: the dialog kit, the loading screen, the main menu and the two
logo intros, plus render.txt and their groups of data/resources.xml.

Deterministic: run `python3 make_svgs.py` in this folder; the SVGs it writes are the sources
the build renders. Everything is drawn here as SVG text; the airplanes parked on the apron and
seen through the cabin window are composed from the layers of ../airplanes (read at generation
time and inlined by the interface art's helpers, so every SVG stands alone).

Units: every SVG is authored in screen pixels (viewBox = pixel size). Ink outline 2 px on bodies
(3 px on the big title letters), 1.5 px on small parts, like the in-game interface art.

Stretchable pictures (nine-part frames and three-part bars) keep their middle rows and columns
uniform, so the engine may stretch the middle to any size; every rounded corner, end cap and
highlight end stays inside the caps documented in README.md.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "data"))
sys.path.insert(0, os.path.join(HERE, "..", "gui"))
from resources_group import atlas_surfaces, replace_group  # noqa: E402  (shared with the other art generators)
import make_svgs as G  # noqa: E402  (the interface art: palette and the airplane composer)

fmt = G.fmt
INK = G.INK
SHADOW = G.SHADOW
CREAM, CREAM_SHADE = G.CREAM, G.CREAM_SHADE
GOLD, GOLD_SHADE, GOLD_LIGHT = G.GOLD, G.GOLD_SHADE, G.GOLD_LIGHT
ORANGE, ORANGE_SHADE, ORANGE_LIGHT = G.ORANGE, G.ORANGE_SHADE, G.ORANGE_LIGHT
BLUE, BLUE_SHADE, BLUE_LIGHT = G.BLUE, G.BLUE_SHADE, G.BLUE_LIGHT
NAVY, NAVY_SHADE = G.NAVY, G.NAVY_SHADE
RED, RED_SHADE = G.RED, G.RED_SHADE
GREEN, GREEN_SHADE = G.GREEN, G.GREEN_SHADE
# The dialog panel's field: a warm toffee, dark enough that the outlined white font reads on it.
TOFFEE = "#a8683f"
TOFFEE_SHADE = "#8a5231"
TOFFEE_LIGHT = "#c4845a"
SKY_TOP = "#4fa8e8"
SKY_LOW = "#cdeefc"
TARMAC = "#8a8f9e"
TARMAC_SHADE = "#747988"
GRASS = "#7cc85a"
GRASS_SHADE = "#5aa846"

SHEET = []      # (resource id, svg path, w, h, png path)
SURFACES = []   # (resource id, png path, attrs dict)


def svg_open(w, h, comment):
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n<!-- %s -->\n' % (w, h, w, h, comment))


def write(rel, text):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def add(rid, rel, w, h, body, comment, **attrs):
    """Writes one SVG and registers it for render.txt and the resource fragment."""
    write(rel, svg_open(w, h, comment) + body + "</svg>\n")
    png = "menus/" + rel[:-4] + ".png"
    SHEET.append((rid, rel, w, h, png))
    SURFACES.append((rid, png, attrs))


def rrect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>\n' % (
        fmt(float(x)), fmt(float(y)), fmt(float(w)), fmt(float(h)), fmt(float(r)), fill, extra)


def outline(x, y, w, h, r, width=2):
    return rrect(x, y, w, h, r, "none", ' stroke="%s" stroke-width="%s"' % (INK, fmt(float(width))))


def text(x, y, s, size, fill, family="Cherry Bomb", stroke=None, sw=0, extra=""):
    """Text centred on x with its baseline at y; with a stroke, an ink outline under the fill."""
    fam = ('font-family="Quicksand" font-weight="bold"' if family == "Quicksand" else 'font-family="%s"' % family)
    out = ""
    if stroke:
        out += ('<text x="%s" y="%s" %s font-size="%s" text-anchor="middle" fill="%s" stroke="%s" stroke-width="%s" '
                'stroke-linejoin="round"%s>%s</text>\n' % (fmt(float(x)), fmt(float(y)), fam, fmt(float(size)), stroke,
                                                           stroke, fmt(float(sw)), extra, s))
    out += ('<text x="%s" y="%s" %s font-size="%s" text-anchor="middle" fill="%s"%s>%s</text>\n'
            % (fmt(float(x)), fmt(float(y)), fam, fmt(float(size)), fill, extra, s))
    return out


def blur(name, sd):
    return '<filter id="%s" x="-0.3" y="-0.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="%s"/></filter>\n' % (
        name, fmt(float(sd)))


# ---------------------------------------------------------------------------------------
# Dialog kit (GUI.DIALOGS.*)
# ---------------------------------------------------------------------------------------

def back_box():
    # 64 x 64 nine-part frame: columns/rows 0..20 | 20..42 | 42..64. The right and bottom borders
    # are 2 px wider than the left and top ones: they hold the offset shadow.
    s = ['<defs>%s</defs>\n' % blur("sh", 1.2)]
    s.append(rrect(3, 4, 58, 58, 17, SHADOW, ' opacity=".35" filter="url(#sh)"'))
    s.append(rrect(2, 2, 58, 58, 16, INK))
    s.append(rrect(3.5, 3.5, 55, 55, 14.5, CREAM_SHADE))        # crisp lower shade of the rim
    s.append(rrect(3.5, 3.5, 55, 51, 14.5, CREAM))              # rim face
    s.append('<path d="M 10,6.5 L 52,6.5" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity=".9"/>\n')
    # the toffee field, sunk into the rim: ink edge, dark top lip, light bottom lip
    s.append(rrect(13, 13, 36, 36, 7, INK))
    s.append(rrect(14.5, 14.5, 33, 33, 5.5, TOFFEE_LIGHT))
    s.append(rrect(14.5, 14.5, 33, 31.5, 5.5, TOFFEE))
    s.append(rrect(14.5, 14.5, 33, 4, 2, TOFFEE_SHADE))
    add("GUI.DIALOGS.BACK.BOX", "dialogs/back_box.svg", 64, 64, "".join(s),
        "dialog panel, nine-part frame 64 x 64: columns and rows 0..20 | 20..42 (stretched) | 42..64; cream rim "
        "around a toffee field that the outlined white font reads on")


def separator():
    # 24 x 10, three-part with 7-px caps: an engraved groove (dark line over a light one)
    s = [rrect(1, 3, 22, 3, 1.5, TOFFEE_SHADE),
         rrect(1, 3, 22, 2, 1, "#6a3c22"),
         rrect(1, 6, 22, 2, 1, TOFFEE_LIGHT)]
    add("GUI.DIALOGS.SEPARATOR", "dialogs/separator.svg", 24, 10, "".join(s),
        "separator groove, 24 x 10, three-part with 7-px caps (middle 7..17 stretched); centred on its line")


def pill(x, y, w, h, main, shade, light, rim=None):
    """Glossy pill face (outline, bevel, face, gloss), h = outline height."""
    r = h / 2.0
    s = [rrect(x, y, w, h, r, INK),
         rrect(x + 2, y + 2, w - 4, h - 4, r - 2, shade),
         rrect(x + 3, y + 2.5, w - 6, h - 8, r - 4, main)]
    if rim:
        s.append(rrect(x + 3, y + 2.5, w - 6, h - 8, r - 4, "none", ' stroke="%s" stroke-width="1.5"' % rim))
    s.append(rrect(x + 10, y + 5, w - 20, (h - 8) * 0.32, (h - 8) * 0.16, light, ' opacity=".6"'))
    return "".join(s)


def buttons():
    # 70 x 50, three-part with 23-px caps; the pill is 42 px tall (radius 21) from x 2, so its
    # round ends and the gloss's ends stay inside the caps; 3 px of soft shadow below.
    def body(main, shade, light, lit):
        s = ['<defs>%s</defs>\n' % blur("sh", 1.3)]
        if lit:
            s.append(rrect(0.5, 1, 69, 47, 23.5, "#fff3a0", ' opacity=".9" filter="url(#sh)"'))
        s.append(rrect(2, 6, 66, 42, 21, SHADOW, ' opacity=".3" filter="url(#sh)"'))
        s.append(pill(2, 3, 66, 42, main, shade, light, rim=GOLD_LIGHT if lit else None))
        return "".join(s)
    add("GUI.DIALOGS.BUTTON", "dialogs/button.svg", 70, 50, body(BLUE, BLUE_SHADE, "#bfe3ff", False),
        "dialog button, glossy blue pill, 70 x 50, three-part with 23-px caps (middle 23..47 stretched); centred")
    add("GUI.DIALOGS.BUTTON_OVER", "dialogs/button_over.svg", 70, 50, body("#4aa3ee", BLUE, "#d6eeff", True),
        "dialog button lit for hovering: same pill, brighter, with a warm glow; drawn over BUTTON")


def checkboxes():
    # 36 x 36, centred: a sunken square well (the click circle has radius 15)
    def well(lit):
        s = ['<defs>%s</defs>\n' % blur("sh", 1.2)]
        if lit:
            s.append(rrect(1, 1, 34, 34, 11, "#fff3a0", ' opacity=".95" filter="url(#sh)"'))
        s.append(rrect(5, 6, 27, 27, 8, SHADOW, ' opacity=".3"'))
        s.append(rrect(4, 4, 28, 28, 8, INK))
        s.append(rrect(5.5, 5.5, 25, 25, 6.5, GOLD_LIGHT if lit else CREAM))
        s.append(rrect(9, 9, 18, 18, 4, INK))
        s.append(rrect(10.2, 10.2, 15.6, 15.6, 3, NAVY))
        s.append(rrect(10.2, 10.2, 15.6, 3.5, 1.7, NAVY_SHADE))
        return "".join(s)
    add("GUI.DIALOGS.CHECKBOX_BACK", "dialogs/checkbox_back.svg", 36, 36, well(False),
        "check box, 36 x 36, centred: cream rim around a navy well", Centered="true")
    add("GUI.DIALOGS.CHECKBOX_OVER", "dialogs/checkbox_over.svg", 36, 36, well(True),
        "check box lit for hovering, drawn over CHECKBOX_BACK", Centered="true")
    tick = "M 9,18 L 16,26 L 29,7"
    s = ['<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-linejoin="round" '
         'opacity=".35" transform="translate(1,2)"/>\n' % (tick, SHADOW),
         '<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>\n' % (tick, INK),
         '<path d="%s" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>\n' % (tick, GREEN),
         '<path d="M 10.5,17.5 L 15.5,23" fill="none" stroke="#c8f5b0" stroke-width="1.5" stroke-linecap="round"/>\n']
    add("GUI.DIALOGS.CHECKBOX_ON", "dialogs/checkbox_on.svg", 36, 36, "".join(s),
        "green tick, 36 x 36, centred, drawn over the check box when checked", Centered="true")


def slider():
    # groove 30 x 20, three-part with 10-px caps on both ends (middle 10..20 stretched)
    s = [rrect(2, 5, 26, 12, 6, INK),
         rrect(3.5, 6.5, 23, 9, 4.5, "#3a5c94"),
         rrect(3.5, 6.5, 23, 6.5, 3.25, NAVY_SHADE),
         '<path d="M 8,17.8 L 22,17.8" stroke="%s" stroke-width="1.2" stroke-linecap="round" opacity=".5"/>\n' % "#ffffff"]
    add("GUI.DIALOGS.BAR", "dialogs/bar.svg", 30, 20, "".join(s),
        "slider groove, 30 x 20, three-part with 10-px caps (middle 10..20 stretched); the groove's centre line is row 11")

    def knob(lit):
        s = ['<defs>%s</defs>\n' % blur("sh", 1.2)]
        if lit:
            s.append('<circle cx="14" cy="15" r="13.5" fill="#fff3a0" filter="url(#sh)"/>\n')
        s.append('<circle cx="15" cy="18" r="11" fill="%s" opacity=".3"/>\n' % SHADOW)
        s.append('<circle cx="14" cy="15" r="11" fill="%s"/>\n' % INK)
        s.append('<circle cx="14" cy="15" r="9.5" fill="%s"/>\n' % (ORANGE if lit else GOLD_SHADE))
        s.append('<circle cx="14" cy="13.8" r="8.3" fill="%s"/>\n' % (GOLD_LIGHT if lit else GOLD))
        s.append('<ellipse cx="12" cy="10.5" rx="4.5" ry="2.4" fill="#ffffff" opacity=".7"/>\n')
        s.append('<path d="M 11,15 L 11,19 M 14,15 L 14,19 M 17,15 L 17,19" stroke="%s" stroke-width="1.3" '
                 'stroke-linecap="round" opacity=".55"/>\n' % GOLD_SHADE)
        return "".join(s)
    add("GUI.DIALOGS.NIPPLE", "dialogs/nipple.svg", 28, 30, knob(False),
        "slider knob, 28 x 30, hot-spot (14, 15): the knob's centre, drawn at value x width on the groove line", Centered="true")
    add("GUI.DIALOGS.NIPPLE_OVER", "dialogs/nipple_over.svg", 28, 30, knob(True),
        "slider knob lit for hovering (same hot-spot), drawn over NIPPLE", Centered="true")


def editbox():
    # 50 x 44, three-part: left cap 0..18, middle 18..32 stretched, right cap 32..50
    s = [rrect(2, 5, 46, 36, 13, SHADOW, ' opacity=".25"'),
         rrect(2, 3, 46, 36, 13, INK),
         rrect(3.5, 4.5, 43, 33, 11.5, CREAM),
         rrect(6, 7, 38, 28, 9, INK),
         rrect(7.2, 8.2, 35.6, 25.6, 8, "#35538a"),
         rrect(7.2, 8.2, 35.6, 22, 8, NAVY),
         rrect(7.2, 8.2, 35.6, 4, 2, NAVY_SHADE)]
    add("GUI.DIALOGS.EDITBOX", "dialogs/editbox.svg", 50, 44, "".join(s),
        "edit box, 50 x 44, three-part: caps 0..18 and 32..50, middle 18..32 stretched; navy field for white text; centred")


def combobox():
    # 36 x 96 nine-part: columns 0..12 | 12..24 | 24..36, rows 0..32 | 32..64 | 64..96.
    # The top and bottom bands (32 px) hold the scroll arrows; the middle is the list well.
    s = [rrect(2, 3, 33, 92, 10, SHADOW, ' opacity=".3"'),
         rrect(1, 1, 33, 92, 10, INK),
         rrect(2.5, 2.5, 30, 89, 8.5, "#35538a"),
         # list well, sunk between the bands
         '<rect x="2.5" y="30" width="30" height="36" fill="%s"/>\n' % NAVY,
         '<rect x="2.5" y="30" width="30" height="3" fill="%s"/>\n' % NAVY_SHADE,
         '<rect x="2.5" y="28.5" width="30" height="1.5" fill="%s"/>\n' % INK,
         '<rect x="2.5" y="66" width="30" height="1.5" fill="%s"/>\n' % INK,
         '<path d="M 9,5.5 L 26,5.5" stroke="#7fa6dd" stroke-width="1.5" stroke-linecap="round"/>\n']
    add("GUI.DIALOGS.COMBOBOX.BACK", "dialogs/combobox_back.svg", 36, 96, "".join(s),
        "list frame, nine-part 36 x 96: columns 0..12 | 12..24 | 24..36, rows 0..32 | 32..64 | 64..96; "
        "arrow bands at the top and bottom, navy list well in the middle")

    def band(up):
        # light for the hovered arrow band, shaped like the frame's top (or bottom) band
        y, h = (2.5, 26) if up else (3.5, 26)
        d = ('<path d="M 2.5,%s L 2.5,%s Q 2.5,%s %s,%s L 24,%s Q 32.5,%s 32.5,%s L 32.5,%s Z"' %
             ((fmt(y + h), fmt(y + 8.5), fmt(y), fmt(11), fmt(y), fmt(y), fmt(y), fmt(y + 8.5), fmt(y + h)))
             if up else
             '<path d="M 2.5,%s L 2.5,%s Q 2.5,%s 11,%s L 24,%s Q 32.5,%s 32.5,%s L 32.5,%s Z"' %
             (fmt(y), fmt(y + h - 8.5), fmt(y + h), fmt(y + h), fmt(y + h), fmt(y + h), fmt(y + h - 8.5), fmt(y)))
        return ('<defs><linearGradient id="g" x1="0" y1="%d" x2="0" y2="%d"><stop offset="0" stop-color="#fff3a0" stop-opacity=".75"/>'
                '<stop offset="1" stop-color="#fff3a0" stop-opacity=".15"/></linearGradient></defs>\n'
                % ((0, 1) if up else (1, 0)) + d + ' fill="url(#g)"/>\n')
    add("GUI.DIALOGS.COMBOBOX.REMARK_UP", "dialogs/combobox_remark_up.svg", 36, 32, band(True),
        "light over the list's upper arrow band when hovered, 36 x 32: three-part like the frame's columns "
        "(caps 0..12 and 24..36), laid over rows 0..32 of the frame")
    add("GUI.DIALOGS.COMBOBOX.REMARK_DOWN", "dialogs/combobox_remark_down.svg", 36, 32, band(False),
        "light over the list's lower arrow band when hovered, 36 x 32, laid over the frame's last 32 rows")
    s = ['<path d="M 4,16 L 14,4 L 24,16 Z" fill="%s" opacity=".3" transform="translate(1,2)"/>\n' % SHADOW,
         '<path d="M 4,16 L 14,4 L 24,16 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (GOLD, INK),
         '<path d="M 8,14.5 L 20,14.5" stroke="%s" stroke-width="2" stroke-linecap="round"/>\n' % GOLD_SHADE,
         '<path d="M 10,12 L 14,7.5" stroke="#ffffff" stroke-width="1.5" stroke-linecap="round" opacity=".8"/>\n']
    add("GUI.DIALOGS.COMBOBOX.ARROW", "dialogs/combobox_arrow.svg", 28, 20, "".join(s),
        "list scroll arrow pointing up, 28 x 20, centred (the lower one is drawn mirrored)", Centered="true")
    s = [rrect(1, 2, 34, 34, 11, BLUE_LIGHT, ' opacity=".45"'),
         rrect(1.75, 2.75, 32.5, 32.5, 10.25, "none", ' stroke="%s" stroke-width="1.5"' % "#d6eeff"),
         '<path d="M 10,6.5 L 26,6.5" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity=".6"/>\n']
    add("GUI.DIALOGS.COMBOBOX.TEXT_REMARK", "dialogs/combobox_text_remark.svg", 36, 38, "".join(s),
        "selected row highlight, 36 x 38, three-part: caps 0..12 and 24..36, middle stretched; top-left drawn at "
        "(-126, -19) from the row centre")


def page_arrow():
    s = ['<path d="M 5,15 L 24,15 L 24,6 L 43,20 L 24,34 L 24,25 L 5,25 Z" fill="%s" opacity=".3" transform="translate(1.5,2.5)"/>\n' % SHADOW,
         '<path d="M 5,15 L 24,15 L 24,6 L 43,20 L 24,34 L 24,25 L 5,25 Z" fill="%s" stroke="%s" stroke-width="2.5" '
         'stroke-linejoin="round"/>\n' % (ORANGE_SHADE, INK),
         '<path d="M 6.2,16.2 L 25.2,16.2 L 25.2,8.6 L 40.5,19.8 L 25.2,22 L 6.2,22 Z" fill="%s"/>\n' % ORANGE,
         '<path d="M 8,18 L 22,18" stroke="%s" stroke-width="1.6" stroke-linecap="round" opacity=".9"/>\n' % ORANGE_LIGHT,
         '<path d="M 5,15 L 24,15 L 24,6 L 43,20 L 24,34 L 24,25 L 5,25 Z" fill="none" stroke="%s" stroke-width="2.5" '
         'stroke-linejoin="round"/>\n' % INK]
    add("GUI.DIALOGS.ARROW", "dialogs/arrow.svg", 48, 40, "".join(s),
        "page arrow pointing right (next page), 48 x 40, centred; mirrored for the previous page", Centered="true")


# ---------------------------------------------------------------------------------------
# Scenery helpers (screen pixels)
# ---------------------------------------------------------------------------------------
AIRPLANE_DEFS_DONE = set()


def airplane_defs():
    """Tint filters for the airplane colour layers (the interface art's hint defs, minus its clips)."""
    s = ['<defs>\n']
    for name, (a, _b) in sorted(G.PALETTE.items()):
        s.append('<filter id="tint-%s" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1">'
                 '<feFlood flood-color="%s"/><feComposite in2="SourceGraphic" operator="arithmetic" k1="1" k2="0" '
                 'k3="0" k4="0"/></filter>\n' % (name, a))
    s.append('</defs>\n')
    return "".join(s)


def parked(t, x, y, colour, mouth=1, scale=1.0, mirror=False, eyes="OPENED"):
    """An airplane of type t with its wheels on (x, y) screen px; scale 1 = its in-game size."""
    return '<g transform="translate(%s,%s) scale(%s)">%s</g>\n' % (
        fmt(float(x)), fmt(float(y)), fmt(scale / 2.0),
        G.plane(t, 0, 0, colour, mouth=mouth, mirror=mirror, eyes=eyes))


def cloud_shape(cx, cy, s, fill="#ffffff", shade="#d8e8f5", op=1.0):
    circles = [(0, 0, 22), (-24, 7, 15), (24, 7, 16), (-11, -11, 15), (12, -12, 16), (38, 10, 10), (-38, 10, 9)]
    out = ['<g transform="translate(%s,%s) scale(%s)" opacity="%s">' % (fmt(float(cx)), fmt(float(cy)), fmt(float(s)), fmt(op))]
    out.append("".join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y + 3, r, shade) for x, y, r in circles))
    out.append("".join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, fill) for x, y, r in circles))
    out.append('<rect x="-46" y="12" width="92" height="8" fill="%s"/>' % shade)
    out.append('</g>\n')
    return "".join(out)


def title_word(x, y, word, size, fill, shade, sw=None, spacing=0, clip="upper"):
    """Logo lettering: soft shadow, ink outline, darker lower copy (the crisp shade), face, shine."""
    sw = sw or size * 0.16
    ls = ' letter-spacing="%s"' % fmt(float(spacing)) if spacing else ""
    return ('<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%s" text-anchor="middle"%s fill="%s" stroke="%s" '
            'stroke-width="%s" stroke-linejoin="round" opacity=".35" filter="url(#tsh)" transform="translate(3,6)">%s</text>\n'
            '<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%s" text-anchor="middle"%s fill="%s" stroke="%s" '
            'stroke-width="%s" stroke-linejoin="round">%s</text>\n'
            '<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%s" text-anchor="middle"%s fill="%s">%s</text>\n'
            '<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%s" text-anchor="middle"%s fill="%s" clip-path="url(#%s)">%s</text>\n'
            % (fmt(float(x)), fmt(float(y)), fmt(float(size)), ls, SHADOW, SHADOW, fmt(sw), word,
               fmt(float(x)), fmt(float(y)), fmt(float(size)), ls, INK, INK, fmt(sw), word,
               fmt(float(x)), fmt(float(y)), fmt(float(size)), ls, shade, word,
               fmt(float(x)), fmt(float(y - size * 0.07)), fmt(float(size)), ls, fill, clip, word))


def title_defs(upper_y, w, extra=""):
    """Defs for title_word: the shadow blur and the clip that keeps the light face above the shade."""
    return ('<defs>%s<clipPath id="upper"><rect x="0" y="0" width="%d" height="%s"/></clipPath>%s</defs>\n'
            % (blur("tsh", 2.5), w, fmt(float(upper_y)), extra))


# ---------------------------------------------------------------------------------------
# Main menu (MAIN_MENU.*)
# ---------------------------------------------------------------------------------------
CLOUD_W = 1000


def wrap_x(items, period, draw):
    """Draws each item also one period to the left and right, so the picture tiles."""
    return "".join(draw(x + dx, *rest) for (x, *rest) in items for dx in (-period, 0, period))


def menu_back():
    W, H = 512, 600
    s = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#3f9be3"/><stop offset=".45" stop-color="#7cc4f2"/>'
         '<stop offset=".62" stop-color="%s"/><stop offset="1" stop-color="#eaf8ff"/></linearGradient></defs>\n' % SKY_LOW,
         '<rect width="%d" height="%d" fill="url(#sky)"/>\n' % (W, H)]
    # thin high streaks, wrapped so the picture tiles
    streaks = [(40, 70, 120), (300, 46, 90), (190, 130, 150), (420, 160, 70)]
    s.append(wrap_x(streaks, W, lambda x, y, w: rrect(x, y, w, 5, 2.5, "#ffffff", ' opacity=".28"')))
    add("MAIN_MENU.BACK", "main_menu/back.svg", W, H, "".join(s),
        "main menu sky, 512 x 600 opaque, tiles horizontally; drawn from y 0")


def menu_clouds():
    far = [(60, 236, .55), (250, 250, .7), (420, 228, .5), (590, 244, .8), (790, 232, .6), (930, 252, .5)]
    s = [wrap_x(far, CLOUD_W, lambda x, y, k: cloud_shape(x, y, k, "#ffffff", "#cfe3f3", .9))]
    add("MAIN_MENU.CLOUD1", "main_menu/cloud1.svg", CLOUD_W, 300, "".join(s),
        "far cloud band, %d x 300, tiles horizontally; small clouds low over the horizon (rows 200..290)" % CLOUD_W)
    near = [(110, 70, 1.3), (420, 40, 1.0), (640, 96, 1.5), (880, 52, 1.15)]
    s = [wrap_x(near, CLOUD_W, lambda x, y, k: cloud_shape(x, y, k, "#ffffff", "#c6dcef", 1.0))]
    add("MAIN_MENU.CLOUD2", "main_menu/cloud2.svg", CLOUD_W, 200, "".join(s),
        "near cloud band, %d x 200, tiles horizontally; big clouds high in the sky" % CLOUD_W)


def menu_tower():
    W, H = 150, 280
    s = ['<defs>%s</defs>\n' % blur("sh", 2)]
    cx = 75
    # shaft
    s.append('<path d="M 52,96 L 98,96 L 106,280 L 44,280 Z" fill="%s" opacity=".25" transform="translate(4,0)" filter="url(#sh)"/>\n' % SHADOW)
    s.append('<path d="M 52,96 L 98,96 L 106,280 L 44,280 Z" fill="#d9dde6" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % INK)
    s.append('<path d="M 86,96 L 98,96 L 106,280 L 92,280 Z" fill="#b7bdcc"/>\n')
    for k in range(4):
        y = 130 + 38 * k
        s.append(rrect(66, y, 12, 18, 4, "#5aa9d6", ' stroke="%s" stroke-width="1.5"' % INK))
    s.append('<path d="M 52,96 L 98,96 L 106,280 L 44,280 Z" fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % INK)
    # balcony
    s.append(rrect(34, 86, 82, 14, 5, BLUE_SHADE, ' stroke="%s" stroke-width="2"' % INK))
    s.append(rrect(36, 88, 78, 5, 2.5, BLUE_LIGHT))
    # cab: wider at the top, glass all round
    s.append('<path d="M 30,42 L 120,42 L 110,86 L 40,86 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % ("#4f9fd4", INK))
    s.append('<path d="M 36,46 L 60,46 L 52,82 L 42,82 Z" fill="#bfe8ff" opacity=".8"/>\n')
    s.append('<path d="M 66,46 L 74,46 L 70,82 L 62,82 Z" fill="#bfe8ff" opacity=".6"/>\n')
    for x0, x1 in ((55, 50), (75, 75), (95, 100)):
        s.append('<line x1="%d" y1="42" x2="%d" y2="86" stroke="%s" stroke-width="2"/>\n' % (x0, x1, INK))
    # roof and antenna
    s.append('<path d="M 22,42 L 128,42 L 118,28 L 32,28 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % (RED, INK))
    s.append('<path d="M 26,40 L 124,40" stroke="%s" stroke-width="3"/>\n' % RED_SHADE)
    s.append('<line x1="%d" y1="28" x2="%d" y2="6" stroke="%s" stroke-width="2.5"/>\n' % (cx, cx, INK))
    s.append('<circle cx="%d" cy="6" r="4.5" fill="%s" stroke="%s" stroke-width="1.5"/>\n' % (cx, RED, INK))
    s.append('<circle cx="%s" cy="5" r="1.5" fill="#ffffff"/>\n' % fmt(cx - 1.2))
    s.append('<path d="M 92,28 L 92,16 M 86,16 L 98,16" stroke="%s" stroke-width="2" stroke-linecap="round"/>\n' % INK)
    add("MAIN_MENU.TOWER", "main_menu/tower.svg", W, H, "".join(s),
        "control tower, 150 x 280, top-left at (60, 162); its foot is hidden by the foreground")


FRONT_W, FRONT_H = 960, 320


def menu_front():
    W, H = FRONT_W, FRONT_H
    s = [airplane_defs(),
         '<defs>%s<linearGradient id="tar" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
         '<stop offset="1" stop-color="%s"/></linearGradient></defs>\n' % (blur("sh", 3), TARMAC, "#6d7282")]
    # a low terminal on the horizon, behind the grass
    s.append(rrect(380, 6, 560, 44, 8, "#e9d9bd", ' stroke="%s" stroke-width="2"' % INK))
    s.append(rrect(380, 6, 560, 9, 4, ORANGE, ' stroke="%s" stroke-width="2"' % INK))
    for k in range(14):
        s.append(rrect(394 + 39 * k, 22, 26, 16, 3, "#6ab8e2", ' stroke="%s" stroke-width="1.5"' % INK))
    # grass verge, then the apron
    s.append('<path d="M 0,34 Q 240,26 480,34 T 960,32 L 960,%d L 0,%d Z" fill="%s"/>\n' % (H, H, GRASS_SHADE))
    s.append('<path d="M 0,30 Q 240,22 480,30 T 960,28 L 960,56 L 0,56 Z" fill="%s"/>\n' % GRASS)
    s.append('<path d="M 0,30 Q 240,22 480,30 T 960,28" fill="none" stroke="%s" stroke-width="2"/>\n' % INK)
    for k in range(24):
        x = 20 + k * 40
        s.append('<path d="M %d,%d l 3,-6 l 3,6" fill="none" stroke="%s" stroke-width="1.5" stroke-linecap="round" '
                 'stroke-linejoin="round"/>\n' % (x, 46 + (k % 3) * 2, GRASS_SHADE))
    s.append('<rect x="0" y="58" width="%d" height="%d" fill="url(#tar)"/>\n' % (W, H - 58))
    s.append('<path d="M 0,58 L %d,58" stroke="%s" stroke-width="2"/>\n' % (W, INK))
    s.append('<rect x="0" y="59" width="%d" height="4" fill="#a3a8b6"/>\n' % W)
    # taxi line and parking stands
    s.append('<path d="M 0,120 L %d,120" stroke="%s" stroke-width="5" stroke-dasharray="34 18"/>\n' % (W, GOLD))
    for x in (150, 400, 650, 880):
        s.append('<path d="M %d,300 L %d,150 Q %d,128 %d,124" fill="none" stroke="%s" stroke-width="4"/>\n'
                 % (x, x, x, x + 30, GOLD))
        s.append(rrect(x - 26, 272, 52, 6, 3, "#ffffff", ' opacity=".8"'))
    # tarmac patches, for texture
    for x, y, w in ((60, 200, 90), (300, 250, 120), (520, 180, 80), (760, 230, 110), (230, 160, 60)):
        s.append('<ellipse cx="%d" cy="%d" rx="%d" ry="6" fill="%s" opacity=".45"/>\n' % (x, y, w // 2, TARMAC_SHADE))
    # a baggage cart train
    for k in range(3):
        x = 250 + 44 * k
        s.append(rrect(x, 98, 38, 20, 4, "#f2f2f2", ' stroke="%s" stroke-width="2"' % INK))
        s.append(rrect(x + 4, 92, 30, 10, 3, [RED, BLUE, GREEN][k], ' stroke="%s" stroke-width="1.5"' % INK))
        for wx in (x + 8, x + 30):
            s.append('<circle cx="%d" cy="119" r="4" fill="%s"/>' % (wx, INK))
    s.append(rrect(384, 96, 30, 24, 6, GOLD, ' stroke="%s" stroke-width="2"' % INK))
    s.append(rrect(388, 100, 14, 9, 2, "#bfe8ff", ' stroke="%s" stroke-width="1.5"' % INK))
    s.append('<circle cx="392" cy="120" r="4.5" fill="%s"/><circle cx="408" cy="120" r="4.5" fill="%s"/>\n' % (INK, INK))
    s.append('<path d="M 250,112 L 242,112" stroke="%s" stroke-width="2"/>\n' % INK)
    # parked airplanes: the in-game types, a little bigger here for being close
    s.append(parked(2, 150, 104, "orange", mouth=1, scale=1.0, mirror=True))
    s.append(parked(4, 860, 100, "violet", mouth=0, scale=1.0))
    s.append(parked(3, 190, 262, "blue", mouth=0, scale=1.55))
    s.append(parked(1, 470, 236, "green", mouth=7, scale=1.3, mirror=True))
    s.append(parked(3, 720, 270, "pink", mouth=1, scale=1.5, mirror=True))
    # cones
    for x, y in ((330, 260), (356, 288), (610, 290)):
        s.append('<path d="M %d,%d l 7,-20 l 7,20 Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>'
                 '<path d="M %d,%d l 10,0" stroke="#ffffff" stroke-width="3"/>\n' % (x, y, ORANGE, INK, x + 2, y - 9))
    add("MAIN_MENU.FRONT", "main_menu/front.svg", W, H, "".join(s),
        "foreground apron, %d x %d, top-left at (-80, 287) (parallax k = 1: covers the screen from x 0 at the "
        "start offset 80 to x -80 at rest); terminal on the horizon, grass verge, parked airplanes" % (W, H))


PANEL_W, PANEL_H = 330, 368
MENU_POINTS = [(162, 70), (162, 111), (162, 152), (162, 193), (162, 234)]


def menu_panel():
    W, H = PANEL_W, PANEL_H
    s = ['<defs>%s</defs>\n' % blur("sh", 3)]
    # two posts down to the ground, behind the board
    for x in (70, 254):
        s.append(rrect(x + 4, 260, 18, 108, 6, SHADOW, ' opacity=".25"'))
        s.append(rrect(x, 258, 18, 112, 6, "#9aa3b5", ' stroke="%s" stroke-width="2"' % INK))
        s.append(rrect(x + 12, 260, 4, 108, 2, "#7c8599"))
        s.append(rrect(x + 3, 262, 4, 104, 2, "#c4cbd8"))
    # the board: blue sign with a cream frame, a header plate with a little airplane
    s.append(rrect(10, 28, 312, 252, 24, SHADOW, ' opacity=".35" filter="url(#sh)"'))
    s.append(rrect(6, 22, 312, 252, 24, INK))
    s.append(rrect(8, 24, 308, 248, 22, CREAM_SHADE))
    s.append(rrect(8, 24, 308, 243, 22, CREAM))
    s.append(rrect(20, 40, 284, 220, 14, INK))
    s.append(rrect(22, 42, 280, 216, 12, BLUE_SHADE))
    s.append(rrect(22, 42, 280, 212, 12, BLUE))
    s.append(rrect(30, 45, 264, 5, 2.5, BLUE_LIGHT, ' opacity=".7"'))
    # header plate on top
    s.append(rrect(112, 2, 100, 34, 12, INK))
    s.append(rrect(114, 4, 96, 30, 10, ORANGE_SHADE))
    s.append(rrect(114, 4, 96, 26, 10, ORANGE))
    s.append(rrect(122, 7, 80, 4, 2, ORANGE_LIGHT))
    s.append('<g transform="translate(162,19) rotate(-12)"><path d="M -16,2 L 6,-2 Q 16,-4 17,0 Q 16,4 6,3 L -16,3 Z M -2,-1 L -9,-11 '
             'L -4,-11 L 6,-1 Z M -2,2 L -9,12 L -4,12 L 6,2 Z M -16,1 L -20,-6 L -16,-6 L -11,0 Z" fill="#ffffff" stroke="%s" '
             'stroke-width="1.5" stroke-linejoin="round"/></g>\n' % INK)
    # five slots, one per button, centred on the button points
    for x, y in MENU_POINTS:
        s.append(rrect(x - 92, y - 16, 184, 34, 12, "#255089"))
        s.append(rrect(x - 92, y - 18, 184, 34, 12, INK))
        s.append(rrect(x - 90.5, y - 16.5, 181, 31, 10.5, NAVY))
        s.append(rrect(x - 90.5, y - 16.5, 181, 5, 2.5, NAVY_SHADE))
    # rivets in the frame corners
    for x, y in ((22, 34), (302, 34), (22, 264), (302, 264)):
        s.append('<circle cx="%d" cy="%d" r="3" fill="%s"/><circle cx="%s" cy="%s" r="1.2" fill="#ffffff"/>\n'
                 % (x, y, CREAM_SHADE, fmt(x - 0.8), fmt(y - 0.8)))
    add("MAIN_MENU.PANEL", "main_menu/panel.svg", W, H, "".join(s),
        "button signboard, %d x %d, top-left at (480, 232); five navy slots centred on the button points "
        "(162, 70), (162, 111), (162, 152), (162, 193), (162, 234); posts down to the screen's bottom edge" % (W, H))


def menu_title():
    W, H = 500, 140
    s = [title_defs(86, W)]
    s.append(title_word(250, 104, "Tarmacade", 100, GOLD, ORANGE_SHADE, sw=14))
    s.append('<path d="M 70,44 Q 110,30 150,36" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity=".7"/>\n')
    add("MAIN_MENU.TITLE", "main_menu/title.svg", W, H, "".join(s),
        "title lettering \"Tarmacade\", %d x %d, centred on (355, 110)" % (W, H), Centered="true")


def menu_franchise():
    W, H = 320, 84
    s = ['<defs>%s</defs>\n' % blur("tsh", 2)]
    ribbon = "M 30,16 Q 160,2 290,16 L 290,62 Q 160,48 30,62 Z"
    # forked ends behind the ribbon
    s.append('<path d="M 40,26 L 6,26 L 20,46 L 6,68 L 40,68 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (RED_SHADE, INK))
    s.append('<path d="M 280,26 L 314,26 L 300,46 L 314,68 L 280,68 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (RED_SHADE, INK))
    s.append('<path d="%s" fill="%s" opacity=".35" transform="translate(3,5)" filter="url(#tsh)"/>\n' % (ribbon, SHADOW))
    s.append('<path d="%s" fill="%s"/>\n' % (ribbon, RED_SHADE))
    s.append('<path d="M 30,16 Q 160,2 290,16 L 290,57 Q 160,43 30,57 Z" fill="%s"/>\n' % RED)
    s.append('<path d="M 40,19 Q 160,7 280,19" fill="none" stroke="#ff9d8a" stroke-width="3" stroke-linecap="round"/>\n')
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (ribbon, INK))
    s.append(text(160, 50, "Farhops", 40, "#ffffff", stroke=INK, sw=7))
    add("MAIN_MENU.FRANCHISE", "main_menu/franchise.svg", W, H, "".join(s),
        "\"Farhops\" ribbon, %d x %d, centred on (450, 200)" % (W, H), Centered="true")


def menu_number_two():
    W, H = 160, 180
    s = [title_defs(118, W)]
    # a burst behind the figure
    s.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n'
             % (G.rounded_star_path(80, 92, 78, 58, n=12, rot=-90), GOLD_LIGHT, INK))
    s.append('<path d="%s" fill="%s"/>\n' % (G.rounded_star_path(80, 92, 70, 52, n=12, rot=-90), "#fff8d0"))
    s.append(title_word(80, 156, "2", 170, ORANGE, RED_SHADE, sw=16))
    s.append('<path d="M 52,56 Q 62,36 86,34" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity=".75"/>\n')
    add("MAIN_MENU.NUMBER_TWO", "main_menu/number_two.svg", W, H, "".join(s),
        "big \"2\" on a sunburst, %d x %d, centred on (685, 115)" % (W, H), Centered="true")


def hello_sign():
    # 200 x 64, three-part with 91-px caps (middle 91..109 stretched). Ropes hang from the top
    # edge near both ends; the board's inner part of each cap is plain, as the text runs over it.
    W, H = 200, 64
    s = ['<defs>%s</defs>\n' % blur("sh", 1.5)]
    for x in (18, 182):
        s.append('<line x1="%d" y1="0" x2="%d" y2="16" stroke="%s" stroke-width="3"/>\n' % (x, x, INK))
        s.append('<line x1="%d" y1="0" x2="%d" y2="16" stroke="#c9a36a" stroke-width="1.2"/>\n' % (x, x))
    s.append(rrect(4, 17, 192, 42, 12, SHADOW, ' opacity=".3" filter="url(#sh)"'))
    s.append(rrect(2, 13, 196, 44, 13, INK))
    s.append(rrect(3.5, 14.5, 193, 41, 11.5, GOLD_SHADE))
    s.append(rrect(3.5, 14.5, 193, 37, 11.5, GOLD))
    s.append(rrect(8, 19, 184, 33, 8, INK))
    s.append(rrect(9.3, 20.3, 181.4, 30.4, 6.7, "#2f5fa8"))
    s.append(rrect(9.3, 20.3, 181.4, 4, 2, "#244a86"))
    for x in (18, 182):
        s.append('<circle cx="%d" cy="16.5" r="2.6" fill="%s"/><circle cx="%s" cy="16" r="1" fill="#ffffff"/>\n'
                 % (x, GOLD_SHADE, fmt(x - 0.6)))
    add("MAIN_MENU.HELLO_USER_SIGN", "main_menu/hello_user_sign.svg", W, H, "".join(s),
        "greeting sign, 200 x 64, three-part with 91-px caps (middle 91..109 stretched); top-left hot-spot; "
        "the board's blue field spans rows 20..51, the text centre (row 34) is its middle")


def menu_button_over():
    W, H = 176, 40
    s = ['<defs>%s<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff3a0" stop-opacity=".3"/>'
         '<stop offset="1" stop-color="#ffc45a" stop-opacity=".08"/></linearGradient>'
         '<mask id="rim"><rect width="176" height="40" fill="#fff"/><rect x="9" y="8" width="158" height="24" rx="9" fill="#000"/></mask>'
         '</defs>\n' % blur("gl", 2.2),
         '<g mask="url(#rim)">' + rrect(4, 4, 168, 32, 12, "#fff3a0", ' opacity=".95" filter="url(#gl)"') + '</g>\n',
         rrect(6, 5, 164, 30, 11, "url(#g)"),
         rrect(6, 5, 164, 30, 11, "none", ' stroke="%s" stroke-width="2.5"' % GOLD_LIGHT),
         rrect(16, 8, 144, 4, 2, "#ffffff", ' opacity=".5"')]
    add("MAIN_MENU.BUTTON_OVER", "main_menu/button_over.svg", W, H, "".join(s),
        "menu button glow, %d x %d (the lit slot 164 x 30 with its halo), centred on the button point; "
        "see-through in the middle so the caption reads under or over it" % (W, H), Centered="true")


def passing_plane(front):
    """Our chubby airliner head-on (front = flying toward the viewer) or from behind; 360 x 200, centred."""
    W, H = 360, 200
    cx, cy = 180, 104
    blue, blue_shade = G.PALETTE["blue"]
    s = ['<defs>%s</defs>\n' % blur("sh", 2)]
    # wings, with a little dihedral, and the tailplane
    def wing(sign):
        x0 = cx + sign * 30
        return ('M %s,%s L %s,%s Q %s,%s %s,%s L %s,%s Z'
                % (fmt(x0), cy + 8, fmt(cx + sign * 168), cy - 18, fmt(cx + sign * 174), cy - 12,
                   fmt(cx + sign * 168), cy - 8, fmt(x0), cy + 24))
    fin = ('M %d,%d L %d,%d Q %d,%d %d,%d L %d,%d Z' % (cx - 7, cy - 30, cx - 5, cy - 94, cx, cy - 100,
                                                      cx + 5, cy - 94, cx + 7, cy - 30))
    tail_w = ('M %d,%d L %d,%d L %d,%d L %d,%d Z M %d,%d L %d,%d L %d,%d L %d,%d Z'
              % (cx - 4, cy - 48, cx - 62, cy - 56, cx - 62, cy - 48, cx - 4, cy - 40,
                 cx + 4, cy - 48, cx + 62, cy - 56, cx + 62, cy - 48, cx + 4, cy - 40))
    parts = []
    if front:
        # from the front, the tail is behind the body
        parts.append('<path d="%s" fill="#e4e6ec" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (tail_w, INK))
        parts.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (fin, blue, INK))
    for sign in (-1, 1):
        parts.append('<path d="%s" fill="#f4f5f8" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (wing(sign), INK))
        parts.append('<path d="M %s,%s L %s,%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n'
                     % (fmt(cx + sign * 40), cy + 18, fmt(cx + sign * 160), cy - 10, "#c9cdd8"))
        parts.append('<path d="M %s,%s L %s,%s L %s,%s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n'
                     % (fmt(cx + sign * 166), cy - 17, fmt(cx + sign * 170), cy - 34, fmt(cx + sign * 174), cy - 13,
                        blue, INK))
    # landing gear
    for x in (cx - 40, cx + 40, cx):
        y0 = cy + (44 if x == cx else 30)
        parts.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="4"/>\n' % (x, y0 - 14, x, y0 + 8, INK))
        parts.append(rrect(x - 7, y0 + 4, 14, 18, 5, "#3b3849", ' stroke="%s" stroke-width="2"' % INK))
    # engines under the wings
    for sign in (-1, 1):
        ex, ey = cx + sign * 78, cy + 20
        parts.append('<circle cx="%d" cy="%d" r="24" fill="%s" stroke="%s" stroke-width="2.5"/>\n' % (ex, ey, blue_shade, INK))
        parts.append('<circle cx="%d" cy="%d" r="21" fill="%s"/>\n' % (ex, ey - 2, blue))
        if front:
            parts.append('<circle cx="%d" cy="%d" r="14" fill="#3b3849" stroke="%s" stroke-width="2"/>\n' % (ex, ey, INK))
            parts.append('<circle cx="%d" cy="%d" r="4" fill="#c9cdd8"/>\n' % (ex, ey))
            for k in range(6):
                a = math.radians(30 + 60 * k)
                parts.append('<line x1="%d" y1="%d" x2="%s" y2="%s" stroke="#8b90a0" stroke-width="2"/>\n'
                             % (ex, ey, fmt(ex + 12 * math.cos(a)), fmt(ey + 12 * math.sin(a))))
        else:
            parts.append('<circle cx="%d" cy="%d" r="13" fill="#4a4658" stroke="%s" stroke-width="2"/>\n' % (ex, ey, INK))
            parts.append('<circle cx="%d" cy="%d" r="7" fill="%s"/>\n' % (ex, ey, INK))
        parts.append('<path d="M %d,%d A 18,18 0 0 1 %d,%d" fill="none" stroke="#ffffff" stroke-width="2.5" '
                     'stroke-linecap="round" opacity=".6"/>\n' % (ex - 15, ey - 8, ex - 4, ey - 19))
    # the body: a round fuselage seen end on
    parts.append('<circle cx="%d" cy="%d" r="50" fill="%s" stroke="%s" stroke-width="2.5"/>\n' % (cx, cy, "#d9dce4", INK))
    parts.append('<circle cx="%d" cy="%d" r="46" fill="#f4f5f8"/>\n' % (cx, cy - 3))
    parts.append('<path d="M %d,%d A 40,40 0 0 1 %d,%d" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>\n'
                 % (cx - 34, cy - 18, cx - 8, cy - 42))
    if front:
        # the face: the airplanes' own eyes and delighted mouth, scaled up for the big nose
        G.MANIFEST, G.ANCHORS = G.read_manifest()
        parts.append('<g transform="translate(%d,%d) scale(1.05)">%s%s</g>\n'
                     % (cx, cy, G.inline("PLANE.TYPE3.EYES_OPENED", 0, -22), G.inline("PLANE.MOUTH.0", 0, 38)))
    else:
        # from behind: the tail cone, the fin and the tailplane over the body
        parts.append('<circle cx="%d" cy="%d" r="22" fill="#e4e6ec" stroke="%s" stroke-width="2.5"/>\n' % (cx, cy - 10, INK))
        parts.append('<circle cx="%d" cy="%d" r="8" fill="#b9bdc9" stroke="%s" stroke-width="2"/>\n' % (cx, cy - 12, INK))
        parts.append('<path d="%s" fill="#e4e6ec" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (tail_w, INK))
        parts.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (fin, blue, INK))
        parts.append('<path d="M %d,%d L %d,%d" stroke="%s" stroke-width="2" stroke-linecap="round"/>\n'
                     % (cx - 2, cy - 90, cx - 3, cy - 40, "#8cc0f5"))
    s.extend(parts)
    rid = "MAIN_MENU.PLANE_PASSING_OUT" if front else "MAIN_MENU.PLANE_PASSING_IN"
    rel = "main_menu/plane_passing_%s.svg" % ("out" if front else "in")
    add(rid, rel, W, H, "".join(s),
        "our chubby airliner seen %s, %d x %d, centred; drawn scaled down by the menu as it passes"
        % ("from the front (flying toward the viewer)" if front else "from behind (flying into the picture)", W, H),
        Centered="true")


# ---------------------------------------------------------------------------------------
# Loading screen (LOADING_SCREEN.*)
# ---------------------------------------------------------------------------------------
BELT_Y = 500
WEB = "#a3a9ba"
WEB_SHADE = "#7f8598"
WEB_LIGHT = "#c8cdd9"


def webbing(x, w):
    """Seat-belt webbing from x over w px, 40 px tall: twill stripes every 5 px (so 20-px tiles join)."""
    s = [rrect(x, 3, w, 34, 0, INK),
         rrect(x, 5, w, 30, 0, WEB),
         rrect(x, 30, w, 5, 0, WEB_SHADE),
         rrect(x, 5, w, 3, 0, WEB_LIGHT)]
    k = 0
    while k * 5 < w + 30:
        x0 = x + k * 5
        s.append('<path d="M %s,9 L %s,29" stroke="%s" stroke-width="1.4" opacity=".6"/>\n' % (fmt(x0 - 4.0), fmt(x0 + 4.0), WEB_SHADE))
        k += 1
    s.append('<path d="M %s,11 L %s,11 M %s,28 L %s,28" stroke="#5f6578" stroke-width="1.2" stroke-dasharray="4 1"/>\n'
             % (fmt(float(x)), fmt(float(x + w)), fmt(float(x)), fmt(float(x + w))))
    return "".join(s)


def belt():
    s = ['<defs><clipPath id="c"><rect width="20" height="40"/></clipPath></defs>\n<g clip-path="url(#c)">',
         webbing(-10, 40), '</g>\n']
    add("LOADING_SCREEN.BELT_ROPE", "loading/belt_rope.svg", 20, 40, "".join(s),
        "seat-belt webbing tile, 20 x 40, centred; repeats every 20 px along y %d" % BELT_Y, Centered="true")
    # tongue: webbing loop on the left, chrome plate with a slot pointing right; 100 x 60 centred,
    # its webbing reaches 30 px left of the centre so it always meets the rope
    s = ['<defs><clipPath id="w"><rect x="0" y="0" width="44" height="60"/></clipPath>%s</defs>\n' % blur("sh", 1.5),
         '<g clip-path="url(#w)" transform="translate(0,10)">', webbing(0, 44), '</g>\n',
         '<path d="M 36,14 L 70,14 L 96,22 Q 99,30 96,38 L 70,46 L 36,46 Z" fill="%s" opacity=".3" transform="translate(1,4)" filter="url(#sh)"/>\n' % SHADOW,
         '<path d="M 36,14 L 70,14 L 96,22 Q 99,30 96,38 L 70,46 L 36,46 Z" fill="#a9b1c2" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % INK,
         '<path d="M 38,16 L 70,16 L 94,23.5 Q 96,28 95,31 L 38,31 Z" fill="#dfe4ee"/>\n',
         rrect(42, 20, 14, 20, 4, INK),
         rrect(44, 22, 10, 16, 3, WEB_SHADE),
         rrect(68, 24, 20, 12, 4, "none", ' stroke="#7d8598" stroke-width="1.5"'),
         '<path d="M 62,18 L 84,20" stroke="#ffffff" stroke-width="2" stroke-linecap="round" opacity=".9"/>\n']
    add("LOADING_SCREEN.BELT_PIN_LEFT", "loading/belt_pin_left.svg", 100, 60, "".join(s),
        "seat-belt tongue, 100 x 60, centred: webbing x 0..44, chrome tongue pointing right to x 98", Centered="true")
    # buckle: chrome body with a red lift latch, webbing leaving to the right
    s = ['<defs><clipPath id="w"><rect x="56" y="0" width="44" height="60"/></clipPath>%s</defs>\n' % blur("sh", 1.5),
         '<g clip-path="url(#w)" transform="translate(0,10)">', webbing(56, 44), '</g>\n',
         rrect(4, 8, 66, 48, 12, SHADOW, ' opacity=".3" filter="url(#sh)"'),
         rrect(2, 5, 66, 48, 12, INK),
         rrect(3.5, 6.5, 63, 45, 10.5, "#8e97aa"),
         rrect(3.5, 6.5, 63, 40, 10.5, "#c7cedb"),
         rrect(9, 9, 50, 5, 2.5, "#ffffff", ' opacity=".8"'),
         # the latch
         rrect(14, 16, 42, 26, 8, INK),
         rrect(15.5, 17.5, 39, 23, 6.5, RED_SHADE),
         rrect(15.5, 17.5, 39, 19, 6.5, RED),
         rrect(20, 20, 28, 3.5, 1.75, "#ff9d8a"),
         '<path d="M 24,30 L 46,30" stroke="%s" stroke-width="2.5" stroke-linecap="round" opacity=".5"/>\n' % RED_SHADE,
         # the mouth the tongue goes into
         '<path d="M 2,22 L 8,22 L 8,38 L 2,38" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % ("#5b6275", INK)]
    add("LOADING_SCREEN.BELT_PIN_RIGHT", "loading/belt_pin_right.svg", 100, 60, "".join(s),
        "seat-belt buckle, 100 x 60, centred: chrome body with a red latch x 2..68, webbing x 56..100; "
        "drawn after the tongue, so the tongue's tip slides under it", Centered="true")


def loading_back():
    W, H = 800, 600
    s = [airplane_defs(),
         '<defs>%s<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3f9be3"/>'
         '<stop offset="1" stop-color="%s"/></linearGradient>'
         '<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#eef0f4"/>'
         '<stop offset="1" stop-color="#d8dce6"/></linearGradient>'
         '<clipPath id="win"><rect x="232" y="58" width="336" height="270" rx="112"/></clipPath>%s</defs>\n'
         % (blur("sh", 4), SKY_LOW, '<clipPath id="upper2"><rect x="-100" y="-100" width="200" height="124"/></clipPath>')]
    # cabin wall with panel seams
    s.append('<rect width="800" height="600" fill="url(#wall)"/>\n')
    for x in (120, 680):
        s.append('<path d="M %d,0 L %d,380" stroke="#c3c8d4" stroke-width="3"/>\n' % (x, x))
    # overhead bin edge at the top
    s.append('<rect x="0" y="0" width="800" height="30" fill="#e0e3ea"/><rect x="0" y="26" width="800" height="6" fill="#c3c8d4"/>\n')
    s.append('<path d="M 0,32 L 800,32" stroke="%s" stroke-width="2"/>\n' % INK)
    for x in (150, 650):
        s.append('<circle cx="%d" cy="16" r="7" fill="#fff3a0" stroke="%s" stroke-width="2"/>\n' % (x, INK))
    # the window: thick rounded frame, the sunny apron inside
    s.append(rrect(214, 44, 372, 304, 128, SHADOW, ' opacity=".25" filter="url(#sh)"'))
    s.append(rrect(212, 40, 376, 306, 128, INK))
    s.append(rrect(215, 43, 370, 300, 125, "#c9ced9"))
    s.append(rrect(215, 43, 370, 294, 125, "#f6f7fa"))
    s.append(rrect(230, 56, 340, 274, 114, INK))
    s.append('<g clip-path="url(#win)">\n')
    s.append('<rect x="230" y="56" width="340" height="274" fill="url(#sky)"/>\n')
    s.append(cloud_shape(300, 150, .8, op=.95) + cloud_shape(500, 118, .6, op=.9))
    s.append('<circle cx="520" cy="86" r="22" fill="#fff3a0" stroke="%s" stroke-width="2"/>\n' % GOLD)
    s.append(rrect(230, 208, 340, 40, 0, "#e9d9bd"))          # terminal across the view
    s.append(rrect(230, 208, 340, 7, 0, ORANGE))
    for k in range(9):
        s.append(rrect(238 + 38 * k, 222, 24, 14, 3, "#6ab8e2", ' stroke="%s" stroke-width="1.5"' % INK))
    s.append('<path d="M 230,208 L 570,208" stroke="%s" stroke-width="2"/>\n' % INK)
    s.append(rrect(230, 246, 340, 90, 0, TARMAC))
    s.append('<path d="M 230,246 L 570,246" stroke="%s" stroke-width="2"/>\n' % INK)
    s.append('<path d="M 230,300 L 570,300" stroke="%s" stroke-width="4" stroke-dasharray="26 14"/>\n' % GOLD)
    s.append(parked(3, 420, 292, "orange", mouth=0, scale=1.3))
    s.append('</g>\n')
    s.append(rrect(230, 56, 340, 274, 114, "none", ' stroke="%s" stroke-width="3"' % INK))
    s.append('<path d="M 262,110 Q 300,66 360,62" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity=".55"/>\n')
    # the window shade, pulled up into the frame
    s.append(rrect(330, 46, 140, 12, 5, "#e0e3ea", ' stroke="%s" stroke-width="2"' % INK))
    # the seat row: navy upholstery across the lower part; the belt and texts lie on it
    s.append('<path d="M 0,372 Q 0,356 20,356 L 780,356 Q 800,356 800,372 L 800,600 L 0,600 Z" fill="%s"/>\n' % NAVY_SHADE)
    s.append('<path d="M 0,368 Q 0,352 20,352 L 780,352 Q 800,352 800,368 L 800,600 L 0,600 Z" fill="%s"/>\n' % NAVY)
    s.append('<path d="M 0,368 Q 0,352 20,352 L 780,352 Q 800,352 800,368" fill="none" stroke="%s" stroke-width="2.5"/>\n' % INK)
    s.append('<path d="M 24,362 L 776,362" stroke="#3a5c94" stroke-width="4" stroke-linecap="round"/>\n')
    for k in range(17):
        for j in range(5):
            x = 24 + k * 48 + (24 if j % 2 else 0)
            y = 386 + j * 48
            s.append('<circle cx="%d" cy="%d" r="3" fill="#34507f"/>\n' % (x, y))
    # seat seams either side of the belt
    for x in (40, 760):
        s.append('<path d="M %d,370 L %d,600" stroke="%s" stroke-width="3"/>\n' % (x, x, NAVY_SHADE))
    s.append('<rect x="0" y="560" width="800" height="40" fill="%s" opacity=".6"/>\n' % NAVY_SHADE)
    # the game's name over the window
    s.append(title_defs(94, 800))
    s.append('<g>' + title_word(372, 110, "Tarmacade", 82, GOLD, ORANGE_SHADE, sw=12) + '</g>\n')
    s.append('<g transform="translate(610,96) rotate(8)">' + title_word(0, 42, "2", 112, ORANGE, RED_SHADE, sw=12, clip="upper2") + '</g>\n')
    ribbon = "M 290,150 Q 400,138 510,150 L 510,190 Q 400,178 290,190 Z"
    s.append('<path d="%s" fill="%s"/>\n' % (ribbon, RED_SHADE))
    s.append('<path d="M 290,150 Q 400,138 510,150 L 510,186 Q 400,174 290,186 Z" fill="%s"/>\n' % RED)
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % (ribbon, INK))
    s.append(text(400, 180, "Farhops", 32, "#ffffff", stroke=INK, sw=6))
    add("LOADING_SCREEN.BACK", "loading/back.svg", W, H, "".join(s),
        "loading screen, 800 x 600 opaque, drawn at (0, 0): the game's name over a cabin window on a sunny apron; "
        "the navy seat row from y 352 holds the texts (y 390, 430) and the belt (y 500)")


# ---------------------------------------------------------------------------------------
# Logo intros
# ---------------------------------------------------------------------------------------

def lumenfold_logo():
    W, H = 800, 600
    s = ['<defs><radialGradient id="bg" cx=".5" cy=".45" r=".7"><stop offset="0" stop-color="#3a2f6b"/>'
         '<stop offset="1" stop-color="#171330"/></radialGradient>'
         '<radialGradient id="halo" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#ffd97a" stop-opacity=".55"/>'
         '<stop offset="1" stop-color="#ffd97a" stop-opacity="0"/></radialGradient>%s</defs>\n' % blur("sh", 4),
         '<rect width="800" height="600" fill="url(#bg)"/>\n',
         '<circle cx="400" cy="250" r="170" fill="url(#halo)"/>\n']
    # the mark: a square sheet folded along its diagonal, light coming out of the fold
    cx, cy = 400, 250
    s.append('<path d="M %d,%d L %d,%d L %d,%d L %d,%d Z" fill="%s" opacity=".4" transform="translate(6,10)" filter="url(#sh)"/>\n'
             % (cx, cy - 110, cx + 110, cy, cx, cy + 110, cx - 110, cy, "#000000"))
    s.append('<path d="M %d,%d L %d,%d L %d,%d Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
             % (cx - 110, cy, cx, cy - 110, cx, cy + 110, "#ffb845", INK))
    s.append('<path d="M %d,%d L %d,%d L %d,%d Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
             % (cx + 110, cy, cx, cy - 110, cx, cy + 110, "#ff7a45", INK))
    s.append('<path d="M %d,%d L %d,%d L %d,%d Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>\n'
             % (cx, cy - 110, cx + 62, cy - 20, cx, cy + 110, "#ffe08a", INK))
    s.append('<path d="M %d,%d L %d,%d" stroke="#fffbe6" stroke-width="6" stroke-linecap="round"/>\n' % (cx, cy - 96, cx, cy + 96))
    for k in range(7):
        a = math.radians(-90 + (k - 3) * 16)
        s.append('<path d="M %s,%s L %s,%s" stroke="#ffe9a8" stroke-width="3" stroke-linecap="round" opacity=".7"/>\n'
                 % (fmt(cx + 128 * math.cos(a)), fmt(cy - 40 + 128 * math.sin(a) * .6 - 80 * .0),
                    fmt(cx + 150 * math.cos(a)), fmt(cy - 40 + 150 * math.sin(a) * .6)))
    s.append(text(400, 440, "LUMENFOLD", 58, "#fff4d6", family="Quicksand", extra=' letter-spacing="10"'))
    s.append('<path d="M 300,466 L 500,466" stroke="#ffb845" stroke-width="3" stroke-linecap="round"/>\n')
    s.append(text(400, 496, "games that unfold", 20, "#c9b8ff", family="Quicksand", extra=' letter-spacing="3"'))
    add("LUMENFOLD_INTRO.LOGO", "intros/lumenfold_logo.svg", W, H, "".join(s),
        "publisher logo screen, 800 x 600 opaque, drawn at (0, 0): a glowing folded sheet over the name on deep indigo")


def studio_logo():
    W, H = 800, 600
    s = [airplane_defs(),
         '<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd0f5"/>'
         '<stop offset="1" stop-color="#fff5dc"/></linearGradient>%s</defs>\n' % blur("tsh", 2.5),
         '<rect width="800" height="600" fill="url(#bg)"/>\n',
         cloud_shape(140, 120, 1.0), cloud_shape(660, 90, .8), cloud_shape(620, 470, .7, op=.8)]
    # a little airplane making three hops over the name: dotted arcs and landing puffs
    arcs = [(190, 330, 310), (310, 330, 450), (450, 330, 610)]
    for x0, y0, x1 in arcs:
        d = "M %d,%d Q %d,%d %d,%d" % (x0, y0, (x0 + x1) // 2, y0 - 150, x1, y0)
        s.append('<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" stroke-dasharray="0.1 16"/>\n' % (d, INK))
        s.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-dasharray="0.1 16"/>\n' % d)
    for x in (190, 310, 450):
        s.append('<ellipse cx="%d" cy="338" rx="16" ry="6" fill="#ffffff" stroke="%s" stroke-width="2"/>\n' % (x, INK))
    s.append('<g transform="translate(640,300) rotate(-14)">%s</g>\n' % parked(1, 0, 28, "orange", mouth=0, scale=1.9, mirror=True))
    s.append('<clipPath id="upper"><rect x="0" y="0" width="800" height="440"/></clipPath>\n')
    s.append(title_word(400, 452, "Farhops", 96, GOLD, ORANGE_SHADE, sw=13))
    s.append(text(400, 506, "THE  TEAM", 30, NAVY, family="Quicksand", extra=' letter-spacing="8"'))
    add("STUDIO_INTRO.LOGO", "intros/studio_logo.svg", W, H, "".join(s),
        "our studio's logo screen, 800 x 600 opaque, drawn at (0, 0): a little airplane hopping over the team's name")


# ---------------------------------------------------------------------------------------
# Resource groups
# ---------------------------------------------------------------------------------------
# (group, title, id prefixes, atlas width, height, opaque). The opaque full-screen pictures get
# atlases without alpha.
ATLASES = (
    ("DIALOGS", "dialog kit", ("GUI.DIALOGS.",), 512, 256, False),
    ("LOADING", "loading screen background", ("LOADING_SCREEN.BACK",), 1024, 1024, True),
    ("LOADING", "seat belt", ("LOADING_SCREEN.BELT",), 256, 128, False),
    ("MAIN_MENU", "sky", ("MAIN_MENU.BACK",), 1024, 1024, True),
    ("MAIN_MENU", "menu layers", ("MAIN_MENU.",), 1024, 1024, False),
    ("LUMENFOLD_INTRO", "publisher logo", ("LUMENFOLD_INTRO.",), 1024, 1024, True),
    ("STUDIO_INTRO", "studio logo", ("STUDIO_INTRO.",), 1024, 1024, True),
)
GROUP_NOTES = {
    "DIALOGS": "<!-- Dialog kit (loaded through PERMANENT_GROUPS); generated by data/art/menus/make_svgs.py. -->",
    "LOADING": "<!-- Loading screen art and its fonts; generated by data/art/menus/make_svgs.py. -->\n<Load Group=\"FONTS\"/>",
    "MAIN_MENU": "<!-- Main menu layers (the menu loads this group itself); generated by data/art/menus/make_svgs.py. -->",
    "LUMENFOLD_INTRO": "<!-- Publisher logo intro; generated by data/art/menus/make_svgs.py. -->",
    "STUDIO_INTRO": "<!-- Our studio's logo intro; generated by data/art/menus/make_svgs.py. -->",
}


def fragment(group):
    out = [GROUP_NOTES[group] + "\n"]
    taken = set()
    for g, title, prefixes, w, h, opaque in ATLASES:
        if g != group:
            continue
        rows = [(rid, png, attrs) for rid, png, attrs in SURFACES if rid.startswith(prefixes) and rid not in taken]
        taken.update(rid for rid, _p, _a in rows)
        out.append('<!-- %s -->\n<Atlas Width="%d" Height="%d"%s Filter="BILINEAR">\n'
                   % (title, w, h, ' Alpha="false"' if opaque else ""))
        out.append(atlas_surfaces(rows))
        out.append('</Atlas>\n')
    return "".join(out)


def draw_all():
    back_box()
    separator()
    buttons()
    checkboxes()
    slider()
    editbox()
    combobox()
    page_arrow()
    loading_back()
    belt()
    menu_back()
    menu_clouds()
    menu_tower()
    menu_front()
    menu_panel()
    menu_title()
    menu_franchise()
    menu_number_two()
    hello_sign()
    menu_button_over()
    passing_plane(False)
    passing_plane(True)
    lumenfold_logo()
    studio_logo()


def main():
    G.MANIFEST, G.ANCHORS = G.read_manifest()
    draw_all()
    lines = ["# Render manifest for the menus' art, generated by make_svgs.py.",
             "# RESOURCE_ID  SOURCE_SVG (relative to this folder)  WIDTH  HEIGHT  OUTPUT_PNG (relative to the rendered data root)"]
    for rid, rel, w, h, png in SHEET:
        lines.append("%-36s %-40s %4d %4d  %s" % (rid, rel, w, h, png))
    write("render.txt", "\n".join(lines) + "\n")
    for group in GROUP_NOTES:
        replace_group(group, fragment(group))


if __name__ == "__main__":
    main()
