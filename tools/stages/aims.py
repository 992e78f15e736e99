"""What the set of stages has to be, each aim with the figure that was found."""

import json
import re
from collections import Counter
from dataclasses import dataclass
from statistics import mean

from curriculum import LESSONS, OPENING, RESOURCES, STAGES, WAVE, intended_win_rate, plans, table
from layout import SIDE
from notation import drawn_stages
from tuner import FEWEST_MOVES, MOST_MOVES, crowded

ENUMERATIONS = RESOURCES.parent / "src/core/data/kinds.h"
# No stage places these: marks in an enumeration, a second name for the tile, and the pieces of bonus time.
NEVER_PLACED = {"None", "CondItem_Last", "List", "Default_Default", "BonusCross", "BonusBomb"}

# The mean share of wins in each span of stages, and how far it may be off.
SPANS = {range(21, 101): 0.75, range(101, 201): 0.62, range(201, 301): 0.5}
TOLERANCE = 0.05

# By type in the table: what is counted, and the number of achievements that the game service has for it.
ACHIEVEMENTS = {0: ("stages", 7), 2: ("stars", 9), 3: ("combo", 5), 4: ("score", 8)}


@dataclass
class Aim:
    name: str
    is_met: bool
    found: str


def none_of(name, offenders):
    offenders = list(offenders)
    return Aim(name, not offenders, ", ".join(map(str, offenders)) or "none")


def shipped_stages():
    return {n: json.loads((RESOURCES / f"Data/Stage/{n}.txt").read_text(encoding="utf-8")) for n in STAGES}


def shipped_pages(number):
    file = RESOURCES / f"Tutorials/{number}.json"
    return json.loads(file.read_text(encoding="utf-8"))["pages"] if file.exists() else []


def members_of(enumeration):
    members = re.search(rf"VELMORRA_ENUM\({enumeration},([^)]*)\)", ENUMERATIONS.read_text(encoding="utf-8"))[1]
    return set(re.findall(r"[A-Za-z]\w*", members)) - NEVER_PLACED


def kinds_in(stage):
    return {
        "ItemType": set(stage["items"]),
        "PanelType": {layer["paneltype"] for cell in stage["panels"] for layer in cell["listinfo"]},
        "MissionType": {goal["type"] for goal in stage["missionInfo"]},
        "MissionKind": {goal["kind"] for goal in stage["missionInfo"]},
        "DROP_DIR": {way for ways in stage.get("DropDirs", []) for way in ways},
    }


