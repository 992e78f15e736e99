"""Finds each stage's variant, level, move limit and star scores from the bot's plays."""

import math
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import replace

from campaign import Tuning, read_tunings, write_tunings
from curriculum import OPENING, intended_win_rate
from generator import LEVELS
from notation import drawn_stages
from playtest import try_out

FEWEST_MOVES, MOST_MOVES = 12, 45
# The first stages are for people who have never played.
OPENING_MOVES, OPENING_SPARE_MOVES = 20, 3
# A generated stage is changed until it needs about this many.
GOOD_MOVES = range(17, 35)
IDEAL_MOVES = 25
# Each level takes about this much longer than the one below.
LEVEL_STEP = 1.22
VARIANTS = 6
SURVEY_PLAYS = 12

# The acceptance report plays on seeds below these.
SURVEY_SEED, FITTING_SEED = 1_000_000, 2_000_000

# The shares of wins that stay under two stars, and under three, unless the stars have to be spread.
STAR_SHARES = (0.33, 0.76)
OPENING_STAR_SHARES = (0.15, 0.6)
# The in-stage gauge is this long, and a lit star this wide (resources/Stage/Screen/TopBar.json). Each star stands
# on the gauge at its score's share of the third star's.
GAUGE_LENGTH, STAR_WIDTH = 136, 38


def quantile(values, share):
    ordered = sorted(values)
    return ordered[min(int(share * len(ordered)), len(ordered) - 1)]


def moves_needed(plays, win_rate):
    return quantile([play["moves_used"] if play["won"] else math.inf for play in plays], win_rate)


def is_fair(plays, needed):
    """Not when it runs out of matches, nor when luck decides: some plays take a third of the moves."""
    stuck = sum(play.get("lost_to") == "ShufflingOver" for play in plays)
    return not stuck and moves_needed(plays, 0.1) >= needed / 3


def survey(number, tuning):
    plays = try_out(number, replace(tuning, moves=MOST_MOVES), SURVEY_PLAYS, SURVEY_SEED)
    needed = moves_needed(plays, intended_win_rate(number))
    return needed, is_fair(plays, min(needed, MOST_MOVES))


def choose_layout(number, first_variant):
    """Turns the dial towards a good length, and takes the next variant when that does not get there."""
    tried = []
    for variant in range(first_variant, first_variant + VARIANTS):
        tuning, levels = Tuning(variant), set()
        while tuning.level not in levels:
            levels.add(tuning.level)
            needed, fair = survey(number, tuning)
            tuning = replace(tuning, moves=min(needed, MOST_MOVES))
            if fair and needed in GOOD_MOVES:
                return tuning
            excess = math.log(min(needed, MOST_MOVES + 10) / IDEAL_MOVES, LEVEL_STEP)
            tried.append((abs(excess) + (not fair), tuning))
            if needed in GOOD_MOVES:
                break
            tuning = replace(tuning, level=max(0, min(len(LEVELS) - 1, tuning.level - round(excess))))
    return min(tried, key=lambda entry: entry[0])[1]


def crowded(stars):
    """Two neighbouring stars of the gauge would stand on one another."""
    places = [GAUGE_LENGTH * score / stars[-1] for score in stars]
    return any(later - earlier < STAR_WIDTH for earlier, later in zip(places, places[1:]))


def spread_stars(two, three):
    """The three scores, the first two moved as far as it takes to keep a star's width between stars."""
    gap = three * STAR_WIDTH / GAUGE_LENGTH
    two = max(min(two, math.floor((three - gap) / 100) * 100), math.ceil(2 * gap / 100) * 100)
    return min(int(round(two / 2, -2)), math.floor((two - gap) / 100) * 100), two, three


def fit_moves(number, tuning, plays):
    """Plays with a few moves to spare, so that the plays tell about limits on either side of the guess."""
    spare, win_rate = 4, intended_win_rate(number)
    while True:
        limit = min(tuning.moves + spare, MOST_MOVES)
        needed = moves_needed(try_out(number, replace(tuning, moves=limit), plays, FITTING_SEED), win_rate)
        if needed <= limit or limit == MOST_MOVES:
            if number in OPENING:
                needed = max(needed + OPENING_SPARE_MOVES, OPENING_MOVES)
            return replace(tuning, moves=max(FEWEST_MOVES, min(needed, MOST_MOVES)))
        spare += 6


def fit_stars(number, tuning, plays):
    """Plays with the real limit, in which the bot spends its special pieces in time, and corrects that too."""
    win_rate = intended_win_rate(number)
    results = try_out(number, tuning, plays, FITTING_SEED + plays)
    wins = [play for play in results if play["won"]]
    miss = len(wins) / plays - win_rate
    if abs(miss) > 0.08 and number not in OPENING:
        step = math.copysign(1 + (abs(miss) > 0.2), miss)
        tuning = replace(tuning, moves=max(FEWEST_MOVES, min(tuning.moves - int(step), MOST_MOVES)))
        results = try_out(number, tuning, plays, FITTING_SEED + 2 * plays)
        wins = [play for play in results if play["won"]] + wins

    scores = [play["score"] for play in wins or results]
    shares = OPENING_STAR_SHARES if number in OPENING else STAR_SHARES
    two, three = (int(round(quantile(scores, share), -2)) for share in shares)
    star1, star2, star3 = spread_stars(two, max(three, two + 500))
    tuning = replace(tuning, star1=star1, star2=star2, star3=star3)
    return tuning, sum(play["won"] for play in results) / plays


def tune_stage(number, tuning, plays, layouts):
    if layouts != "keep" and number not in drawn_stages():
        tuning = choose_layout(number, tuning.variant + 1 if layouts == "next" else 0)
    return fit_stars(number, fit_moves(number, tuning, plays), plays)


def tune(numbers, plays, layouts, jobs):
    """Writes the table after every stage, so that a long run can be stopped."""
    tunings = read_tunings()
    with ThreadPoolExecutor(jobs) as pool:
        tasks = {pool.submit(tune_stage, n, tunings[n], plays, layouts): n for n in numbers}
        for task in as_completed(tasks):
            number = tasks[task]
            tuning, win_rate = task.result()
            write_tunings(read_tunings() | {number: tuning})
            print(f"stage {number}: variant {tuning.variant}, level {tuning.level}, {tuning.moves} moves, "
                  f"won {win_rate:.0%} for {intended_win_rate(number):.0%}", flush=True)
