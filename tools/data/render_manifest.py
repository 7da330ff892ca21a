"""Renders the pictures of one art folder's render.txt for its preview sheet.

The preview scripts of data/art/*/ compose check sheets from the PNGs the
build would make; this renders them with the build's own script
(tools/data/render_svg.sh) into OUTDIR/png/, two at a time.
"""
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

RENDER = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "render_svg.sh"))


def render_manifest(folder, outdir, only=None):
    """Renders the pictures of FOLDER/render.txt (those whose ids are in ONLY, when given); answers
    {id: (png path relative to OUTDIR, width, height)}."""
    pics = {}
    jobs = []
    with open(os.path.join(folder, "render.txt")) as f:
        for line in f:
            p = line.split()
            if len(p) != 5 or p[0].startswith("#"):
                continue
            rid, svg, w, h, png = p[0], p[1], int(p[2]), int(p[3]), p[4]
            if only is not None and rid not in only:
                continue
            pics[rid] = (os.path.join("png", png), w, h)
            jobs.append([RENDER, os.path.join(folder, svg), str(w), str(h), os.path.join(outdir, "png", png)])
    with ThreadPoolExecutor(max_workers=2) as ex:
        for _ in ex.map(lambda j: subprocess.run(j, check=True), jobs):
            pass
    return pics
