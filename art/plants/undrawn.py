"""One tree in place of every plant, so that the garden runs. Delete this file when the plants are drawn."""

from pathlib import Path

from kit import scenery
from kit.sweets import PINK, RED, picture

TABLE = Path(__file__).parents[2] / "resources/Table/16_garden.txt"
SIZES = ((108, 116), (134, 144), (160, 172))


def sprites():
    for line in TABLE.read_text(encoding="utf-8").splitlines():
        for number, (width, height) in enumerate(SIZES, 1):
            tree = picture(width, height, scenery.tree(PINK, RED), view=(-64, -137, 128, 138))
            yield f"{line.split('|')[5]}{number}", tree
