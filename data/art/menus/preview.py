#!/usr/bin/env python3
"""Renders the menus' art listed in render.txt and composes a check sheet the way the game
draws it: the main menu's layers stacked at their resting positions (with a passing airplane,
a hovered button and the greeting), the loading screen with the belt half closed, a dialog
built from the kit (panel, separator, buttons, check boxes, a slider, an edit box and a list,
the stretchable pictures cut and stretched as nine-part frames and three-part bars), the two
logo screens at half size and every picture of the kit at 2x.

Usage: python3 data/art/menus/preview.py OUTDIR [SHEET.png]
Needs rsvg-convert (librsvg2-bin). The game's fonts are imitated with the same faces: "FONTS.MAIN"
as gold Cherry Bomb with an ink rim, "FONTS.WHITE" as white Quicksand Bold with a dark rim.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "data"))
from render_manifest import render_manifest  # noqa: E402

PICS = {}
OUT = []


def o(s):
    OUT.append(s)


def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def img(rid, x, y, centred=False, w=None, h=None, extra=""):
    path, pw, ph = PICS[rid]
    w, h = w or pw, h or ph
    if centred:
        x, y = x - w / 2.0, y - h / 2.0
    o('<image xlink:href="%s" x="%s" y="%s" width="%s" height="%s" preserveAspectRatio="none" %s/>\n'
      % (path, f(x), f(y), f(w), f(h), extra))


def cut(rid, sx, sy, sw, sh, x, y, w, h):
    """Part (sx, sy, sw, sh) of a picture stretched onto (x, y, w, h)."""
    if w <= 0 or h <= 0 or sw <= 0 or sh <= 0:
        return
    path, pw, ph = PICS[rid]
    o('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s %s %s %s" preserveAspectRatio="none">'
      '<image xlink:href="%s" width="%d" height="%d"/></svg>\n' % (f(x), f(y), f(w), f(h), f(sx), f(sy), f(sw), f(sh), path, pw, ph))


def three_part(rid, x, y, w, left, right_start):
    """Three-part bar: columns 0..left, left..right_start (stretched), right_start..width."""
    _p, pw, ph = PICS[rid]
    right = pw - right_start
    cut(rid, 0, 0, left, ph, x, y, left, ph)
    cut(rid, left, 0, right_start - left, ph, x + left, y, w - left - right, ph)
    cut(rid, right_start, 0, right, ph, x + w - right, y, right, ph)


def nine_part(rid, x, y, w, h, cols, rows):
    _p, pw, ph = PICS[rid]
    xs = [(0, cols[0], x, cols[0]), (cols[0], cols[1] - cols[0], x + cols[0], w - cols[0] - (pw - cols[1])),
          (cols[1], pw - cols[1], x + w - (pw - cols[1]), pw - cols[1])]
    ys = [(0, rows[0], y, rows[0]), (rows[0], rows[1] - rows[0], y + rows[0], h - rows[0] - (ph - rows[1])),
          (rows[1], ph - rows[1], y + h - (ph - rows[1]), ph - rows[1])]
    for sx, sw, dx, dw in xs:
        for sy, sh, dy, dh in ys:
            cut(rid, sx, sy, sw, sh, dx, dy, dw, dh)


def main_font(x, y, s, size=20):
    o('<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%d" text-anchor="middle" fill="#2d2a3e" stroke="#2d2a3e" '
      'stroke-width="4" stroke-linejoin="round">%s</text>'
      '<text x="%s" y="%s" font-family="Cherry Bomb" font-size="%d" text-anchor="middle" fill="url(#goldfont)">%s</text>\n'
      % (f(x), f(y + size * 0.35), size, s, f(x), f(y + size * 0.35), size, s))


def white_font(x, y, s, size=15, anchor="middle", opacity=1.0):
    o('<g opacity="%s"><text x="%s" y="%s" font-family="Quicksand" font-weight="bold" font-size="%d" text-anchor="%s" fill="#000" '
      'stroke="#000" stroke-width="3.5" stroke-linejoin="round" opacity=".75">%s</text>'
      '<text x="%s" y="%s" font-family="Quicksand" font-weight="bold" font-size="%d" text-anchor="%s" fill="#ffffff">%s</text></g>\n'
      % (f(opacity), f(x), f(y + size * 0.35), size, anchor, s, f(x), f(y + size * 0.35), size, anchor, s))


def label(x, y, s, size=13):
    o('<text x="%d" y="%d" font-family="Quicksand" font-weight="bold" font-size="%d" fill="#1d1b2c">%s</text>\n' % (x, y, size, s))


def main_menu(ox, oy):
    """The menu at rest (parallax offset 0), a plane flying in at time 1.2 s, PLAY hovered."""
    o('<g transform="translate(%d,%d)"><svg width="800" height="600" overflow="hidden">\n' % (ox, oy))
    _p, bw, _bh = PICS["MAIN_MENU.BACK"]
    for rid, off in (("MAIN_MENU.BACK", -130), ("MAIN_MENU.CLOUD1", -420), ("MAIN_MENU.CLOUD2", -700)):
        w = PICS[rid][1]
        for i in range(3):
            img(rid, off + i * w, 0)
    # a passing airplane flying in, 1.2 s after its start: c = 2 (x + 1)
    c = 2 * (1.2 + 1)
    s = 3.0 / c
    _p, pw, ph = PICS["MAIN_MENU.PLANE_PASSING_IN"]
    img("MAIN_MENU.PLANE_PASSING_IN", 400 - 120 / (c + 1), 600 - 2000 / c, centred=True, w=pw * s, h=ph * s)
    img("MAIN_MENU.TOWER", 60, 162)
    img("MAIN_MENU.FRONT", -80, 287)
    img("MAIN_MENU.PANEL", 480, 232)
    captions = ["Play", "Players", "Options", "Credits", "Quit"]
    for k, (x, y) in enumerate([(162, 70), (162, 111), (162, 152), (162, 193), (162, 234)]):
        if k == 0:
            img("MAIN_MENU.BUTTON_OVER", 480 + x, 232 + y, centred=True)
        main_font(480 + x, 232 + y, captions[k])
    img("MAIN_MENU.TITLE", 355, 110, centred=True)
    img("MAIN_MENU.FRANCHISE", 450, 200, centred=True)
    img("MAIN_MENU.NUMBER_TWO", 685, 115, centred=True)
    # greeting, fully shown (a = 1): sign of width text width + 40 with caps 91
    text = "Welcome aboard, Robin!"
    tw = 170
    three_part("MAIN_MENU.HELLO_USER_SIGN", 400 - tw / 2.0 - 20, 80 - 83, tw + 40, 91, 109)
    white_font(400, 81 - 50, text)
    white_font(15, 585, "R 593", anchor="start")
    o('</svg></g>\n')


def loading(ox, oy, frac):
    o('<g transform="translate(%d,%d)"><svg width="800" height="600" overflow="hidden">\n' % (ox, oy))
    img("LOADING_SCREEN.BACK", 0, 0)
    main_font(400, 390, "Loading...")
    white_font(400, 430, "Please fasten your seat belts!")
    b = 300 * frac
    x = 321 - b
    while x > -30:
        img("LOADING_SCREEN.BELT_ROPE", x, 500, centred=True)
        x -= 20
    x = 479 + b
    while x < 830:
        img("LOADING_SCREEN.BELT_ROPE", x, 500, centred=True)
        x += 20
    img("LOADING_SCREEN.BELT_PIN_LEFT", 361 - b, 500, centred=True)
    img("LOADING_SCREEN.BELT_PIN_RIGHT", 439 + b, 500, centred=True)
    o('</svg></g>\n')


def dialog(ox, oy):
    """An options-like dialog of 460 x 330 centred on (ox, oy), drawn with the kit's rules."""
    W, H = 460, 330
    nine_part("GUI.DIALOGS.BACK.BOX", ox - (W + 42) / 2.0, oy - (H + 42) / 2.0, W + 42, H + 42, (20, 42), (20, 42))
    main_font(ox, oy - 140, "Options")
    three_part("GUI.DIALOGS.SEPARATOR", ox - 217, oy - 120 - 5, 434, 7, 17)
    # check boxes: one checked, one hovered
    for k, (txt, on, over) in enumerate((("Music", True, False), ("Full screen", False, True))):
        y = oy - 88 + 38 * k
        img("GUI.DIALOGS.CHECKBOX_BACK", ox - 200, y, centred=True)
        if over:
            img("GUI.DIALOGS.CHECKBOX_OVER", ox - 200, y, centred=True)
        if on:
            img("GUI.DIALOGS.CHECKBOX_ON", ox - 200, y, centred=True)
        white_font(ox - 176, y, txt, anchor="start")
    # slider (width 210) at value 0.6, the knob hovered
    white_font(ox - 214, oy - 4, "Sound", anchor="start")
    sx, sy, sw = ox - 150, oy - 4, 210
    three_part("GUI.DIALOGS.BAR", sx - 5, sy - 11, sw + 10, 10, 20)
    img("GUI.DIALOGS.NIPPLE_OVER", sx + 0.6 * sw - 14, sy - 15)
    # edit box (width 200)
    ew = 200
    three_part("GUI.DIALOGS.EDITBOX", ox - 110 - (ew + 36) / 2.0, oy + 40 - 22, ew + 36, 18, 32)
    white_font(ox - 110 - ew / 2.0 + 6, oy + 40, "Robin|", anchor="start")
    # a list of 4 rows of 30 px, width 160, the second item selected, the up band hovered
    lw, rows, rh = 160, 4, 30
    lx, ly = ox + 120, oy + 20
    nine_part("GUI.DIALOGS.COMBOBOX.BACK", lx - (lw + 24) / 2.0, ly - (rows * rh + 64) / 2.0, lw + 24, rows * rh + 64, (12, 24), (32, 64))
    top = ly - (rows * rh + 64) / 2.0
    three_part("GUI.DIALOGS.COMBOBOX.REMARK_UP", lx - (lw + 24) / 2.0, top, lw + 24, 12, 24)
    img("GUI.DIALOGS.COMBOBOX.ARROW", lx, top + 16, centred=True)
    img("GUI.DIALOGS.COMBOBOX.ARROW", lx, top + rows * rh + 64 - 16, centred=True,
        extra='transform="translate(0,%s) scale(1,-1)"' % f(2 * (top + rows * rh + 64 - 16)))
    for k, name in enumerate(("Alex", "Robin", "Sam", "Kim")):
        y = ly - (rows * rh) / 2.0 + rh / 2.0 + k * rh
        if k == 1:
            three_part("GUI.DIALOGS.COMBOBOX.TEXT_REMARK", lx - (lw + 12) / 2.0, y - 19, lw + 12, 12, 24)
        white_font(lx, y, name)
    # buttons: normal and hovered, width 140
    for k, (txt, over) in enumerate((("Cancel", False), ("OK", True))):
        bx, by, bw = ox - 110 + 220 * k, oy + 130, 140
        three_part("GUI.DIALOGS.BUTTON", bx - (bw + 28) / 2.0, by - 25, bw + 28, 23, 47)
        if over:
            three_part("GUI.DIALOGS.BUTTON_OVER", bx - (bw + 28) / 2.0, by - 25, bw + 28, 23, 47)
        main_font(bx, by, txt)
    img("GUI.DIALOGS.ARROW", ox + 200, oy - 140, centred=True)
    white_font(ox - 214, oy + 92, "White text on the panel reads like this.", anchor="start")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: preview.py OUTDIR [SHEET.png]")
    outdir = os.path.abspath(sys.argv[1])
    sheet = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else os.path.join(outdir, "menu-art-preview.png")
    os.makedirs(outdir, exist_ok=True)
    PICS.update(render_manifest(HERE, outdir))

    SW = 1640
    label(10, 20, "Main menu at rest (an airplane flying in, PLAY hovered, greeting shown)")
    main_menu(10, 30)
    label(830, 20, "Loading screen, belt half way (b = 150)")
    loading(830, 30, 0.5)
    y = 650
    label(10, y, "Dialog kit: panel 460 x 330, separator, check boxes (on, hovered), slider, edit box, list, buttons")
    o('<rect x="10" y="%d" width="800" height="440" fill="#6d7282"/>\n' % (y + 10))
    dialog(410, y + 230)
    label(830, y, "Loading screen at the start (b = 0): the tongue in the buckle; the logo screens at half size")
    o('<g transform="translate(830,%d)"><g transform="scale(.5)">' % (y + 10))
    loading(0, 0, 0.0)
    o('</g></g>\n')
    o('<g transform="translate(1230,%d) scale(.5)">' % (y + 10))
    img("LUMENFOLD_INTRO.LOGO", 0, 0)
    o('</g>\n<g transform="translate(1230,%d) scale(.5)">' % (y + 320))
    img("STUDIO_INTRO.LOGO", 0, 0)
    o('</g>\n')
    y += 630
    label(10, y, "Pictures at 2x (dialog kit, belt, sign, glow)")
    x, rowh = 10, 0
    y += 12
    for rid in [r for r in PICS if r.startswith(("GUI.DIALOGS.", "LOADING_SCREEN.BELT", "MAIN_MENU.HELLO", "MAIN_MENU.BUTTON_OVER"))]:
        _p, w, h = PICS[rid]
        if x + 2 * w > SW - 10:
            x, y, rowh = 10, y + rowh + 26, 0
        o('<rect x="%d" y="%d" width="%d" height="%d" fill="#c9c2b4"/>\n' % (x, y, 2 * w, 2 * h))
        img(rid, x, y, w=2 * w, h=2 * h)
        o('<text x="%d" y="%d" font-family="Quicksand" font-weight="bold" font-size="10" fill="#1d1b2c">%s</text>\n'
          % (x, y + 2 * h + 12, rid.split(".", 1)[1] if rid.startswith("GUI.") else rid))
        x += max(2 * w, 110) + 12
        rowh = max(rowh, 2 * h)
    y += rowh + 30
    label(10, y, "Passing airplanes (in: from behind, out: from the front), title pieces")
    y += 10
    img("MAIN_MENU.PLANE_PASSING_IN", 10, y)
    img("MAIN_MENU.PLANE_PASSING_OUT", 380, y)
    img("MAIN_MENU.TITLE", 750, y)
    img("MAIN_MENU.NUMBER_TWO", 1260, y)
    img("MAIN_MENU.FRANCHISE", 750, y + 140)
    H = y + 220

    defs = ('<defs><linearGradient id="goldfont" x1="0" y1="0" x2="0" y2="1"><stop offset=".2" stop-color="#ffe27a"/>'
            '<stop offset="1" stop-color="#ff9a2e"/></linearGradient></defs>\n')
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" height="%d" '
           'viewBox="0 0 %d %d">\n' % (SW, H, SW, H) + defs
           + '<rect width="%d" height="%d" fill="#fbf4e6"/>\n' % (SW, H) + "".join(OUT) + '</svg>\n')
    svg_path = os.path.join(outdir, "menu-art-preview.svg")
    with open(svg_path, "w") as fh:
        fh.write(svg)
    os.makedirs(os.path.dirname(sheet), exist_ok=True)
    subprocess.run(["rsvg-convert", "--format=png", "--output=" + sheet, svg_path], check=True, cwd=outdir)
    print(sheet)


if __name__ == "__main__":
    main()
