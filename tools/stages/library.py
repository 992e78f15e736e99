"""The hand-drawn outlines and patterns of library/, by the [group] that they stand under."""

from functools import cache
from pathlib import Path

from layout import POINTS, SIDE


@cache
def drawings(file, group):
    """A list of {point: sign}, without the dots. The file has them side by side, each under its name."""
    found = []
    heading = None
    for block in (Path(__file__).parent / "library" / file).read_text(encoding="utf-8").split("\n\n"):
        rows = [line.split() for line in block.splitlines()]
        if block.startswith("["):
            heading = block.strip("[]")
        elif heading == group:
            for _, *picture in zip(*rows, strict=True):
                assert len(picture) == SIDE
                found.append({(x, y): picture[y][x] for x, y in POINTS if picture[y][x] != "."})
    return found


def shapes(group):
    return drawings("shapes.txt", group)


def patterns(group):
    return drawings("patterns.txt", group)
