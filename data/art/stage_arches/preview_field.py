#!/usr/bin/env python3
"""Layout check of stage 1's field: renders the field pictures, the runway and gate pictures
(data/art/places) and a few airplanes (data/art/airplanes) and composes them the way the game
stacks them, at the positions of data/scripts/stage_01.as. Places whose pictures are missing are
outlined instead.

    python3 data/art/stage_arches/preview_field.py OUTDIR [SHEET.png] [--graph]

--graph also draws the taxi graph the airport builds (free waypoints green, place waypoints
blue, the edges airplanes use between places in red).
"""

import os
import subprocess
import sys

import field_graph

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
RENDER = os.path.join(ROOT, "tools", "data", "render_svg.sh")
SCRIPT = os.path.join(ROOT, "data", "scripts", "stage_01.as")

# hot-spots of the field pictures (pixel of the picture placed at the script position)
HOT = {"STAGES.ARCHES.BACK": (0, 0), "STAGES.ARCHES.TOWER": (32, 146), "STAGES.ARCHES.ROCKS": (40, 40),
       "STAGES.ARCHES.CACTUS_BIG": (22, 66), "STAGES.ARCHES.CACTUS_SMALL": (15, 41),
       "STAGES.ARCHES.WINDSOCK": (15, 61), "STAGES.ARCHES.ARCH": (65, 80), "STAGES.ARCHES.TUMBLEWEED": (15, 22)}
GATE_HOT = (72, 116)
GATE_TINT = ["#3b8be0", "#ff9a2e", "#62c74c", "#ff70b0"]

# (type, colour, x, y, perspective, facing left)
AIRPLANES = [(2, "#3b8be0", 160, 250, 1, True), (3, "#62c74c", 480, 250, 1, True),
             (1, "#ff9a2e", 320, 355, 0, True), (3, "#ff70b0", 252, 525, 0, True),
             (4, "#a777e6", 548, 430, 0, False), (1, "#3cc8e2", 700, 494, 0, True),
             (2, "#ffd63c", 606, 450, 2, False)]


def manifest(folder):
    rows = {}
    with open(os.path.join(folder, "render.txt")) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 5 and not parts[0].startswith("#"):
                rows[parts[0]] = (os.path.join(folder, parts[1]), int(parts[2]), int(parts[3]), parts[4])
    return rows


