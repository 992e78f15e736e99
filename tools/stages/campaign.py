"""The 300 stages: the table of what the tuner found for each, and the files that follow from it."""

from dataclasses import astuple, dataclass
from pathlib import Path

from curriculum import RESOURCES, STAGES
from generator import USUAL_LEVEL, generate
from notation import drawn_stages
from stage_file import compact, stage_record, tutorial_text

TABLE = Path(__file__).parent / "tuning.txt"
HEADING = "stage variant   level   moves   star1   star2   star3"


@dataclass(frozen=True)
class Tuning:
    # These two mean nothing for a hand-drawn stage.
    variant: int = 0
    level: int = USUAL_LEVEL
    moves: int = 30
    star1: int = 1000
    star2: int = 2000
    star3: int = 3000


def read_tunings():
    rows = [list(map(int, line.split())) for line in TABLE.read_text(encoding="utf-8").splitlines()[1:]]
    return dict.fromkeys(STAGES, Tuning()) | {number: Tuning(*values) for number, *values in rows}


def write_tunings(tunings):
    rows = [f"{n:5}" + "".join(f"{value:8}" for value in astuple(tunings[n])) for n in STAGES]
    TABLE.write_text("\n".join([HEADING, *rows]) + "\n", encoding="utf-8")


def layout_of(number, tuning):
    return drawn_stages().get(number) or generate(number, tuning.variant, tuning.level)


def record_of(number, tuning):
    return stage_record(layout_of(number, tuning), tuning.moves, (tuning.star1, tuning.star2, tuning.star3))


def files():
    """{path: text} of everything that these tools put into resources/."""
    records = {number: record_of(number, tuning) for number, tuning in read_tunings().items()}
    world = {"m_DicMissionType": {str(number): record["missionType"] for number, record in records.items()}}
    return {
        **{RESOURCES / f"Data/Stage/{number}.txt": compact(record) + "\n" for number, record in records.items()},
        RESOURCES / "Data/Stage/World/WorldData.txt": compact(world) + "\n",
        **{RESOURCES / f"Tutorials/{number}.json": tutorial_text(layout)
           for number, layout in drawn_stages().items() if layout.pages},
    }


def build():
    for path, text in files().items():
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")
