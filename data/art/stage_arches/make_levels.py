#!/usr/bin/env python3
"""Writes the level database (data/levels/levels_db.xml) and stage 1's schedules
(data/levels/stage_01.xml) from the tables below. Deterministic; run it after changing a table:

    python3 data/art/stage_arches/make_levels.py

It lives beside the stage art because data/levels/ is packed into the game as it is.

Score bars come from the schedule: each airplane type has a value that a well-served airplane
earns (two runway payments and two gate payments at full patience, from the airplane table),
and every bar is a share of the level's sum:
    Goal 50 %, Expert 65 %, Master 80 %, Supreme 95 %, Perfect 115 %,
rounded to 50. Perfect is beyond what plain service pays: it needs runway combos and colour
streaks at the gates. The extra-plane schedule is the normal one plus one airplane, so its
bars are higher by that airplane's share.

Levels listed in CALIBRATED_BARS take their normal bars from there instead: they are measured
against the built-in player (tools/calibrate_levels.py prints its scores and, with --apply,
rewrites that table and runs this script).
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
LEVELS = os.path.normpath(os.path.join(HERE, "..", "..", "levels"))

# Points a well-served airplane of each type earns (runway x 2 + gate x 2, patience near 1).
TYPE_VALUE = {1: 240, 2: 280, 3: 330, 4: 380}
BAR_SHARES = (0.50, 0.65, 0.80, 0.95, 1.15)
BAR_NAMES = ("Goal", "Expert", "Master", "Supreme", "Perfect")

# Bars of the normal schedules measured against the built-in player: Goal below its median
# score, Perfect above its best. tools/calibrate_levels.py --apply writes this table; levels
# missing here take their bars from the shares above. The extra-plane bars grow from these by
# the extra airplane's share (at least 50 each).
CALIBRATED_BARS = {
    1: (1250, 1400, 1550, 1700, 1850),
    2: (1800, 2000, 2150, 2300, 2500),
    3: (2000, 2200, 2400, 2600, 2800),
    4: (2050, 2350, 2700, 3000, 3300),
    5: (3000, 3450, 3900, 4350, 4800),
    6: (3050, 3300, 3600, 3900, 4150),
    7: (3100, 3450, 3800, 4100, 4450),
    8: (3650, 4200, 4800, 5350, 5900),
}

THEMES = ["TUTORIAL", "ARCHES", "ISLAND", "MONSTERS", "NORTH_POLE", "AIRBORNE", "AFRICA",
          "ANTARCTIC", "CARRIER", "MOON", "MARS"]

# Money: per star, and the start money of the next stage.
PER_STAR = {s: 200 + 50 * s for s in range(11)}
STAGE_CLEAR = {s: 4000 + 1000 * s for s in range(11)}

# The extra-plane improvement of each stage is ExtraPlaneNumber + 199; the
# numbers follow the improvement list the play log reports (stage 1 -> 203).
EXTRA_PLANE_NUMBER = (0, 4, 5, 6, 7, 14, 8, 9, 15, 19, 20)
STAGE1_EXTRA_PLANE_NUMBER = EXTRA_PLANE_NUMBER[1]

# Stage 1 schedules. One airplane per line: time, type, colour, side (L/R), sex (M/F).
# "extra" is the airplane the extra-plane improvement adds.
STAGE1 = [
    dict(total=150, planes="""
        2   1 BLUE   L M
        22  2 ORANGE L F
        44  1 BLUE   L M
        66  1 GREEN  L F
        88  2 ORANGE L M
        110 1 BLUE   L M""",
         extra="99 1 GREEN L F"),
    dict(total=160, planes="""
        2   2 CYAN   L M
        18  1 BLUE   R F
        36  1 BLUE   L M
        52  2 ORANGE R M
        70  1 CYAN   L F
        88  2 BLUE   R M
        106 1 ORANGE L M""",
         extra="122 2 CYAN R F"),
    dict(total=170, planes="""
        2   1 GREEN  L M
        16  3 PINK   R F
        30  2 GREEN  L M
        46  1 BLUE   R M
        62  2 BLUE   L F
        78  3 ORANGE R M
        94  1 PINK   L M
        110 2 ORANGE R F""",
         extra="124 1 GREEN L M"),
    dict(total=185, planes="""
        2   2 YELLOW L M
        6   1 YELLOW R F
        24  3 BLUE   L M
        40  1 BLUE   R M
        56  2 BLUE   L F
        74  3 CYAN   R M
        90  1 YELLOW L M
        106 2 CYAN   R F
        122 1 CYAN   L M""",
         extra="136 3 YELLOW R M"),
    dict(total=195, planes="""
        2   1 VIOLET L M
        14  2 GREEN  R F
        28  4 VIOLET L M
        42  1 GREEN  R M
        56  3 ORANGE L F
        70  2 GREEN  R M
        84  4 ORANGE L M
        98  1 PINK   R F
        114 3 VIOLET L M
        128 2 PINK   R M""",
         extra="142 1 ORANGE L F"),
    dict(total=200, planes="""
        2   2 BLUE   L M
        4   3 BLUE   R F
        20  1 YELLOW L M
        34  4 YELLOW R M
        48  2 BLUE   L F
        62  1 PINK   R M
        64  3 PINK   L M
        80  4 GREEN  R F
        96  2 YELLOW L M
        112 1 GREEN  R M
        128 3 BLUE   L F""",
         extra="144 2 PINK R M"),
    dict(total=215, planes="""
        2   3 CYAN   L M
        12  1 CYAN   R F
        24  2 BLACK  L M
        36  4 ORANGE R M
        48  1 ORANGE L F
        60  3 VIOLET R M
        72  2 CYAN   L M
        84  4 VIOLET R F
        96  1 BLACK  L M
        108 2 ORANGE R M
        120 3 CYAN   L F
        132 1 VIOLET R M""",
         extra="146 4 CYAN L M"),
    dict(total=225, planes="""
        2   4 GREEN  L M
        4   1 GREEN  R F
        18  2 PINK   L M
        30  3 GREEN  R M
        42  1 YELLOW L F
        54  4 PINK   R M
        66  2 BLACK  L M
        78  1 YELLOW R F
        90  3 PINK   L M
        102 2 YELLOW R M
        114 4 BLUE   L F
        126 1 BLACK  R M
        140 3 BLUE   L M""",
         extra="154 2 BLUE R F"),
]


def parse_plane(line):
    time, ptype, colour, side, sex = line.split()
    return dict(time=int(time), type=int(ptype), colour=colour,
                side={"L": "LEFT", "R": "RIGHT"}[side], sex={"M": "MALE", "F": "FEMALE"}[sex])


def schedule(level, extra):
    planes = [parse_plane(l) for l in level["planes"].strip().splitlines()]
    if extra:
        planes.append(parse_plane(level["extra"]))
        planes.sort(key=lambda p: p["time"])
    return planes


def schedule_value(planes):
    return sum(TYPE_VALUE[p["type"]] for p in planes)


def bars(number, extra):
    level = STAGE1[number - 1]
    total = schedule_value(schedule(level, extra))
    if number not in CALIBRATED_BARS:
        return [int(round(total * share / 50.0)) * 50 for share in BAR_SHARES]
    normal = CALIBRATED_BARS[number]
    if not extra:
        return list(normal)
    grow = total / float(schedule_value(schedule(level, False)))
    return [max(int(round(value * grow / 50.0)) * 50, value + 50) for value in normal]


HEADER_DB = """<?xml version="1.0" encoding="UTF-8"?>
<!--
  Level database: one Area per stage (0 is the tutorial), each level's five score bars
  (Goal < Expert < Master < Supreme < Perfect) and hazard counts, for the normal schedule and
  for the schedule with the extra airplane (ExtraPlane="true": owned when the level record has
  improvement ExtraPlaneNumber + 199).
  Only stage 1 has levels yet. The other stages are placeholders with LevelsCount="0" and no
  Level elements; their Music ids name the tunes they will get.
  Written by data/art/stage_arches/make_levels.py; change the tables there, not this file.
