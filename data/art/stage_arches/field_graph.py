"""Taxi graph of an airport field, built the way the game builds it.

Reads the place lines of a stage script (one `sAirport.Add_...(Vector2f(x, y), ...)` call per
line) and rebuilds the routing graph the airport makes from them: the waypoints and edges each
place adds when it is created, in script order, then the automatic joining of the free waypoints.
Used by make_field.py (taxiway markings follow the routes) and check_field.py (every place
reaches every other place).

Geometry per place, for runway type 1 and gate type 1:
- runway at P, direction d: its node at P + (-148 if d else +148, 0), a second place waypoint at
  the other end joined to it, seven free waypoints looped around each end joined to that end,
  and two loose free waypoints at P + (-13, -20) and P + (13, 20);
- gate at P: its node at P + (0, 50), three free friend waypoints at P + (-75, 78), (0, 100),
  (75, 78), joined node-F0, node-F1, node-F2, F0-F1, F1-F2.
"""

import math
import re

GATE_NODE = (0.0, 50.0)
GATE_FRIENDS = [(-75.0, 78.0), (0.0, 100.0), (75.0, 78.0)]
RUNWAY_LEFT_LOOP = [(-116, -20), (-161, -20), (-206, -20), (-193, 0), (-180, 20), (-135, 20), (-90, 20)]
RUNWAY_RIGHT_LOOP = [(90, -20), (135, -20), (180, -20), (193, 0), (206, 20), (161, 20), (116, 20)]
RUNWAY_LOOSE = [(-13, -20), (13, 20)]


class Node:
    def __init__(self, index, x, y, place):
        self.index = index
        self.x = float(x)
        self.y = float(y)
        self.place = place          # True for waypoints that belong to a place
        self.neighbours = []

    def __repr__(self):
        return "Node(%d, %g, %g%s)" % (self.index, self.x, self.y, ", place" if self.place else "")


class Graph:
    def __init__(self):
        self.nodes = []
        self.edges = []             # (a, b, length)

    def add(self, x, y, place):
        node = Node(len(self.nodes), x, y, place)
        self.nodes.append(node)
        return node

    def join(self, a, b):
        """The edge test: refuse an edge that passes over a waypoint or crosses another edge."""
        dx, dy = b.x - a.x, b.y - a.y
        length_sq = dx * dx + dy * dy
        length = math.sqrt(length_sq)
        if length == 0:
            return False
        nx, ny = -dy / length, dx / length
        for p in self.nodes:
            if p is a or p is b:
                continue
            px, py = p.x - a.x, p.y - a.y
            distance = abs(px * nx + py * ny)
            t = (px * dx + py * dy) / length_sq
            if distance < 8 and 0.02 < t < 0.98:
                return False
        for c, e, _ in self.edges:
            if (c is a and e is b) or (c is b and e is a):
                return False
            shared = (c is a) + (c is b) + (e is a) + (e is b)
            if shared == 1:
                continue
            if _opposite(a, b, c, e) and _opposite(c, e, a, b):
                return False
        self.edges.append((a, b, length))
        a.neighbours.append(b)
        b.neighbours.append(a)
        return True

    def connect_free(self):
        free = [n for n in self.nodes if not n.place]
        pairs = []
        for i in range(len(free)):
            for j in range(i + 1, len(free)):
                a, b = free[i], free[j]
                pairs.append((math.sqrt((a.x - b.x) ** 2 + (2 * (a.y - b.y)) ** 2), i, j))
        pairs.sort(key=lambda p: p[0])     # stable: equal distances keep list order
        for _, i, j in pairs:
            self.join(free[i], free[j])

    def route(self, start, goal):
        """Shortest way from start to goal that never drives through another place's waypoint.
        Returns the list of waypoints, or None."""
        if start is goal:
            return None
        cost = {start.index: 0.0}
        parent = {start.index: None}
        done = set()
        while True:
            open_nodes = [i for i in cost if i not in done]
            if not open_nodes:
                return None
            current = min(open_nodes, key=lambda i: cost[i])
            done.add(current)
            node = self.nodes[current]
            if node is goal:
                break
            for n in node.neighbours:
                if n.place and n is not goal:
                    continue
                c = cost[current] + math.hypot(n.x - node.x, n.y - node.y)
                if n.index not in cost or c < cost[n.index]:
                    if n.index in done:
                        continue
                    cost[n.index] = c
                    parent[n.index] = current
        path = []
        i = goal.index
        while i is not None:
            path.append(self.nodes[i])
            i = parent[i]
        return list(reversed(path))


