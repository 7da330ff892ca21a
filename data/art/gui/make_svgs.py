#!/usr/bin/env python3
"""Writes the in-game interface art: the HUD strip and its pieces, the drawn cursor,
the effect sprites and the hint pictures, plus render.txt and the GUI group of data/resources.xml.

Deterministic: run `python3 make_svgs.py` in this folder; the SVGs it writes are the
sources the build renders. Everything is drawn here as SVG text; the hint pictures
copy the airplane layers from ../airplanes (read at generation time, inlined).

Units: HUD, cursor and effect SVGs are authored in screen pixels (viewBox = pixel size,
ink outline 2 px on bodies, 1.5 px on small parts). The hint pictures use 2 units per
pixel like the airplanes, so the copied airplane layers keep their line weight.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "data"))
from resources_group import atlas_surfaces, replace_group  # noqa: E402  (shared with the other art generators)

HERE = os.path.dirname(os.path.abspath(__file__))
PLANES = os.path.join(HERE, "..", "airplanes")

INK = "#2d2a3e"
SHADOW = "#1c1a33"
WHITE = "#ffffff"

# HUD colours
BLUE = "#3d8bd9"
BLUE_SHADE = "#2d6cb5"
BLUE_LIGHT = "#74b6f0"
NAVY = "#27406e"
NAVY_SHADE = "#1d3157"
CREAM = "#fff5dc"
CREAM_SHADE = "#ecd9b0"
GOLD = "#ffc93c"
GOLD_SHADE = "#e39a1e"
GOLD_LIGHT = "#ffe58c"
ORANGE = "#ff9a2e"
ORANGE_SHADE = "#e06d1c"
ORANGE_LIGHT = "#ffc477"
RED = "#e0433a"
RED_SHADE = "#b72c2c"
GREEN = "#5cc94a"
GREEN_SHADE = "#36a03a"

# Bar colours of the five score bars (Goal .. Perfect)
BAR_COLOURS = ["#ffac32", "#e6e530", "#6fe546", "#50afff", "#a055cc"]
BAR_SHADES = ["#e07a12", "#bdb81c", "#43b52c", "#2f7fd6", "#773aa3"]
BAR_WORDS = ["GOAL!", "EXPERT!", "MASTER!", "SUPREME!", "PERFECT!"]

SHEET = []      # (resource id, svg path, w, h, png path)
SURFACES = []   # (namespace path list, name, png, attrs dict)


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def svg_open(w, h, comment, vw=None, vh=None):
    vw = w if vw is None else vw
    vh = h if vh is None else vh
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%s" height="%s" viewBox="0 0 %s %s">\n<!-- %s -->\n' % (fmt(vw), fmt(vh), fmt(vw), fmt(vh), comment))


def write(rel, text):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def add(rid, rel, w, h, body, comment, png=None, vw=None, vh=None, **attrs):
    """Writes one SVG and registers it for render.txt and the resource fragment."""
    write(rel, svg_open(w, h, comment, vw, vh) + body + "</svg>\n")
    png = png or ("gui/" + rel[:-4] + ".png")
    SHEET.append((rid, rel, w, h, png))
    SURFACES.append((rid, png, attrs))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for k in range(2 * n):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180.0 / n)
        pts.append("%s,%s" % (fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a))))
    return " ".join(pts)


def rounded_star_path(cx, cy, r_out, r_in, n=5, rot=-90.0):
    return "M " + " L ".join(star_points(cx, cy, r_out, r_in, n, rot).split(" ")) + " Z"


# ---------------------------------------------------------------------------------------
# HUD strip
# ---------------------------------------------------------------------------------------
# Drawing positions used by the engine (screen pixels); the strip's wells are cut around them.
WHEEL_Y = 15            # score wheels: window rows 15..42 (27 px), x = 210 - 11 i
WHEEL_X0 = 133          # left edge of wheel 7
WHEEL_X1 = 221          # right edge of wheel 0
BAR_X0, BAR_X1, BAR_Y0, BAR_Y1 = 246, 476, 4, 15
CLOCK_X, CLOCK_R = 53, 36
BODY_BOTTOM = 24        # lower edge of the strip (hides the retracted improvement buttons)
BAYS = (630, 671)       # improvement buttons' x
MENU_X0, MENU_X1, MENU_Y0, MENU_Y1 = 723, 791, 5, 39   # the menu plate (label centred at 757, 22)
HUD_H = 56


def hud_back():
    W = 800
    s = ['<defs>\n']
    # holes: the score window and the progress band are drawn beneath the strip
    s.append('<mask id="holes" maskUnits="userSpaceOnUse" x="0" y="0" width="800" height="%d">'
             '<rect width="800" height="%d" fill="#fff"/>'
             '<rect x="%d" y="%d" width="%d" height="27" fill="#000"/>'
             '<rect x="%d" y="%d" width="%d" height="%d" rx="5" fill="#000"/></mask>\n'
             % (HUD_H, HUD_H, WHEEL_X0, WHEEL_Y, WHEEL_X1 - WHEEL_X0,
                BAR_X0, BAR_Y0, BAR_X1 - BAR_X0, BAR_Y1 - BAR_Y0))
    s.append('<linearGradient id="drum" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="%s" stop-opacity=".55"/><stop offset=".28" stop-color="%s" stop-opacity="0"/>'
             '<stop offset=".72" stop-color="%s" stop-opacity="0"/><stop offset="1" stop-color="%s" stop-opacity=".55"/>'
             '</linearGradient>\n' % (INK, INK, INK, INK))
    s.append('<linearGradient id="tube" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="#fff" stop-opacity=".55"/><stop offset=".35" stop-color="#fff" stop-opacity=".12"/>'
             '<stop offset=".6" stop-color="%s" stop-opacity=".05"/><stop offset="1" stop-color="%s" stop-opacity=".35"/>'
             '</linearGradient>\n' % (INK, INK))
    s.append('<filter id="soft" x="-0.1" y="-0.1" width="1.2" height="1.4"><feGaussianBlur stdDeviation="1.6"/></filter>\n')
    s.append('</defs>\n')

    # body silhouette: one path, bottom edge at BODY_BOTTOM with hang-downs for the clock,
    # the score window and the menu button
    body = ('M -4,-4 L 804,-4 L 804,44 Q 804,48 800,48 L 722,48 Q 714,48 713,40 L 711,%d '
            'L 240,%d Q 236,%d 235,%d L 234,46 Q 233,53 226,53 L 116,53 Q 109,53 108,46 L 107,%d '
            'L 88.7,%d A 43,43 0 0 1 17.3,%d L -4,%d Z'
            % (BODY_BOTTOM, BODY_BOTTOM, BODY_BOTTOM, BODY_BOTTOM + 3, BODY_BOTTOM, BODY_BOTTOM,
               BODY_BOTTOM, BODY_BOTTOM))
    s.append('<g mask="url(#holes)">\n')
    # soft offset shadow under the whole strip
    s.append('<path d="%s" fill="%s" opacity=".28" transform="translate(0,3)" filter="url(#soft)"/>\n' % (body, SHADOW))
    s.append('<path d="%s" fill="%s"/>\n' % (body, BLUE_SHADE))
    # light face over the crisp lower shade
    s.append('<path d="%s" fill="%s" transform="translate(0,-4)"/>\n' % (body, BLUE))
    s.append('<rect x="0" y="2" width="800" height="3" fill="%s" opacity=".55"/>\n' % BLUE_LIGHT)
    # a row of friendly rivets along the strip
    for x in (498, 528, 558, 588, 700):
        s.append('<circle cx="%d" cy="13" r="2.2" fill="%s"/><circle cx="%s" cy="12.4" r="1" fill="%s"/>\n'
                 % (x, BLUE_SHADE, fmt(x - 0.6), BLUE_LIGHT))
    s.append('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n' % (body, INK))

    # clock well: bezel ring (the clock disc of radius 36 is drawn over it)
    s.append('<circle cx="%d" cy="0" r="42" fill="%s"/>\n' % (CLOCK_X, INK))
    s.append('<circle cx="%d" cy="0" r="40" fill="%s"/>\n' % (CLOCK_X, GOLD_SHADE))
    s.append('<circle cx="%d" cy="-1.5" r="38.5" fill="%s"/>\n' % (CLOCK_X, GOLD))
    s.append('<path d="M %s,0 A 39,39 0 0 0 %s,0" fill="none" stroke="%s" stroke-width="1.2" opacity=".8"/>\n'
             % (fmt(CLOCK_X - 33.0), fmt(CLOCK_X - 16.0), GOLD_LIGHT))
    s.append('<circle cx="%d" cy="0" r="%s" fill="%s" stroke="%s" stroke-width="1.5"/>\n'
             % (CLOCK_X, fmt(CLOCK_R + 0.8), NAVY, INK))

    # score window panel
    s.append('<rect x="111" y="6" width="120" height="44" rx="9" fill="%s" stroke="%s" stroke-width="2"/>\n'
             % (NAVY, INK))
    s.append('<rect x="113" y="8" width="116" height="6" rx="3" fill="#38578f"/>\n')
    s.append('<rect x="112" y="44" width="118" height="5" rx="2.5" fill="%s"/>\n' % NAVY_SHADE)
    # window frame: ink rim around the drum window and a cream lip
    s.append('<rect x="%s" y="%s" width="%s" height="30" rx="3" fill="none" stroke="%s" stroke-width="1.5"/>\n'
             % (fmt(WHEEL_X0 - 1.75), fmt(WHEEL_Y - 1.75), fmt(WHEEL_X1 - WHEEL_X0 + 3.5), GOLD))
    s.append('<rect x="%s" y="%s" width="%s" height="29" rx="2" fill="none" stroke="%s" stroke-width="1.5"/>\n'
             % (fmt(WHEEL_X0 - 0.75), fmt(WHEEL_Y - 0.75), fmt(WHEEL_X1 - WHEEL_X0 + 1.5), INK))
    s.append('</g>\n')

    # drum shading and wheel dividers over the window (semi-transparent, the wheels show through)
    s.append('<rect x="%d" y="%d" width="%d" height="27" fill="url(#drum)"/>\n'
             % (WHEEL_X0, WHEEL_Y, WHEEL_X1 - WHEEL_X0))
    for i in range(1, 8):
        x = WHEEL_X0 + 11 * i
        s.append('<rect x="%s" y="%d" width="1" height="27" fill="%s" opacity=".45"/>\n' % (fmt(x - 0.5), WHEEL_Y, INK))
    s.append('<rect x="%d" y="%d" width="%d" height="2" fill="#fff" opacity=".35"/>\n'
             % (WHEEL_X0 + 1, WHEEL_Y + 5, WHEEL_X1 - WHEEL_X0 - 2))

    # progress tray: hangs from the top edge, the band is a glass tube
    s.append('<g mask="url(#holes)">\n')
    s.append('<path d="M 238,-4 L 484,-4 L 484,15 Q 484,21 478,21 L 244,21 Q 238,21 238,15 Z" fill="%s" stroke="%s" stroke-width="2"/>\n'
             % (NAVY, INK))
    s.append('<rect x="240" y="17" width="242" height="3" rx="1.5" fill="%s"/>\n' % NAVY_SHADE)
    s.append('</g>\n')
    s.append('<rect x="%d" y="%d" width="%d" height="%d" rx="5" fill="url(#tube)"/>\n'
             % (BAR_X0, BAR_Y0, BAR_X1 - BAR_X0, BAR_Y1 - BAR_Y0))
    s.append('<rect x="%s" y="%s" width="%s" height="%s" rx="5.5" fill="none" stroke="%s" stroke-width="1.5"/>\n'
             % (fmt(BAR_X0 - 0.75), fmt(BAR_Y0 - 0.75), fmt(BAR_X1 - BAR_X0 + 1.5), fmt(BAR_Y1 - BAR_Y0 + 1.5), INK))
    s.append('<rect x="%d" y="5.5" width="%d" height="1.6" rx=".8" fill="#fff" opacity=".6"/>\n'
             % (BAR_X0 + 6, BAR_X1 - BAR_X0 - 12))

    # improvement bays: a slot in the lower edge for each button to slide out of
    for x in BAYS:
        s.append('<rect x="%d" y="%d" width="42" height="9" rx="3" fill="%s" stroke="%s" stroke-width="1.5"/>\n'
                 % (x - 21, BODY_BOTTOM - 7, BLUE_SHADE, INK))
        s.append('<rect x="%d" y="%d" width="36" height="3" rx="1.5" fill="%s"/>\n' % (x - 18, BODY_BOTTOM - 4, INK))

    # menu button plate (the hover picture lights it; the label is written over it)
    s.append(plate(MENU_X0, MENU_Y0, MENU_X1 - MENU_X0, MENU_Y1 - MENU_Y0, ORANGE, ORANGE_SHADE, ORANGE_LIGHT))
    add("INGAMEGUI.BACK", "hud/back.svg", W, HUD_H, "".join(s),
        "HUD strip drawn at (0, 0): transparent holes where the score wheels (133..221 x 15..42) and the "
        "progress band (246..476 x 4..15) show through; clock bezel around (53, 0); bays for the improvement "
        "buttons at x 630 and 671; menu plate under the label at (757, 22).")


def plate(x, y, w, h, main, shade, light, r=9):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" opacity=".3" transform="translate(1.5,2.5)"/>\n'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>\n'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>\n'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" opacity=".7"/>\n'
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="2"/>\n'
            % (x, y, w, h, r, SHADOW,
               x, y, w, h, r, shade,
               x, y, w, h - 4, r, main,
               x + 5, y + 3, w - 10, 5, 2.5, light,
               x, y, w, h, r, INK))


def digit_strips():
    # 12 cells of 30 px: 9, 0, 1, ..., 9, 0 (digit d sits in cell d + 1; a window of 27 px
    # starting at 30 (d + 1) + 1.5 shows it centred; positions 15..315 never leave the strip)
    for rid, rel, colour, back in (("INGAMEGUI.BLACK_NUMBERS", "hud/black_numbers.svg", INK, CREAM),
                                   ("INGAMEGUI.RED_NUMBERS", "hud/red_numbers.svg", RED, "#ffe9e0")):
        s = ['<rect width="11" height="360" fill="%s"/>\n' % back]
        for k in range(12):
            d = (k + 9) % 10
            cy = 30 * k + 15
            s.append('<rect x="0" y="%d" width="11" height="1" fill="%s" opacity=".5"/>\n' % (30 * k + 29, CREAM_SHADE))
            s.append('<text x="0" y="0" transform="translate(5.6,%s) scale(.66,1)" font-family="Quicksand" '
                     'font-weight="bold" font-size="25" text-anchor="middle" fill="%s">%d</text>\n'
                     % (fmt(cy + 8.6), colour, d))
        add(rid, rel, 11, 360, "".join(s),
            "odometer digit strip, 11 x 360: cells of 30 px holding 9,0,1,..,9,0 from the top; digit d is "
            "centred in the 27 px window at position 30(d+1)+1.5")


def minus_cell():
    # A negative score shows a minus on the leftmost wheel: one 27-px window of the red
    # strip's paper with a bold red dash where a digit would stand.
    s = ['<rect width="11" height="27" fill="#ffe9e0"/>\n',
         '<rect x="1.5" y="12" width="8" height="3.5" rx="1.2" fill="%s"/>\n' % RED]
    add("INGAMEGUI.RED_MINUS", "hud/red_minus.svg", 11, 27, "".join(s),
        "minus sign for a negative score, 11 x 27: drawn over the leftmost wheel's window")


def clock_discs():
    # Both textures are the lower half of a disc of radius 36 centred at the top middle
    # (hot-spot (36, 0)); planar mapping: texture pixel = screen - (17, 0).
    def disc(face, face_shade, rim, rim_shade, tick, hub):
        s = ['<defs><clipPath id="half"><rect x="0" y="0" width="72" height="36"/></clipPath></defs>\n<g clip-path="url(#half)">\n']
        s.append('<circle cx="36" cy="0" r="36" fill="%s"/>\n' % rim_shade)
        s.append('<circle cx="36" cy="-1.5" r="35" fill="%s"/>\n' % rim)
        s.append('<circle cx="36" cy="0" r="24.5" fill="%s"/>\n' % INK)
        s.append('<circle cx="36" cy="0" r="23" fill="%s"/>\n' % face_shade)
        s.append('<circle cx="36" cy="-1.5" r="21.5" fill="%s"/>\n' % face)
        for k in range(1, 12):
            a = math.radians(k * 15)
            r0, r1 = (27.5, 33.5) if k % 3 == 0 else (29.5, 32.5)
            s.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>\n'
                     % (fmt(36 + r0 * math.cos(a)), fmt(r0 * math.sin(a)), fmt(36 + r1 * math.cos(a)),
                        fmt(r1 * math.sin(a)), tick, "2" if k % 3 == 0 else "1.3"))
        s.append('<circle cx="36" cy="0" r="10" fill="%s"/>\n' % INK)
        s.append('<circle cx="36" cy="0" r="8" fill="%s"/>\n' % hub)
        s.append('<circle cx="33.5" cy="2.5" r="2" fill="#fff" opacity=".6"/>\n')
        s.append('</g>\n')
        return "".join(s)

    add("INGAMEGUI.YELLOW_DISC", "hud/yellow_disc.svg", 72, 36,
        disc(GOLD, GOLD_SHADE, GOLD_LIGHT, GOLD, INK, ORANGE),
        "clock texture for the time left: yellow face and rim; lower half disc, r 36, centre at top middle",
        X=36, Y=0)
    add("INGAMEGUI.BLUE_ORANGE_DISC", "hud/blue_orange_disc.svg", 72, 36,
        disc("#4a78d0", "#3458a8", ORANGE, ORANGE_SHADE, INK, GOLD),
        "clock texture for the time gone: blue face, orange rim; same geometry as the yellow disc",
        X=36, Y=0)
    s = ['<defs><clipPath id="half"><rect x="0" y="0" width="72" height="36"/></clipPath></defs>\n<g clip-path="url(#half)">\n',
         '<circle cx="36" cy="0" r="36" fill="%s"/>\n' % RED_SHADE,
         '<circle cx="36" cy="-1.5" r="35" fill="%s"/>\n' % RED,
         '<circle cx="36" cy="0" r="24.5" fill="%s"/>\n' % INK,
         '<circle cx="36" cy="0" r="23" fill="#fff0e8"/>\n']
    for k in range(1, 12, 2):
        a = math.radians(k * 15)
        s.append('<circle cx="%s" cy="%s" r="1.6" fill="#fff" opacity=".8"/>\n'
                 % (fmt(36 + 30 * math.cos(a)), fmt(30 * math.sin(a))))
    # a little hourglass, run out
    s.append('<path d="M 30,3 L 42,3 L 42,5 Q 42,9 37.5,12 Q 42,15 42,19 L 42,21 L 30,21 L 30,19 Q 30,15 34.5,12 '
             'Q 30,9 30,5 Z" fill="#cfe8ff" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>\n' % INK)
    s.append('<path d="M 31.5,19.5 Q 36,14 40.5,19.5 Z" fill="%s"/>\n' % GOLD_SHADE)
    s.append('<rect x="28.5" y="1.5" width="15" height="3" rx="1.5" fill="%s"/><rect x="28.5" y="19.5" width="15" height="3" rx="1.5" fill="%s"/>\n'
             % (INK, INK))
    s.append('</g>\n')
    add("INGAMEGUI.NO_MORE_TIME", "hud/no_more_time.svg", 72, 36, "".join(s),
        "clock when the time is over: red half disc with an empty hourglass; same geometry as the discs",
        X=36, Y=0)


def hud_pieces():
    # separator: a tick across the band, drawn at (threshold x, 0)
    add("INGAMEGUI.BAR_SEPARATOR", "hud/bar_separator.svg", 5, 19,
        '<rect x="1" y="2" width="3" height="15" rx="1.5" fill="%s"/><rect x="2" y="3" width="1" height="5" fill="#fff" opacity=".7"/>\n' % INK,
        "score bar separator, 5 x 19; hot-spot (2, 0): drawn at (threshold x, 0) it crosses the band y 4..15",
        X=2, Y=0)
    # menu hover picture: the lit plate, 80 x 44 drawn at (720, 0)
    body = ('<defs><filter id="g" x="-0.3" y="-0.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="2"/></filter></defs>\n'
            '<rect x="1" y="3" width="72" height="40" rx="12" fill="#fff3a0" opacity=".85" filter="url(#g)"/>\n'
            + plate(MENU_X0 - 720, MENU_Y0, MENU_X1 - MENU_X0, MENU_Y1 - MENU_Y0, "#ffb23c", "#f07e1e", "#ffe2a6"))
    add("INGAMEGUI.MENU_BUTTON_OVER", "hud/menu_button_over.svg", 80, 44, body,
        "menu button lit for hovering, 80 x 44, drawn at (800 - width, 0) = (720, 0) over the menu plate of the strip")
    # progress sparkle (additive): a small soft glint
    body = ('<defs><radialGradient id="r"><stop offset="0" stop-color="#fff"/><stop offset=".35" stop-color="#fff" stop-opacity=".7"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>\n'
            '<circle cx="6" cy="6" r="6" fill="url(#r)"/>'
            '<path d="M 6,0.5 L 6.6,5.4 L 11.5,6 L 6.6,6.6 L 6,11.5 L 5.4,6.6 L 0.5,6 L 5.4,5.4 Z" fill="#fff"/>\n')
    add("INGAMEGUI.PROGRESS_BAR_EFFECT", "hud/progress_bar_effect.svg", 12, 12, body,
        "rising glint at the progress marker, additive, centred", Additive="true", Centered="true")
    # money sign drawn at (122, 17) left of the wheels
    body = ('<text x="4.5" y="18" font-family="Cherry Bomb" font-size="16" text-anchor="middle" fill="%s" stroke="%s" '
            'stroke-width="3" stroke-linejoin="round">$</text>\n'
            '<text x="4.5" y="18" font-family="Cherry Bomb" font-size="16" text-anchor="middle" fill="%s">$</text>\n'
            % (INK, INK, GOLD))
    add("INGAMEGUI.MONEY_SIGNS.DOLLAR", "hud/money_dollar.svg", 12, 23, body,
        "money sign, 12 x 23, drawn at (122, 17): gold dollar left of the score wheels")
    improvement_buttons()
    radars()
    # score goal row background (tinted with each bar colour): neutral grey pill
    body = ('<rect x="3" y="4" width="436" height="28" rx="14" fill="#000" opacity=".25"/>\n'
            '<rect x="2" y="2" width="436" height="28" rx="14" fill="#a8a8a8"/>\n'
            '<rect x="2" y="2" width="436" height="24" rx="12" fill="#e6e6e6"/>\n'
            '<rect x="14" y="5" width="412" height="5" rx="2.5" fill="#ffffff" opacity=".8"/>\n'
            '<rect x="2" y="2" width="436" height="28" rx="14" fill="none" stroke="%s" stroke-width="2"/>\n' % INK)
    add("INGAMEGUI.SCORE_GOAL_BACK", "hud/score_goal_back.svg", 442, 34, body,
        "score bar row back, neutral grey (tinted with the bar colour), centred; rows are 38 px apart",
        Centered="true")


def improvement_buttons():
    # 42 x 58, drawn by its top-left corner; ready it hangs at y 1..59 and shows below the strip
    # edge (y 24) from its row 21; retracted its bottom stays at y 21, hidden behind the strip.
    def button(icon, lit):
        main, shade, light = (("#fff8c8", "#ffd35a", "#ffffff") if lit else (CREAM, CREAM_SHADE, "#ffffff"))
        s = []
        if lit:
            s.append('<defs><filter id="g" x="-0.3" y="-0.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="1.8"/></filter></defs>\n'
                     '<rect x="1" y="18" width="40" height="37" rx="10" fill="#fff59a" filter="url(#g)"/>\n')
        # straps (hidden behind the strip when ready)
        s.append('<rect x="8" y="0" width="4" height="24" fill="%s"/><rect x="30" y="0" width="4" height="24" fill="%s"/>\n' % (INK, INK))
        s.append('<rect x="4" y="22" width="35" height="31" rx="8" fill="%s" opacity=".3"/>\n' % SHADOW)
        s.append('<rect x="3" y="19" width="36" height="32" rx="8" fill="%s"/>\n' % shade)
        s.append('<rect x="3" y="19" width="36" height="29" rx="8" fill="%s"/>\n' % main)
        s.append('<rect x="7" y="26" width="28" height="3" rx="1.5" fill="%s" opacity=".8"/>\n' % light)
        s.append(icon)
        s.append('<rect x="3" y="19" width="36" height="32" rx="8" fill="none" stroke="%s" stroke-width="2"/>\n' % INK)
        return "".join(s)

    cake = ('<g stroke="%s" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round">'
            # cup
            '<path d="M 8,33 L 22,33 L 21,43 Q 20.5,46 17.5,46 L 12.5,46 Q 9.5,46 9,43 Z" fill="#ffffff"/>'
            '<path d="M 21.5,35.5 Q 25.5,35.5 25,39 Q 24.5,42 20.8,41.5" fill="none"/>'
            '<path d="M 9,36 L 21,36" stroke="#8a5634" stroke-width="2.2"/>'
            '<path d="M 12,31 Q 11,28.5 13,27 M 17,31 Q 16,28.5 18,27" fill="none" stroke="#9aa3b5"/>'
            # cake slice
            '<path d="M 24,46 L 35,46 L 35,37 L 24,42 Z" fill="#ffd8a8"/>'
            '<path d="M 24,42 L 35,37 L 35,40 L 24,44.5 Z" fill="#ff7aa8" stroke-width="1"/>'
            '<path d="M 23.5,42 L 35.5,36.5" fill="none"/>'
            '</g><circle cx="33" cy="34.5" r="2" fill="%s" stroke="%s" stroke-width="1.2"/>\n' % (INK, RED, INK))
    movie = ('<g stroke="%s" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round">'
             # screen with a play triangle
             '<rect x="8" y="30" width="22" height="15" rx="2" fill="#4a78d0"/>'
             '<path d="M 16.5,33.5 L 23,37.5 L 16.5,41.5 Z" fill="#ffffff" stroke-width="1.2"/>'
             # popcorn box
             '<path d="M 27,36 L 35,36 L 34,47 L 28,47 Z" fill="#ffffff"/>'
             '<path d="M 29.5,36.5 L 29.8,46.5 M 32.4,36.5 L 32.2,46.5" stroke="%s" stroke-width="1.6"/>'
             '<circle cx="28.5" cy="34.5" r="2.2" fill="#fff3b0" stroke-width="1.1"/><circle cx="31.5" cy="33.5" r="2.3" fill="#fff3b0" stroke-width="1.1"/>'
             '<circle cx="34" cy="35" r="2" fill="#fff3b0" stroke-width="1.1"/>'
             '</g>\n' % (INK, RED))
    add("INGAMEGUI.COFFEE_AND_CAKE_OFF", "hud/coffee_and_cake_off.svg", 42, 58, button(cake, False),
        "coffee and cake button, 42 x 58, top-left hot-spot; the plate (rows 19..51) hangs below the strip when ready")
    add("INGAMEGUI.COFFEE_AND_CAKE_ON", "hud/coffee_and_cake_on.svg", 42, 58, button(cake, True),
        "coffee and cake button lit (hover), drawn over the OFF picture")
    add("INGAMEGUI.IN_FLIGHT_MOVIES_OFF", "hud/in_flight_movies_off.svg", 42, 58, button(movie, False),
        "in-flight movies button, 42 x 58, top-left hot-spot, same geometry as coffee and cake")
    add("INGAMEGUI.IN_FLIGHT_MOVIES_ON", "hud/in_flight_movies_on.svg", 42, 58, button(movie, True),
        "in-flight movies button lit (hover), drawn over the OFF picture")


def radars():
    s = ['<circle cx="29" cy="30" r="26" fill="%s" opacity=".3"/>\n' % SHADOW,
         '<circle cx="28" cy="28" r="26" fill="%s"/>\n' % INK,
         '<circle cx="28" cy="28" r="24" fill="#2f6b4f"/>\n',
         '<defs><linearGradient id="sw" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#8dffb0" stop-opacity="0"/>'
         '<stop offset="1" stop-color="#8dffb0" stop-opacity=".8"/></linearGradient></defs>\n',
         '<path d="M 28,28 L 28,5 A 23,23 0 0 1 49,19 Z" fill="url(#sw)"/>\n',
         '<circle cx="28" cy="28" r="16" fill="none" stroke="#8dffb0" stroke-width="1" opacity=".6"/>\n',
         '<circle cx="28" cy="28" r="8" fill="none" stroke="#8dffb0" stroke-width="1" opacity=".6"/>\n',
         '<path d="M 28,5 L 28,51 M 5,28 L 51,28" stroke="#8dffb0" stroke-width="1" opacity=".45"/>\n',
         '<line x1="28" y1="28" x2="28" y2="5" stroke="#d8ffe4" stroke-width="2" stroke-linecap="round"/>\n',
         '<circle cx="28" cy="28" r="3" fill="#d8ffe4"/>\n']
    # four colour swatches around the rim
    for k, col in enumerate(("#3b8be0", "#ff9a2e", "#62c74c", "#ff70b0")):
        a = math.radians(45 + 90 * k)
        s.append('<circle cx="%s" cy="%s" r="4.5" fill="%s" stroke="%s" stroke-width="1.5"/>\n'
                 % (fmt(28 + 24 * math.cos(a)), fmt(28 + 24 * math.sin(a)), col, INK))
    s.append('<path d="M 14,12 A 20,20 0 0 1 26,7" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" opacity=".5"/>\n')
    add("INGAMEGUI.RADAR.IMAGE", "hud/radar.svg", 58, 58, "".join(s),
        "rotating radar scope with four colour swatches, 58 x 58, centred", Centered="true")
    s = ['<rect x="3" y="4" width="190" height="24" rx="12" fill="%s" opacity=".3"/>\n' % SHADOW,
         '<rect x="2" y="2" width="190" height="24" rx="12" fill="%s"/>\n' % NAVY_SHADE,
         '<rect x="2" y="2" width="190" height="21" rx="10.5" fill="#2f6b4f"/>\n']
    for k in range(1, 6):
        x = 2 + 190 * k / 6.0
        s.append('<line x1="%s" y1="6" x2="%s" y2="20" stroke="#8dffb0" stroke-width="1" opacity=".45"/>\n' % (fmt(x), fmt(x)))
    s.append('<line x1="10" y1="13" x2="184" y2="13" stroke="#8dffb0" stroke-width="1" opacity=".45" stroke-dasharray="3 3"/>\n')
    s.append('<rect x="7" y="5" width="180" height="3" rx="1.5" fill="#fff" opacity=".2"/>\n')
    s.append('<rect x="2" y="2" width="190" height="24" rx="12" fill="none" stroke="%s" stroke-width="2"/>\n' % INK)
    add("INGAMEGUI.LONG_RANGE_RADAR.IMAGE", "hud/long_range_radar.svg", 196, 30, "".join(s),
        "long-range radar bar, 196 x 30, top-left hot-spot: a scope band (x 2..192) for the next minute of arrivals, "
        "now at the left, +60 s at the right, six 10 s divisions")
    s = ('<path d="M 2,8 Q 2,6 5,6 L 12,5.5 L 15,1.5 Q 16,0.8 17,1.5 L 16,5.5 Q 19,6 19,8 Q 19,10 16,10.5 L 17,14.5 '
         'Q 16,15.2 15,14.5 L 12,10.5 L 5,10 Q 2,10 2,8 Z" fill="#ffffff" stroke="%s" stroke-width="1.3" stroke-linejoin="round"/>\n'
         % INK)
    add("INGAMEGUI.LONG_RANGE_RADAR.PLANE", "hud/long_range_radar_plane.svg", 21, 16, s,
        "airplane blip on the long-range radar, nose left, white (may be tinted), centred", Centered="true")


# ---------------------------------------------------------------------------------------
# Cursor
# ---------------------------------------------------------------------------------------
ARROW = ("M 3,3 L 3,26 Q 3,28.5 5.2,27.2 L 10.4,22 L 14.6,31 Q 15.6,33 17.6,32 L 20.4,30.6 Q 22.3,29.6 21.4,27.6 "
         "L 17.3,19 L 24.6,18.6 Q 27,18.4 25.3,16.6 L 5.4,1.9 Q 3,0.4 3,3 Z")
ARROW_INNER = ("M 6.4,7.6 L 6.4,21.8 L 11.4,17 L 16.6,28.2 L 18,27.5 L 12.9,16.3 L 20.4,15.9 Z")


def cursor():
    base = ('<defs><filter id="b" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="1.1"/></filter></defs>\n'
            '<path d="%s" fill="%s" opacity=".35" transform="translate(2,3)" filter="url(#b)"/>\n'
            '<path d="%s" fill="#c9cde0"/>\n'
            '<path d="%s" fill="#ffffff" transform="translate(-.6,-1.2)"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>\n'
            '<path d="M 6,6.5 L 6,14" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" opacity=".9"/>\n'
            % (ARROW, SHADOW, ARROW, ARROW, ARROW, INK))
    add("CURSOR", "cursor/cursor.svg", 32, 36, base,
        "drawn cursor: chunky white arrow with ink outline; hot-spot at the tip (4, 3)", X=4, Y=3)
    over = ('<defs><filter id="b" x="-0.3" y="-0.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="1.4"/></filter></defs>\n'
            '<path d="%s" fill="none" stroke="#fff3a0" stroke-width="4" stroke-linejoin="round" filter="url(#b)"/>\n'
            '<path d="%s" fill="#ffe066"/>\n'
            '<path d="%s" fill="#fff6c4" transform="translate(-.4,-.8)"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>\n'
            % (ARROW, ARROW_INNER, ARROW_INNER, ARROW, INK))
    add("CURSOR_OVER", "cursor/cursor_over.svg", 32, 36, over,
        "cursor hover layer: warm glow around the arrow and a lit inside; same canvas and hot-spot as the cursor",
        X=4, Y=3)
    # tinted colour layer: neutral grey inside the arrow with a shine band that sweeps once
    # across it over the 8 frames (the engine plays 3 cycles a second)
    for f in range(8):
        t = f / 8.0
        off = -14 + 40 * t
        body = ('<defs><clipPath id="c"><path d="%s"/></clipPath>'
                '<linearGradient id="s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">'
                '<stop offset="0" stop-color="#d8d8d8" stop-opacity="0"/><stop offset=".5" stop-color="#ffffff"/>'
                '<stop offset="1" stop-color="#d8d8d8" stop-opacity="0"/></linearGradient></defs>\n'
                '<g clip-path="url(#c)">\n<rect width="32" height="36" fill="#c4c4c4"/>\n'
                '<rect y="20" width="32" height="16" fill="#a4a4a4"/>\n'
                '<rect width="32" height="36" fill="url(#s)"/>\n</g>\n'
                % (ARROW_INNER, fmt(off), fmt(off - 4), fmt(off + 9), fmt(off + 5)))
        add("CURSOR_COLOR_%d" % f, "cursor/cursor_color_%d.svg" % f, 32, 36, body,
            "cursor colour layer, frame %d of 8: neutral grey inside the arrow with a moving shine; tinted by the "
            "engine with two colours; same canvas and hot-spot as the cursor" % f, X=4, Y=3)


# ---------------------------------------------------------------------------------------
# Effects
# ---------------------------------------------------------------------------------------
def effects():
    # combo burst (glow, faded and scaled by the engine)
    rays = []
    n = 14
    for k in range(2 * n):
        a = math.radians(-90 + k * 180.0 / n)
        r = (38 if k % 4 == 0 else 33) if k % 2 == 0 else 20
        rays.append("%s,%s" % (fmt(45 + r * math.cos(a)), fmt(35 + r * 0.78 * math.sin(a))))
    burst = "M " + " L ".join(rays) + " Z"
    body = ('<defs><filter id="b" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="1.6"/></filter>'
            '<radialGradient id="r" cx="45" cy="35" r="38" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#ffffff"/>'
            '<stop offset=".45" stop-color="#fff4a8"/><stop offset="1" stop-color="#ffb02e"/></radialGradient></defs>\n'
            '<path d="%s" fill="url(#r)" filter="url(#b)"/>\n'
            '<ellipse cx="45" cy="35" rx="17" ry="13" fill="#ffffff" filter="url(#b)"/>\n' % burst)
    add("EFFECTS.BONUS_REMARK", "effects/bonus_remark.svg", 90, 70, body,
        "combo burst: soft white-yellow starburst glow, centred", Centered="true")
    # light fan: rays spreading upward from the bottom centre (additive)
    s = ['<defs><radialGradient id="r" cx="90" cy="98" r="96" gradientUnits="userSpaceOnUse">'
         '<stop offset="0" stop-color="#fff8d0"/><stop offset=".5" stop-color="#ffe27a" stop-opacity=".55"/>'
         '<stop offset="1" stop-color="#ffb040" stop-opacity="0"/></radialGradient>'
         '<filter id="b" x="-0.1" y="-0.1" width="1.2" height="1.2"><feGaussianBlur stdDeviation="1.5"/></filter></defs>\n'
         '<g filter="url(#b)" fill="url(#r)">\n']
    for k in range(9):
        a = math.radians(-170 + k * 20)
        w = math.radians(5)
        s.append('<path d="M 90,98 L %s,%s L %s,%s Z"/>\n'
                 % (fmt(90 + 92 * math.cos(a - w)), fmt(98 + 92 * math.sin(a - w)),
                    fmt(90 + 92 * math.cos(a + w)), fmt(98 + 92 * math.sin(a + w))))
    s.append('</g>\n')
    add("EFFECTS.LIGHT_FAN", "effects/light_fan.svg", 180, 100, "".join(s),
        "light fan: nine warm rays spreading upward, additive; hot-spot at the rays' origin (90, 98)",
        Additive="true", X=90, Y=98)
    # bonus star: grey shading with ink, tinted with a random colour
    p = rounded_star_path(13, 13.5, 11.5, 5.2)
    body = ('<path d="%s" fill="%s" opacity=".3" transform="translate(1,1.5)"/>\n'
            '<path d="%s" fill="#b4b4b4" stroke="#b4b4b4" stroke-width="2" stroke-linejoin="round"/>\n'
            '<path d="%s" fill="#f0f0f0" transform="translate(13,13.5) scale(.86) translate(-13,-14.6)"/>\n'
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>\n'
            '<circle cx="10" cy="10" r="1.8" fill="#ffffff"/>\n' % (p, SHADOW, p, p, p, INK))
    add("EFFECTS.BONUS_STAR", "effects/bonus_star.svg", 27, 28, body,
        "bonus star: light grey star with ink outline, tinted by the engine with a random colour, centred",
        Centered="true")
    # spark (additive)
    body = ('<defs><radialGradient id="r"><stop offset="0" stop-color="#ffffff"/><stop offset=".3" stop-color="#fff2a0"/>'
            '<stop offset="1" stop-color="#ff9a2e" stop-opacity="0"/></radialGradient></defs>\n'
            '<circle cx="7" cy="7" r="7" fill="url(#r)"/>\n'
            '<path d="M 7,1 L 7.7,6.3 L 13,7 L 7.7,7.7 L 7,13 L 6.3,7.7 L 1,7 L 6.3,6.3 Z" fill="#ffffff"/>\n')
    add("EFFECTS.SPARK", "effects/spark.svg", 14, 14, body, "hangar spark: hot yellow-white glint, additive, centred",
        Additive="true", Centered="true")

    def puff(light, shade, outline, op):
        circles = [(20, 22, 11), (12, 24, 8), (28, 23, 9), (16, 15, 9), (25, 14, 8)]
        clip = "".join('<circle cx="%d" cy="%d" r="%d"/>' % c for c in circles)
        s = ['<defs><clipPath id="p">%s</clipPath><filter id="b" x="-0.2" y="-0.2" width="1.4" height="1.4">'
             '<feGaussianBlur stdDeviation=".6"/></filter></defs>\n<g opacity="%s" filter="url(#b)">\n' % (clip, op)]
        s.append("".join('<circle cx="%d" cy="%d" r="%s" fill="%s"/>' % (x, y, fmt(r + 1.2), outline) for x, y, r in circles) + "\n")
        s.append('<g clip-path="url(#p)"><rect width="40" height="36" fill="%s"/>' % shade)
        s.append("".join('<circle cx="%s" cy="%s" r="%d" fill="%s"/>' % (fmt(x - 1), fmt(y - 2.2), r, light) for x, y, r in circles))
        s.append('</g>\n<circle cx="14" cy="13" r="2.5" fill="#ffffff" opacity=".6"/>\n</g>\n')
        return "".join(s)
    add("EFFECTS.SMOKE", "effects/smoke.svg", 40, 36, puff("#fbfbfb", "#cfd2dc", "#9ea3b5", ".85"),
        "tyre smoke puff: soft light grey cloud, centred", Centered="true")
    add("EFFECTS.SMOKE_BLACK", "effects/smoke_black.svg", 40, 36, puff("#6a6a78", "#3f3f4c", "#24232f", ".92"),
        "black smoke puff of a broken airplane, centred", Centered="true")
    # ambient star: four-point twinkle (additive)
    body = ('<defs><radialGradient id="r"><stop offset="0" stop-color="#ffffff"/><stop offset=".25" stop-color="#fffbe0" stop-opacity=".8"/>'
            '<stop offset="1" stop-color="#ffe9a0" stop-opacity="0"/></radialGradient></defs>\n'
            '<circle cx="16" cy="16" r="11" fill="url(#r)"/>\n'
            '<path d="M 16,1 Q 17.2,14.8 31,16 Q 17.2,17.2 16,31 Q 14.8,17.2 1,16 Q 14.8,14.8 16,1 Z" fill="#ffffff"/>\n'
            '<path d="M 16,7 Q 16.6,15.4 22,16 Q 16.6,16.6 16,25 Q 15.4,16.6 10,16 Q 15.4,15.4 16,7 Z" fill="#fffde8" transform="rotate(45,16,16)"/>\n')
    add("AMBIENT.STAR", "effects/ambient_star.svg", 32, 32, body,
        "shiny star: white four-point twinkle with a warm glow, additive, centred", Additive="true", Centered="true")
    # click markers
    body = ('<circle cx="18" cy="19" r="15" fill="%s" opacity=".3"/>\n'
            '<circle cx="17" cy="17" r="14" fill="none" stroke="%s" stroke-width="6"/>\n'
            '<circle cx="17" cy="17" r="14" fill="none" stroke="%s" stroke-width="3.2"/>\n'
            '<circle cx="17" cy="17" r="15" fill="none" stroke="#c8ffb8" stroke-width="1" opacity=".9" stroke-dasharray="8 6"/>\n'
            '<path d="M 10.5,17.5 L 15,22 L 24,11.5" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="M 10.5,17.5 L 15,22 L 24,11.5" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>\n'
            % (SHADOW, INK, GREEN, INK))
    add("EFFECTS.CLICK_ACCEPTED", "effects/click_accepted.svg", 36, 36, body,
        "accepted click marker: green ring with a tick, centred on the click", Centered="true")
    body = ('<circle cx="18" cy="19" r="15" fill="%s" opacity=".3"/>\n'
            '<circle cx="17" cy="17" r="14" fill="%s" stroke="%s" stroke-width="2"/>\n'
            '<circle cx="17" cy="16" r="12" fill="%s"/>\n'
            '<rect x="8" y="13" width="18" height="7" rx="2.5" fill="#ffffff" stroke="%s" stroke-width="1.5"/>\n'
            '<path d="M 9,9 Q 13,5.5 18,5.5" fill="none" stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" opacity=".6"/>\n'
            % (SHADOW, RED_SHADE, INK, RED, INK))
    add("EFFECTS.CLICK_FORBIDDEN", "effects/click_forbidden.svg", 36, 36, body,
        "forbidden click marker: red no-entry sign, centred on the click", Centered="true")
    # confetti piece (tinted)
    body = ('<rect x="1" y="1" width="10" height="6" rx="1.5" fill="#e4e4e4" stroke="%s" stroke-width="1"/>'
            '<rect x="2" y="5" width="8" height="1.5" fill="#b8b8b8"/>\n' % INK)
    add("EFFECTS.CONFETTI", "effects/confetti.svg", 12, 8, body,
        "confetti piece, light grey (tinted by the engine), centred", Centered="true")
    # goal banners, one per bar (1 Goal .. 5 Perfect)
    for i in range(5):
        main, shade = BAR_COLOURS[i], BAR_SHADES[i]
        word = BAR_WORDS[i]
        size = 30 if len(word) <= 6 else 27
        body = ('<path d="M 10,16 L 40,16 L 40,48 L 10,48 L 20,32 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n'
                '<path d="M 230,16 L 200,16 L 200,48 L 230,48 L 220,32 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n'
                '<path d="M 36,44 L 44,52 L 44,44 Z M 204,44 L 196,52 L 196,44 Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>\n'
                '<path d="M 34,10 Q 120,2 206,10 L 206,44 Q 120,36 34,44 Z" fill="%s" opacity=".3" transform="translate(2,3)"/>\n'
                '<path d="M 34,10 Q 120,2 206,10 L 206,44 Q 120,36 34,44 Z" fill="%s"/>\n'
                '<path d="M 34,10 Q 120,2 206,10 L 206,40 Q 120,32 34,40 Z" fill="%s"/>\n'
                '<path d="M 42,13 Q 120,6 198,13" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity=".55"/>\n'
                '<path d="M 34,10 Q 120,2 206,10 L 206,44 Q 120,36 34,44 Z" fill="none" stroke="%s" stroke-width="2" stroke-linejoin="round"/>\n'
                '<text x="120" y="35" font-family="Cherry Bomb" font-size="%d" text-anchor="middle" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round">%s</text>\n'
                '<text x="120" y="35" font-family="Cherry Bomb" font-size="%d" text-anchor="middle" fill="#ffffff">%s</text>\n'
                % (shade, INK, shade, INK, INK, INK, SHADOW, shade, main, INK, size, INK, INK, word, size, word))
        add("EFFECTS.GOAL_BANNER.%d" % (i + 1), "effects/goal_banner_%d.svg" % (i + 1), 240, 56, body,
            "goal banner for bar %d (%s): ribbon in the bar colour with the word, centred" % (i + 1, word),
            Centered="true")


# ---------------------------------------------------------------------------------------
# Hint pictures (2 SVG units per pixel, 176 x 128 px)
# ---------------------------------------------------------------------------------------
HW, HH = 352, 256   # units

PALETTE = {"blue": ("#3b8be0", "#2a5fc0"), "orange": ("#ff9a2e", "#ec6a1e"), "green": ("#62c74c", "#2f9a3e"),
           "pink": ("#ff70b0", "#e2427f"), "yellow": ("#ffd63c", "#f2a81c"), "violet": ("#a777e6", "#7447c2"),
           "cyan": ("#3cc8e2", "#1d94c0")}


def read_manifest():
    m = {}
    with open(os.path.join(PLANES, "render.txt")) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 5 and not parts[0].startswith("#"):
                m[parts[0]] = (parts[1], int(parts[2]), int(parts[3]))
    anchors = {}
    with open(os.path.join(PLANES, "anchors.txt")) as f:
        for line in f:
            parts = line.split()
            if not parts or parts[0].startswith("#"):
                continue
            anchors.setdefault((parts[0], parts[1]), []).append(parts[2:])
    return m, anchors


MANIFEST, ANCHORS = None, None
_uid = [0]


def inline(rid, cx, cy, extra=""):
    """The picture of resource `rid` (an airplane layer) centred on (cx, cy) in units."""
    svg, w, h = MANIFEST[rid]
    with open(os.path.join(PLANES, svg)) as f:
        text = f.read()
    m = re.search(r"<svg[^>]*viewBox=\"([^\"]+)\"[^>]*>(.*)</svg>", text, re.S)
    vb, inner = m.group(1), m.group(2)
    inner = re.sub(r"<!--.*?-->", "", inner, flags=re.S)
    _uid[0] += 1
    p = "i%d_" % _uid[0]
    inner = re.sub(r'id="([^"]+)"', lambda mm: 'id="%s%s"' % (p, mm.group(1)), inner)
    inner = re.sub(r'href="#([^"]+)"', lambda mm: 'href="#%s%s"' % (p, mm.group(1)), inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda mm: "url(#%s%s)" % (p, mm.group(1)), inner)
    W, H = 2 * w, 2 * h
    return '<svg x="%s" y="%s" width="%d" height="%d" viewBox="%s" overflow="visible"%s>%s</svg>\n' % (
        fmt(cx - W / 2.0), fmt(cy - H / 2.0), W, H, vb, extra, inner.strip())


def plane(t, gx, gy, colour="blue", mouth=1, scale=1.0, mirror=False, glow=None, eyes="OPENED", alt=0):
    """An airplane of type t standing at (gx, gy) units (its wheels' line), composed from the layers."""
    canvas = ANCHORS[("canvas", str(t))][0]
    W, H, G = int(canvas[0]), int(canvas[1]), int(canvas[2])
    cy = gy - 2 * G + H            # canvas centre, units
    flip = " scale(-1,1)" if mirror else ""
    out = ['<g transform="translate(%s,%s) scale(%s)%s">\n' % (fmt(gx), fmt(gy), fmt(scale), flip)]
    oy = cy - gy
    out.append('<g>\n')
    out.append(inline("PLANE.TYPE%d.SHADOW" % t, 0, oy, ' opacity="%s"' % fmt(max(0.35, 1 - alt / 160.0))))
    out.append('</g><g transform="translate(0,%s)">\n' % fmt(-alt))
    if glow:
        out.append(inline("PLANE.TYPE%d.REMARK" % t, 0, oy, ' filter="url(#glow-%s)"' % glow))
    if alt == 0:
        out.append(inline("PLANE.TYPE%d.RAIL.P0.0" % t, 0, oy))
    out.append(inline("PLANE.TYPE%d.COLOR" % t, 0, oy, ' filter="url(#tint-%s)"' % colour))
    out.append(inline("PLANE.TYPE%d.FRONT" % t, 0, oy))
    e = ANCHORS[("eyes", str(t))][0]
    mo = ANCHORS[("mouth", str(t))][0]
    out.append(inline("PLANE.MOUTH.%d" % mouth, 2 * int(mo[1]), oy + 2 * int(mo[2])))
    out.append(inline("PLANE.TYPE%d.EYES_%s" % (t, eyes), 2 * int(e[1]), oy + 2 * int(e[2])))
    for pr in ANCHORS.get(("prop", str(t)), []):
        if pr[0] == "0" and pr[5] == "0":
            out.append(inline("PLANE.PROPELLERS.TYPE%s.0" % pr[4], 2 * int(pr[2]), oy + 2 * int(pr[3])))
    out.append('</g></g>\n')
    return "".join(out)


def hint_defs():
    s = ['<defs>\n']
    for name, (a, _b) in sorted(PALETTE.items()):
        s.append('<filter id="tint-%s" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1">'
                 '<feFlood flood-color="%s"/><feComposite in2="SourceGraphic" operator="arithmetic" k1="1" k2="0" k3="0" k4="0"/></filter>\n'
                 % (name, a))
        s.append('<filter id="glow-%s" color-interpolation-filters="sRGB" x="0" y="0" width="1" height="1">'
                 '<feFlood flood-color="%s" flood-opacity=".75"/><feComposite in2="SourceGraphic" operator="in"/></filter>\n'
                 % (name, a))
    s.append('<clipPath id="card"><rect x="6" y="6" width="340" height="244" rx="22"/></clipPath>\n')
    s.append('<linearGradient id="sand" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f3d9a6"/>'
             '<stop offset="1" stop-color="#e7bf80"/></linearGradient>\n')
    s.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd0f5"/>'
             '<stop offset="1" stop-color="#cdeefc"/></linearGradient>\n')
    s.append('<filter id="blur3" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="3"/></filter>\n')
    s.append('</defs>\n')
    return "".join(s)


