"""Plays every stage on seeds that the tuner never uses, and writes down how the aims are met."""

from aims import achievement_aims, content_aims, difficulty_aims, soundness_aims, win_rates
from curve import curve_svg
from economy import economy_aims
from playtest import play_stages

PLAYS = 40

PAGE = """# The stages, measured

Written by `python3 tools/stages report`, from {plays} plays of each stage on the seeds from {seed} up. The bot uses
no boosters, continues or relief. [stages.jpg](stages.jpg) shows the opening boards, and
[tools/stages](../tools/stages/README.md) tells how they are made.

![The difficulty curve](difficulty.svg)

| aim | met | found |
|---|---|---|
{rows}
"""


def write_report(seed, jobs, folder):
    """True when every aim is met."""
    results = {line["stage"]: line for line in play_stages("--plays", PLAYS, "--seed", seed, "--jobs", jobs)}
    aims = content_aims() + [aim for aims_of in (soundness_aims, difficulty_aims, achievement_aims, economy_aims)
                             for aim in aims_of(results)]
    rows = "\n".join(f"| {aim.name} | {'yes' if aim.is_met else '**no**'} | {aim.found} |" for aim in aims)
    print(rows)
    folder.mkdir(exist_ok=True)
    (folder / "stages.md").write_text(PAGE.format(plays=PLAYS, seed=seed, rows=rows), encoding="utf-8")
    (folder / "difficulty.svg").write_text(curve_svg(win_rates(results), PLAYS), encoding="utf-8")
    return all(aim.is_met for aim in aims)
