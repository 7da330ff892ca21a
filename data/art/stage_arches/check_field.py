#!/usr/bin/env python3
"""Checks stage 1's field and levels; exits 1 and names every fault it finds.

    python3 data/art/stage_arches/check_field.py

1. The taxi graph rebuilt from data/scripts/stage_01.as (field_graph.py) lets every place
   reach every other place, both ways, without driving through a third place; the rebuild
   itself is first checked on small fixtures with known answers.
2. No upright scenery (Add_StaticZImage) is drawn over a place, or over an airplane that
   taxis, parks, circles, lands or climbs behind it.
3. data/levels/levels_db.xml and data/levels/stage_01.xml agree with each other and with the
   stage's rules (see check_levels).
"""

import math
import os
import sys
import xml.etree.ElementTree as ET

import field_graph

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", ".."))
SCRIPT = os.path.join(DATA, "scripts", "stage_01.as")

# box of an airplane body around its position (a 120 x 74 px airliner; the jumbo's nose and tail
# may reach a few pixels further)
PLANE_BOX = (-60, -70, 60, 4)

faults = []


def fault(text):
    faults.append(text)


# ---------------------------------------------------------------------------------------------
# 1. graph

def self_test():
    """Known answers of the edge test and the search, on tiny graphs."""
    def graph(points, places=()):
        g = field_graph.Graph()
        nodes = [g.add(x, y, i in places) for i, (x, y) in enumerate(points)]
        return g, nodes

    cases = [  # (points, edges to try in order, expected results)
        ([(0, 0), (100, 0), (50, 7)], [(0, 1)], [False]),       # waypoint 7 from the middle blocks
        ([(0, 0), (100, 0), (50, 9)], [(0, 1)], [True]),        # 9 away does not
        ([(0, 0), (100, 0), (101, 3)], [(0, 1)], [True]),       # level with an end does not
        ([(0, 0), (100, 0), (50, 50), (50, -50)], [(0, 1), (2, 3)], [True, False]),   # crossing
        ([(0, 0), (100, 0), (50, 50)], [(0, 1), (1, 2), (0, 2)], [True, True, True]),  # shared ends
        ([(0, 0), (100, 0)], [(0, 1), (1, 0)], [True, False]),  # same pair twice
    ]
    for points, tries, expected in cases:
        g, n = graph(points)
        got = [g.join(n[a], n[b]) for a, b in tries]
        if got != expected:
            fault("graph self-test: %s joining %s gave %s, expected %s" % (points, tries, got, expected))
    # three free waypoints in a line: the two short edges, never the long one
    g, n = graph([(0, 0), (100, 0), (50, 0)])
    g.connect_free()
    pairs = sorted(sorted((a.index, b.index)) for a, b, _ in g.edges)
    if pairs != [[0, 2], [1, 2]]:
        fault("graph self-test: three in a line joined as %s" % pairs)
    # a way never passes through another place's waypoint, even when shorter
    g, n = graph([(0, 0), (50, 0), (100, 0), (50, 60)], places={1})
    for a, b in ((0, 1), (1, 2), (0, 3), (3, 2)):
        g.join(n[a], n[b])
    way = g.route(n[0], n[2])
    if [w.index for w in way or []] != [0, 3, 2]:
        fault("graph self-test: way through a place: %s" % way)
    if g.route(n[0], n[0]) is not None:
        fault("graph self-test: a way from a waypoint to itself")


def check_graph(graph, places):
    if len([p for p in places if p.kind == "runway"]) == 0 or len([p for p in places if p.kind == "gate"]) == 0:
        fault("stage_01.as: no runway or no gate found (one call per line?)")
    for p in places:
        for q in places:
            if p is not q and graph.route(p.node, q.node) is None:
                fault("taxi graph: no way from %s to %s" % (p.name, q.name))
    for n in graph.nodes:
        if not n.neighbours and not n.place:
            fault("taxi graph: free waypoint (%g, %g) is joined to nothing" % (n.x, n.y))


# ---------------------------------------------------------------------------------------------
# 2. scenery