def card(content, sky=False):
    s = [hint_defs(),
         '<rect x="10" y="12" width="340" height="244" rx="22" fill="%s" opacity=".3"/>\n' % SHADOW,
         '<g clip-path="url(#card)">\n',
         '<rect width="352" height="256" fill="url(#sand)"/>\n']
    for k, (x, y) in enumerate(((40, 200), (300, 60), (250, 225), (70, 70), (180, 40), (320, 170))):
        s.append('<ellipse cx="%d" cy="%d" rx="%d" ry="4" fill="#d9aa68" opacity=".5"/>\n' % (x, y, 14 + 3 * k))
    if sky:
        s.append('<rect width="352" height="110" fill="url(#sky)"/>\n'
                 '<path d="M 0,110 L 352,110" stroke="#d9aa68" stroke-width="3"/>\n'
                 '<path d="M 0,110 Q 30,92 60,104 Q 90,88 130,106 L 0,110 Z" fill="#c9643c" opacity=".8"/>\n'
                 '<path d="M 240,110 Q 280,86 310,100 Q 330,92 352,98 L 352,110 Z" fill="#c9643c" opacity=".8"/>\n')
    s.append(content)
    s.append('</g>\n<rect x="6" y="6" width="340" height="244" rx="22" fill="none" stroke="%s" stroke-width="4"/>\n' % INK)
    s.append('<path d="M 26,14 Q 176,8 326,14" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity=".45"/>\n')
    return "".join(s)