def outline_of(stage):
    """Moved into the corner, since the game centres it anyway."""
    points = [(i % SIDE, i // SIDE) for i, cell in enumerate(stage["panels"])
              if cell["listinfo"][0]["paneltype"] != "Default_Empty"]
    left, top = map(min, zip(*points))
    return frozenset((x - left, y - top) for x, y in points)


def is_symmetric(outline):
    width = max(x for x, _ in outline)
    return all((width - x, y) in outline for x, y in outline)


def content_aims():
    """Those that need no play."""
    stages = shipped_stages()
    kinds = {number: kinds_in(stage) for number, stage in stages.items()}
    outlines = set(map(outline_of, stages.values()))
    symmetric = sum(map(is_symmetric, outlines))
    layouts = {n: json.dumps([s["panels"], s["items"], s.get("DropDirs")]) for n, s in stages.items()}
    uses = Counter(layouts.values())
    missing = [kind for enumeration in kinds[1]
               for kind in sorted(members_of(enumeration).difference(*(k[enumeration] for k in kinds.values())))]
    lessons = sorted({*LESSONS.values(), STAGES.stop})
    longest_wait = max(later - earlier for earlier, later in zip(lessons, lessons[1:]))
    rows = Counter(int(row[2]) for row in table("9_gpgs"))
    return [
        Aim("At least 100 outlines, mostly symmetric", len(outlines) >= 100 and symmetric > len(outlines) / 2,
            f"{len(outlines)}, {symmetric} symmetric"),
        none_of("No two stages have one layout", (n for n in STAGES if uses[layouts[n]] > 1)),
        none_of("No stage has the goals and mechanics of the one before",
                (n for n in STAGES[1:] if kinds[n] == kinds[n - 1])),
        none_of("No piece, blocker, goal or direction is missing", missing),
        none_of("No opening stage or lesson is generated", sorted({*OPENING, *LESSONS.values()} - {*drawn_stages()})),
        none_of("No lesson or booster comes without a page",
                (n for n in sorted({6, 11, 22, *LESSONS.values()}) if not shipped_pages(n))),
        none_of("No mechanic comes before its lesson",
                (n for n, plan in plans().items() if any(m in plan and n < at for m, at in LESSONS.items()))),
        Aim("Something new about every ten stages", longest_wait <= 10, f"at most {longest_wait} apart"),
        none_of(f"No limit is outside {FEWEST_MOVES} to {MOST_MOVES} moves",
                (n for n, s in stages.items() if not FEWEST_MOVES <= s["limit_Move"] <= MOST_MOVES)),
        none_of("No star is as cheap as the one before",
                (n for n, s in stages.items() if not 0 < s["scoreStar1"] < s["scoreStar2"] < s["scoreStar3"])),
        none_of("No star stands on another on the gauge",
                (n for n, s in stages.items() if crowded([s[f"scoreStar{star}"] for star in (1, 2, 3)]))),
        none_of("No series of achievements has too few or too many rows",
                (name for series, (name, count) in ACHIEVEMENTS.items() if rows[series] != count)),
    ]


def soundness_aims(results):
    """`results` has the playtest tool's line for each stage."""
    return [
        none_of("No stage is unplayed or has a fault", (n for n in STAGES if n not in results or results[n]["faults"])),
        none_of("No tutorial is cut short", (n for n, line in results.items()
                                             if any(p.get("pages") != len(shipped_pages(n)) for p in line["detail"]))),
    ]


def win_rates(results):
    return {number: line["wins"] / line["plays"] for number, line in results.items()}


def difficulty_aims(results):
    rates = win_rates(results)
    opening, hardest = min(OPENING, key=rates.get), min(STAGES, key=rates.get)
    aims = [Aim("Stages 1 to 20 are each won 80% of the time", rates[opening] >= 0.8,
                f"least {rates[opening]:.0%}, stage {opening}"),
            Aim("No stage is won under 15% of the time", rates[hardest] >= 0.15,
                f"least {rates[hardest]:.0%}, stage {hardest}")]
    for span, wanted in SPANS.items():
        found = mean(rates[number] for number in span)
        aims.append(Aim(f"Stages {span[0]} to {span[-1]} are won about {wanted:.0%} of the time",
                        abs(found - wanted) <= TOLERANCE, f"{found:.1%}"))

    hard = [n for n in STAGES[OPENING[-1]:-1] if intended_win_rate(n + 1) - intended_win_rate(n) > WAVE[1]]
    eased = sum(rates[n + 1] > rates[n] for n in hard)
    aims.append(Aim("An easier stage follows nine in ten of the hard ones", eased >= 0.9 * len(hard),
                    f"{eased} of {len(hard)}: {mean(rates[n] for n in hard):.0%}, "
                    f"then {mean(rates[n + 1] for n in hard):.0%}"))

    share = sum(line["stars"][2] for line in results.values()) / sum(line["wins"] for line in results.values())
    return aims + [Aim("About a quarter of the wins have three stars", abs(share - 0.25) <= TOLERANCE, f"{share:.1%}")]


def achievement_aims(results):
    wins = [play for line in results.values() for play in line["detail"] if play["won"]]
    reached = {
        "stages": sum(line["wins"] > 0 for line in results.values()),
        "stars": sum(max(play.get("stars", 0) for play in line["detail"]) for line in results.values()),
        "combo": max(play["best_combo"] for play in wins),
        "score": max(play["score"] for play in wins),
    }
    aims = []
    for series, (name, _) in ACHIEVEMENTS.items():
        last = max(int(row[3]) for row in table("9_gpgs") if int(row[2]) == series)
        aims.append(Aim(f"The last achievement for {name}, {last}, is reached", reached[name] >= last,
                        str(reached[name])))
    return aims
