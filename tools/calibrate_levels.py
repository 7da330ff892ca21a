#!/usr/bin/env python3
"""Plays every stage 1 level with the built-in player over several seeds and prints its
scores next to each level's score bars. With --apply it also sets the bars of the normal
schedules from those scores (data/art/stage_arches/make_levels.py, CALIBRATED_BARS) and
rewrites the level database:

    Goal     below the player's median score (80 % of it, down to a multiple of 50),
    Perfect  above its best score (110 % of it, up to a multiple of 50),
    Expert, Master and Supreme evenly between them;

every level's Goal stays above the level before it, and the extra-plane bars follow from the
normal ones (make_levels.py). Each run is a fresh player (dynamic difficulty 1.0, four bars on
offer) playing one level headless with --autoplay --fixed-step --no-draw --result.

    tools/calibrate_levels.py [--build DIR] [--seeds 1-5] [--levels 1-8] [--step 0.05]
                              [--jobs 2] [--apply]
"""

import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
LEVELS_DB = os.path.join(ROOT, "data", "levels", "levels_db.xml")
MAKE_LEVELS = os.path.join(ROOT, "data", "art", "stage_arches", "make_levels.py")
BAR_NAMES = ("Goal", "Expert", "Master", "Supreme", "Perfect")
# Longer than the longest level and its overtime.
LEVEL_SECONDS = 400.0


def number_range(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def read_bars():
    """{(level, extra): [five bars]} of stage 1."""
    bars = {}
    for area in ET.parse(LEVELS_DB).getroot():
        if area.get("Number") != "1":
            continue
        for level in area:
            key = (int(level.get("Number")), level.get("ExtraPlane") == "true")
            bars[key] = [int(level.get(name)) for name in BAR_NAMES]
    return bars


def play(binary, level, seed, step):
    """The bot's score on level 1-`level` with `seed`, or None when the run failed."""
    with tempfile.TemporaryDirectory(prefix="calibrate-") as home:
        result = os.path.join(home, "result.json")
        command = [binary, "--home", home + "/", "--level", "1-%d" % level, "--autoplay", "--seed", str(seed),
                   "--fixed-step", str(step), "--no-draw", "--frames", str(int(LEVEL_SECONDS / step)),
                   "--result", result]
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        run = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if os.path.exists(result):
            with open(result, encoding="utf-8") as f:
                return json.load(f)["score"]
        # Without a result file, the first finished level in the log.
        log_path = os.path.join(home, "system.log")
        if os.path.exists(log_path):
            with open(log_path, encoding="utf-8", errors="replace") as f:
                found = re.search(r"results of level 1-%d: (-?\d+) points" % level, f.read())
            if found:
                return int(found.group(1))
        sys.stderr.write("level 1-%d seed %d failed (exit %d): %s\n" % (level, seed, run.returncode, run.stderr[-500:]))
        return None


def down50(value):
    return int(value // 50) * 50


def up50(value):
    return int(-(-value // 50)) * 50


def calibrated(scores_by_level):
    """{level: five bars} from the bot's scores."""
    table = {}
    previous_goal = 0
    for level in sorted(scores_by_level):
        scores = scores_by_level[level]
        median, best = statistics.median(scores), max(scores)
        goal = max(down50(0.8 * median), previous_goal + 50)
        perfect = max(up50(1.1 * best), goal + 200)
        if perfect <= best:
            perfect = up50(best + 1)
        bars = [goal] + [int(round((goal + (perfect - goal) * i / 4.0) / 50.0)) * 50 for i in (1, 2, 3)] + [perfect]
        if goal >= median:
            sys.stderr.write("level 1-%d: Goal %d cannot stay below the median %g and above the level before\n"
                             % (level, goal, median))
        table[level] = bars
        previous_goal = goal
    return table


def apply(table):
    with open(MAKE_LEVELS, encoding="utf-8") as f:
        text = f.read()
    lines = "".join("    %d: (%s),\n" % (level, ", ".join(str(v) for v in bars)) for level, bars in sorted(table.items()))
    new_text, count = re.subn(r"(CALIBRATED_BARS = \{\n)(.*?)(\})", lambda m: m.group(1) + lines + m.group(3), text,
                              count=1, flags=re.S)
    if count != 1:
        sys.exit("no CALIBRATED_BARS table in %s" % MAKE_LEVELS)
    with open(MAKE_LEVELS, "w", encoding="utf-8") as f:
        f.write(new_text)
    subprocess.run([sys.executable, MAKE_LEVELS], check=True)


def bars_text(bars):
    return "/".join(str(v) for v in bars) if bars else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder holding farhops")
    parser.add_argument("--seeds", default="1-5", type=number_range)
    parser.add_argument("--levels", default="1-8", type=number_range)
    parser.add_argument("--step", default=0.05, type=float)
    parser.add_argument("--jobs", default=2, type=int)
    parser.add_argument("--apply", action="store_true", help="write the calibrated bars into the level database")
    args = parser.parse_args()
    binary = os.path.join(args.build, "farhops")
    if not os.access(binary, os.X_OK):
        sys.exit("no game binary at %s (build it first, with game_data)" % binary)

    runs = [(level, seed) for level in args.levels for seed in args.seeds]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        scores = dict(zip(runs, pool.map(lambda run: play(binary, run[0], run[1], args.step), runs)))
    if any(score is None for score in scores.values()):
        sys.exit("some runs failed; no table")
    by_level = {level: [scores[level, seed] for seed in args.seeds] for level in args.levels}
    bars = read_bars()
    table = calibrated(by_level)

    print("Bot scores on stage 1 (seeds %s, step %g s); bars Goal/Expert/Master/Supreme/Perfect"
          % (",".join(map(str, args.seeds)), args.step))
    print("%-5s %-32s %7s %6s  %-28s %-28s %s" % ("level", "scores", "median", "best", "bars (normal)",
                                                 "bars (extra plane)", "calibrated (normal)"))
    for level in args.levels:
        values = by_level[level]
        median = statistics.median(values)
        goal = bars.get((level, False), [None])[0]
        reached = sum(1 for v in values if goal is not None and v >= goal)
        print("1-%-3d %-32s %7g %6d  %-28s %-28s %s   (Goal reached %d/%d)"
              % (level, " ".join("%5d" % v for v in values), median, max(values),
                 bars_text(bars.get((level, False))), bars_text(bars.get((level, True))), bars_text(table[level]),
                 reached, len(values)))
    if args.apply:
        if sorted(args.levels) != sorted({level for level, _ in bars}):
            sys.exit("--apply calibrates the whole stage: play every level")
        apply(table)
        print("Applied: %s and %s rewritten" % (os.path.relpath(MAKE_LEVELS, ROOT), os.path.relpath(LEVELS_DB, ROOT)))


if __name__ == "__main__":
    main()