def runway(x, y, w, h=44, number="1"):
    s = ['<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="%s" opacity=".25" transform="translate(3,5)"/>\n' % (x, y, w, h, SHADOW),
         '<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="#5d6170"/>\n' % (x, y, w, h),
         '<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="#767b8b"/>\n' % (x, y, w, h - 6)]
    for k in range(int((w - 70) // 36)):
        s.append('<rect x="%s" y="%s" width="20" height="4" rx="2" fill="#ffffff"/>\n' % (fmt(x + 42 + 36 * k), fmt(y + h / 2.0 - 4)))
    for end in (x + 10, x + w - 24):
        for k in range(4):
            s.append('<rect x="%s" y="%s" width="14" height="4" rx="1.5" fill="#ffffff" opacity=".9"/>\n'
                     % (fmt(end), fmt(y + 7 + k * 8)))
    s.append('<rect x="%s" y="%s" width="%s" height="%s" rx="8" fill="none" stroke="%s" stroke-width="4"/>\n' % (x, y, w, h, INK))
    return "".join(s)


def gate(x, y, colour="#3b8be0", letter="A", w=120):
    """Stage 1 gate: sandstone terminal, terracotta roof, coloured stripe; (x, y) top-left, units."""
    s = ['<rect x="%s" y="%s" width="%s" height="92" rx="10" fill="%s" opacity=".25" transform="translate(4,6)"/>\n' % (x, y, w, SHADOW),
         '<rect x="%s" y="%s" width="%s" height="46" rx="10" fill="#b4532f"/>\n' % (x, y, w),
         '<rect x="%s" y="%s" width="%s" height="40" rx="10" fill="#d9743f"/>\n' % (x, y, w),
         '<rect x="%s" y="%s" width="%s" height="5" rx="2.5" fill="#f0a070"/>\n' % (x + 12, y + 7, w - 24),
         '<rect x="%s" y="%s" width="%s" height="46" rx="10" fill="none" stroke="%s" stroke-width="4"/>\n' % (x, y, w, INK),
         '<rect x="%s" y="%s" width="%s" height="14" rx="4" fill="%s" stroke="%s" stroke-width="4"/>\n' % (x - 2, y + 40, w + 4, colour, INK),
         '<rect x="%s" y="%s" width="%s" height="38" rx="4" fill="#edd2a6" stroke="%s" stroke-width="4"/>\n' % (x + 4, y + 54, w - 8, INK),
         '<rect x="%s" y="%s" width="%s" height="5" fill="#d6b27e"/>\n' % (x + 6, y + 84, w - 12)]
    for k in (0, 1):
        wx = x + 14 + k * (w - 50)
        s.append('<rect x="%s" y="%s" width="22" height="18" rx="3" fill="#5aa9d6" stroke="%s" stroke-width="2.5"/>\n' % (wx, y + 62, INK))
        s.append('<path d="M %s,%s l 8,-12 h 5 l -8,12 Z" fill="#a8dcf5"/>\n' % (wx + 4, y + 77))
    s.append('<circle cx="%s" cy="%s" r="15" fill="#ffffff" stroke="%s" stroke-width="3.5"/>\n' % (x + w / 2.0, y + 24, INK))
    s.append('<text x="%s" y="%s" font-family="Cherry Bomb" font-size="22" text-anchor="middle" fill="%s">%s</text>\n'
             % (fmt(x + w / 2.0), y + 32, INK, letter))
    return "".join(s)


def hint_cursor(x, y, scale=1.6, click=True):
    s = ['<g transform="translate(%s,%s) scale(%s) translate(-4,-3)">\n' % (fmt(x), fmt(y), fmt(scale))]
    if click:
        s.append('<g stroke="%s" stroke-width="1.6" stroke-linecap="round">'
                 '<path d="M 0,-3 L -1,-7 M -4,-1 L -8,-3 M -4,3 L -8,4"/></g>\n' % INK)
    s.append('<path d="%s" fill="%s" opacity=".3" transform="translate(1.5,2)"/>\n' % (ARROW, SHADOW))
    s.append('<path d="%s" fill="#ffffff" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>\n' % (ARROW, INK))
    s.append('</g>\n')
    return "".join(s)


def badge(x, y, text, fill=GOLD, size=26):
    return ('<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%d" text-anchor="middle" fill="%s" stroke="%s" '
            'stroke-width="6" stroke-linejoin="round">%s</text>\n'
            '<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%d" text-anchor="middle" fill="%s">%s</text>\n'
            % (fmt(x), fmt(y), size, INK, INK, text, fmt(x), fmt(y), size, fill, text))


def arrow_curve(d, colour="#ffffff", head=None):
    s = ('<path d="%s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round" stroke-dasharray="0.1 14"/>\n'
         '<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-dasharray="0.1 14"/>\n'
         % (d, INK, d, colour))
    if head:
        x, y, a = head
        s += ('<path d="M -2,-11 L 16,0 L -2,11 Z" transform="translate(%s,%s) rotate(%s)" fill="%s" stroke="%s" '
              'stroke-width="3.5" stroke-linejoin="round"/>\n' % (fmt(x), fmt(y), fmt(a), GOLD, INK))
    return s


def flag(x, y, n, colour):
    """Queue flag with a number, pole foot at (x, y) units."""
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>\n'
            '<path d="M %s,%s L %s,%s L %s,%s L %s,%s Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n'
            '<text x="%s" y="%s" font-family="Cherry Bomb" font-size="17" text-anchor="middle" fill="#ffffff">%d</text>\n'
            % (fmt(x), fmt(y), fmt(x), fmt(y - 46), INK,
               fmt(x), fmt(y - 46), fmt(x + 30), fmt(y - 40), fmt(x + 24), fmt(y - 33), fmt(x), fmt(y - 26), colour, INK,
               fmt(x + 11), fmt(y - 30), n))


def cloud(cx, cy, s, fill="#f4f6fa", op=".92"):
    circles = [(0, 0, 22), (-22, 6, 16), (22, 6, 17), (-10, -12, 15), (12, -11, 14)]
    out = ['<g transform="translate(%s,%s) scale(%s)" opacity="%s">' % (fmt(cx), fmt(cy), fmt(s), op)]
    out.append("".join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r + 2.5, "#9ea3b5") for x, y, r in circles))
    out.append("".join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, fill) for x, y, r in circles))
    out.append('</g>\n')
    return "".join(out)