def _side(p, a, b):
    dx, dy = b.x - a.x, b.y - a.y
    length = math.hypot(dx, dy)
    return ((p.x - a.x) * -dy + (p.y - a.y) * dx) / length


def _opposite(a, b, c, e):
    """True when c and e lie on opposite sides of the line through a and b."""
    sc, se = _side(c, a, b), _side(e, a, b)
    if sc > -0.1 and se > -0.1:
        return False
    if sc < 0.1 and se < 0.1:
        return False
    return True


class Place:
    def __init__(self, kind, name, x, y, node):
        self.kind = kind            # "runway" or "gate"
        self.name = name            # "runway 1", "gate A"
        self.x = x
        self.y = y
        self.node = node


def _num(text):
    return float(text.strip().rstrip("fF"))


_VEC = r"Vector2f\(\s*([-0-9.]+f?)\s*,\s*([-0-9.]+f?)\s*\)"
RUNWAY_RE = re.compile(r"^\s*sAirport\.Add_Runway\(\s*" + _VEC + r"\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*(true|false)\s*\)\s*;")
GATE_RE = re.compile(r"^\s*sAirport\.Add_Gate\(\s*" + _VEC + r"\s*,\s*(\d+)\s*,\s*'([A-Za-z])'\s*\)\s*;")
NODE_RE = re.compile(r"^\s*sAirport\.Add_Node\(\s*" + _VEC + r"\s*\)\s*;")
IMAGE_RE = re.compile(r"^\s*sAirport\.Add_Static(Z?)Image\(\s*\"([A-Z0-9_.]+)\"\s*,\s*" + _VEC + r"\s*(?:,\s*([-0-9.]+f?)\s*)?\)\s*;")


def read_script(path):
    """Place, node and image calls of a stage script, in order, as tuples."""
    calls = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            code = line.split("//", 1)[0]
            m = RUNWAY_RE.match(code)
            if m:
                calls.append(("runway", number, _num(m.group(1)), _num(m.group(2)), int(m.group(3)),
                              int(m.group(4)), m.group(5) == "true"))
                continue
            m = GATE_RE.match(code)
            if m:
                calls.append(("gate", number, _num(m.group(1)), _num(m.group(2)), int(m.group(3)),
                              m.group(4).upper()))
                continue
            m = NODE_RE.match(code)
            if m:
                calls.append(("node", number, _num(m.group(1)), _num(m.group(2))))
                continue
            m = IMAGE_RE.match(code)
            if m:
                z = _num(m.group(5)) if m.group(5) else None
                calls.append(("zimage" if m.group(1) else "image", number, m.group(2),
                              _num(m.group(3)), _num(m.group(4)), z))
    return calls


def build(calls):
    """The graph and the places of a field, from read_script's calls."""
    g = Graph()
    places = []
    for call in calls:
        if call[0] == "runway":
            _, _, x, y, _type, number, direction = call
            node = g.add(x + (-148 if direction else 148), y, True)
            other = g.add(x + (148 if direction else -148), y, True)
            g.join(node, other)
            left, right = (node, other) if direction else (other, node)
            for dx, dy in RUNWAY_LEFT_LOOP:
                g.join(left, g.add(x + dx, y + dy, False))
            for dx, dy in RUNWAY_RIGHT_LOOP:
                g.join(right, g.add(x + dx, y + dy, False))
            for dx, dy in RUNWAY_LOOSE:
                g.add(x + dx, y + dy, False)
            places.append(Place("runway", "runway %d" % number, x, y, node))
        elif call[0] == "gate":
            _, _, x, y, _type, letter = call
            node = g.add(x + GATE_NODE[0], y + GATE_NODE[1], True)
            friends = [g.add(x + fx, y + fy, False) for fx, fy in GATE_FRIENDS]
            for f in friends:
                g.join(node, f)
            g.join(friends[0], friends[1])
            g.join(friends[1], friends[2])
            places.append(Place("gate", "gate " + letter, x, y, node))
        elif call[0] == "node":
            g.add(call[2], call[3], False)
    g.connect_free()
    return g, places