def picture_boxes():
    """Size and hot-spot of each field picture, from render.txt and the game's resources.xml."""
    sizes = {}
    with open(os.path.join(HERE, "render.txt")) as f:
        for line in f:
            p = line.split()
            if len(p) == 5 and not p[0].startswith("#"):
                sizes[p[0]] = (int(p[2]), int(p[3]))
    hot = {}
    resources = ET.parse(os.path.join(HERE, "..", "..", "resources.xml")).getroot()
    root = next(g for g in resources if g.get("Name") == "STAGE_ARCHES")

    def walk(node, prefix):
        for child in node:
            tag = child.tag.lower()
            if tag == "namespace":
                walk(child, prefix + child.get("Name") + ".")
            elif tag == "surface":
                hot[prefix + child.get("Name")] = (float(child.get("X", 0)), float(child.get("Y", 0)),
                                                   child.get("Centered") == "true")
            elif tag == "atlas":
                walk(child, prefix)
    walk(root, "")
    boxes = {}
    for rid, (w, h) in sizes.items():
        if rid not in hot:
            fault("resources.xml: %s is rendered but not declared in STAGE_ARCHES" % rid)
            continue
        x, y, centred = hot[rid]
        if centred:
            x, y = w / 2.0, h / 2.0
        boxes[rid] = (-x, -y, w - x, h - y)
    return boxes


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def plane_box(x, y):
    return (x + PLANE_BOX[0], y + PLANE_BOX[1], x + PLANE_BOX[2], y + PLANE_BOX[3])


def airplane_positions(graph, places):
    """(x, drawn y, depth) samples of every place an airplane can be seen."""
    out = []
    for a, b, length in graph.edges:
        steps = max(1, int(length / 8))
        for k in range(steps + 1):
            t = k / float(steps)
            x, y = a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t
            out.append((x, y, y - 10))
    for x in range(-60, 861, 10):                 # the circuit in the air
        for y in (420, 457, 494):
            out.append((x, y, y - 10))
    for p in places:
        if p.kind != "runway":
            continue
        nx, ny = p.node.x, p.node.y
        side = 1 if nx < p.x else -1              # lands from, and climbs out toward, the far end
        for k in range(0, 101):                   # approach: altitude 200 down to 0 over 600 px
            t = k / 100.0
            x = nx + side * (800 - 600 * t)
            out.append((x, ny - (100 * math.cos(math.pi * t) + 100), ny - 10))
        for k in range(0, 41):                    # take-off: roll 160 px, then climb away
            t = k / 10.0
            x = nx + side * (160 + 253 * t + 100 * t * t)
            out.append((x, ny - 70 * t * t, ny - 10))
        for k in range(0, 21):                    # rolling out after touch-down, rolling to take off
            out.append((nx + side * 10 * k, ny, ny - 10))
    return out


def check_scenery(calls, graph, places):
    boxes = picture_boxes()
    samples = airplane_positions(graph, places)
    for call in calls:
        if call[0] not in ("image", "zimage"):
            continue
        _, line, rid, x, y, z = call
        if rid not in boxes:
            fault("stage_01.as:%d: %s has no picture in render.txt" % (line, rid))
            continue
        if call[0] == "image":
            continue                              # flat pictures lie under everything
        bx0, by0, bx1, by1 = boxes[rid]
        box = (x + bx0, y + by0, x + bx1, y + by1)
        for p in places:
            if p.kind == "runway":
                area, depth = (p.x - 200, p.y - 28, p.x + 200, p.y + 28), p.y - 1000
            else:
                area, depth = (p.x - 72, p.y - 116, p.x + 72, p.y + 12), p.y
            if z > depth and overlaps(box, area):
                fault("stage_01.as:%d: %s at (%g, %g) covers %s" % (line, rid, x, y, p.name))
        for sx, sy, depth in samples:
            if z > depth and overlaps(box, plane_box(sx, sy)):
                fault("stage_01.as:%d: %s at (%g, %g) depth %g hides an airplane at (%g, %g)"
                      % (line, rid, x, y, z, sx, sy))
                break


# ---------------------------------------------------------------------------------------------
# 3. levels

COLOURS = {"BLUE", "ORANGE", "GREEN", "CYAN", "PINK", "YELLOW", "VIOLET", "BLACK"}
BARS = ("Goal", "Expert", "Master", "Supreme", "Perfect")