def energy(x, y, level):
    """Patience indicator (heart and bar) centred on (x, y) units."""
    return inline("INDICATORS.ENERGY.%d" % level, x, y)


def hints():
    global MANIFEST, ANCHORS
    MANIFEST, ANCHORS = read_manifest()
    H = {}
    # select an airplane: a glowing airplane and the cursor clicking it
    H["PLANE"] = card(plane(3, 170, 190, "blue", mouth=0, glow="blue") + energy(170, 214, 7)
                      + hint_cursor(196, 142) + badge(72, 62, "click!", "#ffffff", 30), sky=False)
    # runway: an airplane coming down onto the runway
    H["RUNWAY"] = card(runway(24, 168, 304, 48)
                       + plane(1, 262, 196, "orange", mouth=0, alt=78, scale=.9)
                       + arrow_curve("M 206,86 Q 170,100 150,150", head=(146, 158, 112))
                       + plane(1, 120, 190, "orange", mouth=7, scale=.95) + hint_cursor(80, 188), sky=True)
    # gate of stage 1: an airplane parked at a gate, passengers walking in
    H["GATE_1"] = card(gate(24, 40, "#3b8be0", "A", 132)
                       + '<rect x="150" y="108" width="64" height="18" rx="6" fill="#9aa3b5" stroke="%s" stroke-width="3.5"/>\n' % INK
                       + plane(3, 250, 210, "blue", mouth=1) + hint_cursor(84, 100), sky=False)
    # telling: click the airplane, then the place
    H["TELLING"] = card(runway(188, 180, 150, 40)
                        + plane(1, 92, 122, "green", mouth=0, scale=.95)
                        + arrow_curve("M 120,140 Q 190,120 240,174", head=(246, 180, 50))
                        + hint_cursor(104, 96) + hint_cursor(270, 196)
                        + badge(62, 214, "1", "#ffffff", 30) + badge(306, 160, "2", "#ffffff", 30), sky=False)
    # waiting: an upset airplane, its patience running low, thinking of the runway
    H["WAITING"] = card(plane(2, 150, 200, "pink", mouth=14, scale=1.0) + energy(150, 224, 2)
                        + inline("INDICATORS.GLOBE", 276, 82) + inline("INDICATORS.ICONS.7", 276, 82)
                        + '<g transform="translate(60,62)"><circle r="30" fill="%s" opacity=".3" transform="translate(3,4)"/>'
                          '<circle r="30" fill="#ffffff" stroke="%s" stroke-width="4"/><path d="M 0,-18 L 0,0 L 13,8" fill="none" '
                          'stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/></g>\n' % (SHADOW, INK, RED),
                        sky=False)
    # queuing: several orders in a row, marked by numbered flags
    H["QUEUING"] = card(gate(20, 28, "#62c74c", "B", 110) + runway(178, 190, 160, 40)
                        + plane(1, 226, 132, "violet", mouth=0, scale=.9)
                        + flag(84, 142, 1, PALETTE["violet"][0]) + flag(266, 214, 2, PALETTE["violet"][0])
                        + arrow_curve("M 200,120 Q 140,100 110,120") + arrow_curve("M 110,150 Q 150,210 240,210"),
                        sky=False)
    # swapping places: two airplanes trade places
    H["SWAPPING_PLACES"] = card(plane(1, 92, 196, "orange", mouth=0, scale=.9)
                                + plane(1, 262, 196, "cyan", mouth=0, scale=.9, mirror=True)
                                + arrow_curve("M 110,110 Q 176,40 242,110", head=(246, 118, 60))
                                + arrow_curve("M 242,220 Q 176,250 110,220", head=(104, 214, 215)), sky=False)
    # gate combo: same-coloured airplane at a gate of its colour pays double
    H["GATE_COMBO"] = card(gate(20, 40, "#ff9a2e", "C", 132)
                           + '<rect x="146" y="108" width="64" height="18" rx="6" fill="#9aa3b5" stroke="%s" stroke-width="3.5"/>\n' % INK
                           + plane(3, 250, 210, "orange", mouth=0) + badge(270, 70, "x2", GOLD, 44), sky=False)
    # runway combo: airplanes landing one after another
    H["RUNWAY_COMBO"] = card(runway(16, 184, 320, 44)
                             + plane(1, 86, 206, "green", mouth=0, scale=.8)
                             + plane(1, 180, 206, "yellow", mouth=0, scale=.8, alt=46)
                             + plane(1, 276, 206, "pink", mouth=0, scale=.8, alt=96)
                             + badge(70, 76, "x3", GOLD, 44), sky=True)
    # higher scores: a happy airplane with coins and the five bar colours
    bars = "".join('<rect x="%d" y="34" width="58" height="20" fill="%s"/>\n' % (30 + 58 * i, BAR_COLOURS[i]) for i in range(5))
    H["HIGHER_SCORES"] = card('<rect x="30" y="34" width="290" height="20" rx="10" fill="#27406e"/>\n'
                              '<clipPath id="bar"><rect x="30" y="34" width="290" height="20" rx="10"/></clipPath>'
                              '<g clip-path="url(#bar)">' + bars + '</g>'
                              '<rect x="30" y="34" width="290" height="20" rx="10" fill="none" stroke="%s" stroke-width="4"/>\n' % INK
                              + plane(3, 150, 214, "violet", mouth=5) + energy(150, 238, 7)
                              + badge(262, 96, "+150", "#ffe58c", 30)
                              + "".join('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n'
                                        % (rounded_star_path(x, y, 16, 7), GOLD, INK) for x, y in ((52, 104), (318, 130), (306, 206))),
                              sky=False)
    # hazards on the runway
    fog = runway(16, 150, 320, 48)
    for k, x in enumerate((40, 100, 160, 220, 280, 330)):
        fog += cloud(x, 168 + (k % 2) * 8, 1.15, "#eef0f4", ".9")
    H["FOG"] = card(fog + plane(2, 176, 172, "blue", mouth=14, alt=66, scale=.85) + cloud(70, 60, .8, "#eef0f4", ".8"), sky=True)
    ice = runway(16, 150, 320, 48)
    ice += ('<rect x="26" y="154" width="300" height="34" rx="8" fill="#bfe8ff" opacity=".85"/>\n'
            '<path d="M 40,160 l 30,0 M 120,170 l 50,0 M 220,162 l 40,0 M 270,178 l 30,0" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>\n'
            '<path d="M 60,188 l 6,14 l 6,-14 M 150,188 l 5,10 l 5,-10 M 250,188 l 6,16 l 6,-16" fill="#e6f7ff" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>\n' % INK)
    H["ICE"] = card(ice + plane(3, 176, 172, "cyan", mouth=14, alt=62, scale=.8)
                    + '<path d="%s" fill="#ffffff" transform="translate(300,150) scale(1.2)"/>\n'
                      % "M 0,-12 Q 1,-1 12,0 Q 1,1 0,12 Q -1,1 -12,0 Q -1,-1 0,-12 Z", sky=True)
    sand = runway(16, 150, 320, 48)
    for x, w in ((30, 80), (120, 70), (200, 90), (280, 50)):
        sand += ('<path d="M %d,%d Q %s,%d %d,%d Z" fill="#e9c27e" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n'
                 % (x, 190, fmt(x + w / 2.0), 150, x + w, 190, INK))
        sand += '<path d="M %s,%d Q %s,%d %s,%d" fill="none" stroke="#f8e2b0" stroke-width="3" stroke-linecap="round"/>\n' % (
            fmt(x + w * 0.3), 176, fmt(x + w / 2.0), 166, fmt(x + w * 0.7), 172)
    H["SAND"] = card(sand + plane(4, 176, 172, "yellow", mouth=14, alt=62, scale=.66), sky=True)

    for name, body in H.items():
        rel = "hints/%s.svg" % name.lower()
        add("HINTS." + name, rel, 176, 128, body,
            "hint picture %s, 176 x 128 px (2 units per pixel), centred" % name, vw=HW, vh=HH, Centered="true")


