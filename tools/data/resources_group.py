"""Writes a generated group body into the game's resources.xml.

Art generators (data/art/*/make_svgs.py) declare their pictures by replacing
the body of their own group in data/resources.xml, so the list the game reads
never drifts from what the generator drew. The group must already exist:
    <Group Name="NAME">
      ...generated...
    </Group>
"""
import os

RESOURCES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                          "..", "..", "data", "resources.xml"))


def replace_group(name, fragment):
    """Replaces the body of group NAME with FRAGMENT (XML text), indented."""
    with open(RESOURCES, encoding="utf-8") as f:
        text = f.read()
    opening = '  <Group Name="%s">\n' % name
    if opening not in text:
        raise SystemExit("%s: no group %s to fill; add an empty one first" % (RESOURCES, name))
    start = text.index(opening) + len(opening)
    end = text.index("  </Group>", start)
    body = "".join(("    " + line if line.strip() else "") + "\n"
                   for line in fragment.strip("\n").split("\n"))
    with open(RESOURCES, "w", encoding="utf-8") as f:
        f.write(text[:start] + body + text[end:])


def atlas_surfaces(rows):
    """The <Surface> lines of one atlas for ROWS of (dotted id, png, attributes):
    each id's leading parts become nested <Namespace> elements, indented by two
    spaces a level (the atlas's own lines start two spaces in)."""
    tree = {}
    for rid, png, attrs in rows:
        parts = rid.split(".")
        node = tree
        for p in parts[:-1]:
            node = node.setdefault(p, {})
        node.setdefault("", []).append((parts[-1], png, attrs))
    out = []

    def emit(node, ind):
        for name, png, attrs in node.get("", []):
            a = "".join(' %s="%s"' % (k, v) for k, v in attrs.items())
            out.append('%s<Surface Name="%s" File="%s"%s/>\n' % (ind, name, png, a))
        for key in sorted(k for k in node if k):
            out.append('%s<Namespace Name="%s">\n' % (ind, key))
            emit(node[key], ind + "  ")
            out.append('%s</Namespace>\n' % ind)
    emit(tree, "  ")
    return "".join(out)