def anchors():
    canvas, eyes, mouth, rail = {}, {}, {}, {}
    with open(os.path.join(ROOT, "data", "art", "airplanes", "anchors.txt")) as f:
        for line in f:
            p = line.split()
            if not p or p[0].startswith("#"):
                continue
            if p[0] == "canvas":
                canvas[int(p[1])] = (int(p[2]), int(p[3]), int(p[4]))
            elif p[0] == "eyes":
                eyes[int(p[1]), int(p[2])] = (float(p[3]), float(p[4]), p[5] == "1")
            elif p[0] == "mouth":
                mouth[int(p[1]), int(p[2])] = (float(p[3]), float(p[4]), p[5] == "1")
            elif p[0] == "rail":
                rail[int(p[1]), int(p[2])] = (float(p[3]), float(p[4]), p[5])
    return canvas, eyes, mouth, rail


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    graph_overlay = "--graph" in sys.argv
    if not args:
        raise SystemExit(__doc__)
    out_dir = os.path.abspath(args[0])
    sheet = os.path.abspath(args[1]) if len(args) > 1 else os.path.join(out_dir, "stage-01-layout.png")
    png_dir = os.path.join(out_dir, "png")

    rows = {}
    for folder in ("stage_arches", "places", "airplanes"):
        path = os.path.join(ROOT, "data", "art", folder)
        if os.path.exists(os.path.join(path, "render.txt")):
            rows.update(manifest(path))
    rendered = {}

    def png(rid):
        if rid not in rows:
            return None
        if rid not in rendered:
            svg, w, h, out = rows[rid]
            target = os.path.join(png_dir, out)
            if not os.path.exists(svg):
                return None
            subprocess.run([RENDER, svg, str(w), str(h), target], check=True)
            rendered[rid] = (target, w, h)
        return rendered[rid]

    calls = field_graph.read_script(SCRIPT)
    graph, places = field_graph.build(calls)
    canvas, eyes, mouth, rail = anchors()

    defs = []
    tints = {}

    def tint(colour):
        if colour not in tints:
            r, g, b = (int(colour[k:k + 2], 16) / 255.0 for k in (1, 3, 5))
            ident = "tint%d" % len(tints)
            defs.append('<filter id="%s"><feColorMatrix type="matrix" values="%.3f 0 0 0 0 0 %.3f 0 0 0 '
                        '0 0 %.3f 0 0 0 0 0 1 0"/></filter>' % (ident, r, g, b))
            tints[colour] = ident
        return tints[colour]

    def image(rid, x, y, hot=None, extra="", centred=False):
        item = png(rid)
        if item is None:
            print("preview: no picture for %s" % rid, file=sys.stderr)
            return ""
        path, w, h = item
        hx, hy = (w / 2.0, h / 2.0) if centred else (hot or HOT.get(rid, (0, 0)))
        return '<image xlink:href="%s" x="%g" y="%g" width="%d" height="%d"%s/>' % (path, x - hx, y - hy, w, h, extra)

    flat, layer = [], []
    for call in calls:
        if call[0] == "image":
            flat.append(image(call[2], call[3], call[4]))
        elif call[0] == "zimage":
            layer.append((call[5], image(call[2], call[3], call[4])))
        elif call[0] == "runway":
            _, _, x, y, _t, number, _d = call
            parts = []
            if png("RUNWAY.TYPE_1"):
                parts.append(image("RUNWAY.TYPE_1", x, y, centred=True))
                parts.append(image("RUNWAY.NUMBER_%d" % number, x - 152, y - 1, centred=True))
                parts.append('<g transform="rotate(180 %g %g)">%s</g>'
                             % (x + 152, y + 1, image("RUNWAY.NUMBER_%d" % number, x + 152, y + 1, centred=True)))
            else:
                parts.append('<rect x="%g" y="%g" width="400" height="56" fill="#555" stroke="#fff"/>' % (x - 200, y - 28))
            layer.append((y - 1000, "".join(parts)))
        elif call[0] == "gate":
            _, _, x, y, _t, letter = call
            index = ord(letter) - ord("A")
            parts = []
            if png("GATES.TYPE_1.FRONT"):
                parts.append('<g filter="url(#%s)">%s</g>' % (tint(GATE_TINT[index % 4]),
                                                             image("GATES.TYPE_1.COLOR", x, y, GATE_HOT)))
                parts.append(image("GATES.TYPE_1.FRONT", x, y, GATE_HOT))
                parts.append(image("GATES.LETTERS.%d" % index, x, y - 78, centred=True))
            else:
                parts.append('<rect x="%g" y="%g" width="136" height="116" fill="none" stroke="#fff"/>' % (x - 68, y - 110))
            layer.append((y, "".join(parts)))

    for ptype, colour, x, y, persp, left in AIRPLANES:
        if ptype not in canvas:
            continue
        w, h, ground = canvas[ptype]
        left_x, top = x - w / 2.0, y - ground
        cx, cy = x, top + h / 2.0
        parts = [image("PLANE.TYPE%d.SHADOW" % ptype, left_x, top)]
        rx, ry, rid = rail.get((ptype, persp), (0, 0, "PLANE.TYPE%d.RAIL.P%d" % (ptype, persp)))
        parts.append(image(rid + ".0", cx + rx, cy + ry, centred=True))
        parts.append('<g filter="url(#%s)">%s</g>' % (tint(colour), image("PLANE.TYPE%d.COLOR" % ptype, left_x, top)))
        parts.append(image("PLANE.TYPE%d.FRONT" % ptype, left_x, top))
        ex, ey, ev = eyes[ptype, persp]
        mx, my, mv = mouth[ptype, persp]
        if mv:
            parts.append(image("PLANE.MOUTH.0", cx + mx, cy + my, centred=True))
        if ev:
            parts.append(image("PLANE.TYPE%d.EYES_OPENED" % ptype, cx + ex, cy + ey, centred=True))
        body = "".join(parts)
        if not left:
            body = '<g transform="translate(%g,0) scale(-1,1)">%s</g>' % (2 * x, body)
        layer.append((y - 10, body))

    layer.sort(key=lambda item: item[0])
    body = flat + [item[1] for item in layer]
    if graph_overlay:
        used = set()
        for p in places:
            for q in places:
                way = graph.route(p.node, q.node) if p is not q else None
                for a, b in zip(way or [], (way or [])[1:]):
                    used.add((min(a.index, b.index), max(a.index, b.index)))
        for a, b, _ in graph.edges:
            key = (min(a.index, b.index), max(a.index, b.index))
            body.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%s"/>'
                        % (a.x, a.y, b.x, b.y, "#e02020" if key in used else "#30303080",
                           1.6 if key in used else 0.6))
        for n in graph.nodes:
            body.append('<circle cx="%g" cy="%g" r="2.5" fill="%s"/>' % (n.x, n.y, "#2040ff" if n.place else "#10a020"))
    text = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="800" height="600" viewBox="0 0 800 600"><defs>%s</defs>\n%s\n</svg>\n'
            % ("".join(defs), "\n".join(body)))
    svg_path = os.path.join(out_dir, "stage-01-layout.svg")
    with open(svg_path, "w") as f:
        f.write(text)
    subprocess.run(["rsvg-convert", "--output", sheet, svg_path], check=True)
    print(sheet)


if __name__ == "__main__":
    main()