# ---------------------------------------------------------------------------------------
def main():
    hud_back()
    digit_strips()
    minus_cell()
    clock_discs()
    hud_pieces()
    cursor()
    effects()
    hints()
    # ids of the HUD and cursor live under GUI.
    lines = ["# Render manifest for the in-game interface art, generated by make_svgs.py.",
             "# RESOURCE_ID  SOURCE_SVG (relative to this folder)  WIDTH  HEIGHT  OUTPUT_PNG (relative to the rendered data root)"]
    for rid, rel, w, h, png in SHEET:
        full = full_id(rid)
        lines.append("%-36s %-36s %4d %4d  %s" % (full, rel, w, h, png))
    write("render.txt", "\n".join(lines) + "\n")
    replace_group("GUI", fragment())


def full_id(rid):
    if rid.startswith(("EFFECTS.", "AMBIENT.", "HINTS.")):
        return rid
    return "GUI." + rid


ATLASES = (("interface: HUD strip and pieces, cursor", ("GUI.",), 1024, 512),
           ("effects", ("EFFECTS.", "AMBIENT."), 512, 512),
           ("hint pictures", ("HINTS.",), 1024, 512))


def fragment():
    out = ['<!-- In-game interface art, cursor, effects and hint pictures; generated by data/art/gui/make_svgs.py. -->\n']
    for title, prefixes, w, h in ATLASES:
        rows = [(full_id(rid), png, attrs) for rid, png, attrs in SURFACES if full_id(rid).startswith(prefixes)]
        out.append('<!-- %s -->\n<Atlas Width="%d" Height="%d">\n' % (title, w, h))
        out.append(atlas_surfaces(rows))
        out.append('</Atlas>\n')
    return "".join(out)


if __name__ == "__main__":
    main()
