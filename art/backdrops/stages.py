"""The picture behind the board in each land."""

from kit.lands import LANDS
from kit.sweets import picture
from kit.vista import HEIGHT, WIDTH, vista


def sprites():
    for land in LANDS:
        yield land.name, picture(WIDTH, HEIGHT, vista(land, haze=0.3))