-->
"""

HEADER_STAGE1 = """<?xml version="1.0" encoding="UTF-8"?>
<!--
  Stage 1 schedules: for each level the normal schedule and the one with the extra airplane.
  Difficulty rises level by level:
    1  six small airplanes (types 1 and 2), all from the left, 22 s apart, three colours;
    2  seven, now from both sides, 16-18 s apart;
    3  eight, the chubby airliner (type 3) joins, 14-16 s apart;
    4  nine, two arriving together at the start, runs of one colour for gate streaks;
    5  ten, the jumbo (type 4) joins, every 14 s, all seven colours in use by now;
    6  eleven, pairs arriving together from both sides;
    7  twelve, every 12 s, black airplanes that break a gate's colour streak;
    8  thirteen, every 12 s with pairs, all four types mixed.
  No airplane needs service, fuel, washing or luggage yet. Levels last 150 to 225 s; the last
  arrival leaves time to serve it.
  Written by data/art/stage_arches/make_levels.py; change the tables there, not this file.
-->
"""


def write_stage1():
    out = [HEADER_STAGE1, '<MapLevels ExtraPlane="%d">\n' % STAGE1_EXTRA_PLANE_NUMBER]
    for number, level in enumerate(STAGE1, 1):
        for extra in (False, True):
            out.append('  <Level Id="%d" HasExtraPlane="%s" TotalTime="%d">\n'
                       % (number, "true" if extra else "false", level["total"]))
            for p in schedule(level, extra):
                out.append('    <Plane Type="%d" Color="%s" Time="%d" Side="%s" Sex="%s" '
                           'NeedGas="false" NeedService="false" NeedWash="false" NeedLuggage="false" '
                           'Passengers="NORMAL"/>\n'
                           % (p["type"], p["colour"], p["time"], p["side"], p["sex"]))
            out.append("  </Level>\n")
    out.append("</MapLevels>\n")
    with open(os.path.join(LEVELS, "stage_01.xml"), "w", encoding="utf-8") as f:
        f.write("".join(out))


def write_db():
    out = [HEADER_DB, '<LevelsDB AreasCount="%d">\n' % len(THEMES)]
    for stage, theme in enumerate(THEMES):
        count = len(STAGE1) if stage == 1 else 0
        attrs = ('Number="%d" LevelsCount="%d" ExtraPlaneNumber="%d" Title="STAGES.%s.TITLE" '
                 'Name="STAGES.%s.NAME" Music="MUSICS.STAGE_%02d" PerStarAmount="%d" '
                 'StageClearAmount="%d" PlanesUsePantoons="%s"'
                 % (stage, count, EXTRA_PLANE_NUMBER[stage], theme, theme, stage, PER_STAR[stage], STAGE_CLEAR[stage],
                    "true" if theme == "ISLAND" else "false"))
        if count == 0:
            out.append("  <Area %s/>\n" % attrs)
            continue
        out.append("  <Area %s>\n" % attrs)
        for number, level in enumerate(STAGE1, 1):
            for extra in (False, True):
                values = bars(number, extra)
                out.append('    <Level Number="%d" ExtraPlane="%s" %s Fogs="0" Ices="0" Sands="0"/>\n'
                           % (number, "true" if extra else "false",
                              " ".join('%s="%d"' % nv for nv in zip(BAR_NAMES, values))))
        out.append("  </Area>\n")
    out.append("</LevelsDB>\n")
    with open(os.path.join(LEVELS, "levels_db.xml"), "w", encoding="utf-8") as f:
        f.write("".join(out))


if __name__ == "__main__":
    os.makedirs(LEVELS, exist_ok=True)
    write_stage1()
    write_db()
