"""What each stage is about, and how hard it is meant to be."""

import random
from dataclasses import dataclass
from functools import cache
from pathlib import Path

from mechanics import CREATED_FOR
from notation import drawn_stages
from stage_file import PAIR_GOALS

STAGES = range(1, 301)
OPENING = range(1, 21)
RESOURCES = Path(__file__).resolve().parents[2] / "resources"

# The hand-drawn stage that brings each mechanic in.
LESSONS = {
    "colors": 1, "wafer": 7, "bread": 10, "food": 12, "lolly cage": 14, "specials": 17, "pair": 18,
    "ice cage": 26, "jam": 31, "stone": 36, "donut": 41, "ice cream": 51, "butterfly": 58, "belt": 66,
    "bear": 76, "cracker": 86, "monster": 96, "warp": 106, "spiral": 116, "creator": 126, "time bomb": 136,
    "sideways": 146, "bottle": 156, "cake": 166, "mystery": 176, "upward": 186, "candy tree": 196,
    "chameleon": 206, "ghost": 216, "ring": 226, "source": 236, "magic": 246, "jewel tree": 256,
    "counter": 266, "twin creator": 276, "fountain": 286, "inward": 296,
}
# The stages after a lesson that practise it.
PRACTICE = (1, 2, 4, 7)

# The goals that fill a stage by themselves, and how often each comes up.
LONG_GOALS = {"wafer": 3, "food": 2, "jam": 2, "colors": 1.3, "bear": 1.3, "specials": 0.7, "donut": 0.6,
              "spiral": 0.6}
SHORT_GOALS = {"bread": 0.8, "lolly cage": 0.6, "ice cage": 0.6, "ice cream": 1.2, "cracker": 0.8, "pair": 0.9,
               "bottle": 1, "candy tree": 1, "time bomb": 0.6}
ONLY_GOALS = {"wafer", "food", "jam", "colors", "bear", "specials", "pair"}

CURRENTS = {"sideways", "upward", "counter", "fountain", "inward"}
WALLS = {"bread", "lolly cage", "ice cage", "ice cream", "cracker", "bottle", "candy tree", "donut", "spiral",
         "cake", "jewel tree", "magic"}
MOST_WALLS = 2
# A stage has at most one of each set.
RIVALS = [
    CURRENTS | {"warp", "creator", "twin creator"},
    CURRENTS | {"warp", "bear"},
    {"food", "stone", "source", "jewel tree"},
    {"food", "bear", "pair", "inward", "fountain"},
    {"jam", "wafer"},
    {"jam", "belt", "magic"},
    {"specials", "pair"},
    {"pair", "sideways", "counter", "warp"},
    {"pair", "ice cage", "ghost"},
    *({"fountain", other} for other in WALLS | {"belt", "stone", "source"}),
]

# Added to the trend by a stage's last digit: every fifth stage is hard, and the one after it easy.
WAVE = {1: 0.13, 2: 0.04, 3: 0, 4: -0.05, 5: -0.15, 6: 0.14, 7: 0.04, 8: 0, 9: -0.04, 0: -0.14}
HARDEST, EASIEST, GENTLE = 0.34, 0.96, 0.85


@dataclass(frozen=True)
class Plan:
    goals: tuple[str, ...]
    extras: tuple[str, ...] = ()
    # The combination that the goal "pair" asks for.
    pair: str | None = None

    def __contains__(self, mechanic):
        return mechanic in self.goals + self.extras


def table(name):
    return [line.split("|") for line in (RESOURCES / "Table" / f"{name}.txt").read_text("utf-8").splitlines()]


@cache
def themes():
    return {int(stage): theme for _, stage, theme, *_ in table("15_specialstage")}


def intended_win_rate(number):
    if number in OPENING:
        return 0.98 if number <= 10 else EASIEST
    trend = 0.795 - 0.32 * ((number - OPENING.stop) / (len(STAGES) - OPENING.stop)) ** 0.85 - 0.045 * (number > 200)
    if number in LESSONS.values() or themes().get(number) == "Gold":
        return max(GENTLE, trend + WAVE[1])
    if themes().get(number + 1) == "Gold":
        return max(HARDEST, trend + WAVE[5])
    return max(HARDEST, trend + WAVE[number % 10] - 0.05 * (themes().get(number) == "Hell"))


def go_together(mechanics):
    chosen = set(mechanics)
    return (len(chosen) == len(mechanics) and len(chosen & WALLS) <= MOST_WALLS
            and all(len(chosen & rivals) <= 1 for rivals in RIVALS))


class Planner:
    """Plans the stages in order. The longer a mechanic has been away, the likelier it comes back."""

    def __init__(self):
        self.last_seen = dict(LESSONS)
        self.pairs_asked = 0
        self.last_goals = ()

    def plan(self, number):
        rng = random.Random(f"plan {number}")
        lessons = [m for m, lesson in LESSONS.items() if number - lesson in PRACTICE and lesson not in OPENING]
        practised = lessons[-1] if lessons else None
        while not (plan := self.attempt(number, practised, rng)):
            pass
        self.last_seen.update(dict.fromkeys(plan.goals + plan.extras, number))
        self.pairs_asked += "pair" in plan
        self.last_goals = plan.goals
        return plan

    def pick(self, number, weights, rng):
        known = [mechanic for mechanic in weights if LESSONS[mechanic] < number]
        return rng.choices(known, [(weights[m] * (number - self.last_seen[m])) ** 2 for m in known])[0]

    def attempt(self, number, practised, rng):
        goals = [self.pick(number, LONG_GOALS | SHORT_GOALS, rng)]
        if practised in LONG_GOALS | SHORT_GOALS and rng.random() < 0.7:
            goals = [practised]
        if goals[0] in SHORT_GOALS or rng.random() < 0.2:
            goals.append(self.pick(number, LONG_GOALS | {"colors": 4}, rng))

        extras = [practised] if practised and practised not in goals else []
        if themes().get(number) == "Gold":
            extras.append("treasure")
        size = 2 + (number > 60 and rng.random() < 0.6) + (number > 180 and rng.random() < 0.3)
        size += themes().get(number) == "Hell"
        while len(goals + extras) < size:
            extras.append(self.pick(number, {m: 1 for m in LESSONS if m not in ONLY_GOALS}, rng))

        needed = 2 if "twin creator" in extras else 1 if "creator" in extras else 0
        while len(CREATED_FOR.keys() & {*goals, *extras}) < needed:
            extras.append(self.pick(number, {"spiral": 1, "time bomb": 1}, rng))

        if not go_together(goals + extras) or ONLY_GOALS.intersection(extras):
            return None
        if tuple(goals) == self.last_goals:
            return None
        pair = PAIR_GOALS[self.pairs_asked % len(PAIR_GOALS)] if "pair" in goals else None
        return Plan(tuple(goals), tuple(extras), pair)


@cache
def plans():
    """Of the stages that are not drawn by hand. None has the same goals as the one before it."""
    planner, found = Planner(), {}
    for number in STAGES:
        if number not in drawn_stages():
            found[number] = planner.plan(number)
    return found