def check_levels():
    db = ET.parse(os.path.join(DATA, "levels", "levels_db.xml")).getroot()
    areas = {int(a.get("Number")): a for a in db}
    if db.tag != "LevelsDB" or int(db.get("AreasCount")) != 11 or sorted(areas) != list(range(11)):
        fault("levels_db.xml: want LevelsDB AreasCount 11 with Areas 0..10, got %s" % sorted(areas))
        return
    music = open(os.path.join(DATA, "music", "music.txt")).read().split()
    for number, area in areas.items():
        if int(area.get("LevelsCount")) != len(area) // 2:
            fault("levels_db.xml: Area %d LevelsCount %s but %d Level elements"
                  % (number, area.get("LevelsCount"), len(area)))
        if area.get("Title") is None or area.get("Name") is None:
            fault("levels_db.xml: Area %d without Title or Name" % number)
    stage = areas[1]
    count = int(stage.get("LevelsCount"))
    if count < 6:
        fault("levels_db.xml: stage 1 has %d levels, want at least 6" % count)
    for suffix in (".INTRO", ".LOOP"):
        if stage.get("Music") + suffix not in music:
            fault("levels_db.xml: stage 1 music %s%s is not in music.txt" % (stage.get("Music"), suffix))
    bars = {}
    for level in stage:
        key = (int(level.get("Number")), level.get("ExtraPlane") == "true")
        if key in bars:
            fault("levels_db.xml: stage 1 level %d extra=%s twice" % key)
        values = [int(level.get(b)) for b in BARS]
        bars[key] = values
        if any(a >= b for a, b in zip(values, values[1:])):
            fault("levels_db.xml: stage 1 level %d extra=%s bars do not rise: %s" % (key + (values,)))
        if any(int(level.get(h)) for h in ("Fogs", "Ices", "Sands")):
            fault("levels_db.xml: stage 1 level %d has hazards" % key[0])

    levels = ET.parse(os.path.join(DATA, "levels", "stage_01.xml")).getroot()
    if levels.get("ExtraPlane") != stage.get("ExtraPlaneNumber"):
        fault("stage_01.xml: ExtraPlane %s but the database says %s"
              % (levels.get("ExtraPlane"), stage.get("ExtraPlaneNumber")))
    schedules = {}
    for level in levels:
        key = (int(level.get("Id")), level.get("HasExtraPlane") == "true")
        total = float(level.get("TotalTime"))
        planes = []
        for p in level:
            where = "stage_01.xml level %d extra=%s plane at %s" % (key + (p.get("Time"),))
            ptype = int(p.get("Type"))
            if not 1 <= ptype <= 4 or (key[0] == 1 and ptype > 2):
                fault("%s: type %d not allowed here" % (where, ptype))
            if p.get("Color") not in COLOURS or p.get("Side") not in ("LEFT", "RIGHT") \
                    or p.get("Sex") not in ("MALE", "FEMALE") or p.get("Passengers") != "NORMAL":
                fault("%s: bad colour, side, sex or passengers" % where)
            if any(p.get(n) != "false" for n in ("NeedGas", "NeedService", "NeedWash", "NeedLuggage")):
                fault("%s: needs a service place stage 1 does not have" % where)
            planes.append((float(p.get("Time")), ptype, p.get("Color"), p.get("Side"), p.get("Sex")))
        if [t for t, *_ in planes] != sorted(t for t, *_ in planes):
            fault("stage_01.xml level %d extra=%s: times out of order" % key)
        if not 120 <= total <= 240 or (planes and planes[-1][0] + 30 > total):
            fault("stage_01.xml level %d extra=%s: total time %g does not fit the schedule" % (key + (total,)))
        schedules[key] = planes
    for n in range(1, count + 1):
        normal, extra = schedules.get((n, False)), schedules.get((n, True))
        if normal is None or extra is None or (n, False) not in bars or (n, True) not in bars:
            fault("level %d: normal or extra-plane variant missing in stage_01.xml or levels_db.xml" % n)
            continue
        rest = list(extra)
        for plane in normal:
            if plane in rest:
                rest.remove(plane)
        if len(extra) != len(normal) + 1 or len(rest) != 1:
            fault("stage_01.xml level %d: the extra-plane schedule is not the normal one plus one airplane" % n)
        if any(e <= b for b, e in zip(bars[n, False], bars[n, True])):
            fault("levels_db.xml level %d: extra-plane bars %s not above the normal %s"
                  % (n, bars[n, True], bars[n, False]))
        if n > 1 and (n - 1, False) in schedules:
            if len(normal) <= len(schedules[n - 1, False]) or bars[n, False][0] <= bars[n - 1, False][0]:
                fault("level %d: not harder than level %d (airplanes and Goal must rise)" % (n, n - 1))
    if len(schedules) != 2 * count:
        fault("stage_01.xml: %d schedules for %d levels" % (len(schedules), count))


def main():
    self_test()
    calls = field_graph.read_script(SCRIPT)
    graph, places = field_graph.build(calls)
    check_graph(graph, places)
    check_scenery(calls, graph, places)
    check_levels()
    for text in faults:
        print("check_field: " + text, file=sys.stderr)
    if faults:
        return 1
    print("check_field: %d places reach each other over %d waypoints; scenery clear; %s"
          % (len(places), len(graph.nodes), "levels consistent"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
