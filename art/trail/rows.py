"""The ground of the map, a row of four stages at a time. A land's ground repeats every two rows."""

import random

from kit.lands import LANDS, STAGES_PER_LAND, litter
from kit.scenery import thicket
from kit.sweets import at, box, curve, dark, drips, fill, inside, light, line, oval, picture, puffs

WIDTH, ROW = 640, 240
OVERLAP = 2  # neighbours overlap, so that filtering never shows a seam
PERIOD = 2 * ROW
ROAD_WIDTH = 54
# An even row, y down from its centre: the four stages, then the bend. An odd row is its mirror image.
STOPS = ((-198, -48), (-66, -26), (66, 26), (198, 48), (254, 76), (272, 120), (254, 164))
ROAD = curve([(x * (-1) ** (row % 2), y + row * ROW) for row in range(-2, 4) for x, y in STOPS])


def repeated(*parts):
    return "".join(at(0, shift, *parts) for shift in (-PERIOD, 0, PERIOD))


def hedge(land):
    """The thicket, surf or snowdrift at the screen's left edge, in the bay between two bends."""
    back = ((-338, -20, 40), (-326, 36, 42), (-322, 104, 50), (-326, 176, 44), (-334, 236, 40), (-346, 280, 34))
    front = ((-344, 20, 36), (-336, 76, 40), (-338, 140, 42), (-342, 204, 38))
    return (at(5, 8, fill(puffs(*back), dark(land.ground, 0.3), 0.3)) + thicket(light(land.hedge, 0.14), *back)
            + thicket(dark(land.hedge, 0.05, 0.5), *front))


def ground(land):
    chance = random.Random(land.name)
    patch = puffs((-60, 8, 78, 40), (30, -14, 84, 46), (70, 26, 70, 32), (-10, 36, 70, 30))
    mound = at(0, 7, fill(patch, dark(land.ground, 0.09))) + fill(patch,
                                                                  light(land.ground, 0.09 if land.is_night else 0.2))
    strewn = (at(-300 + 75 * column + chance.uniform(-26, 26), 60 * row + chance.uniform(-22, 22), litter(land, chance))
              for column in range(9) for row in range(8))
    bay = at(-120, 140, mound) + at(170, 128, mound, scale=0.34)
    return (fill(box(-330, -PERIOD, 660, 3 * PERIOD), land.ground) + repeated(bay, at(0, ROW, bay, flip=True))
            + repeated(*strewn) + repeated(hedge(land), at(0, ROW, hedge(land), flip=True)))


def road(land):
    edge = dark(land.road, 0.3, 0.5)
    return (
        at(0, 6, line(ROAD, dark(land.ground, 0.3), ROAD_WIDTH + 18, 0.3), line(ROAD, dark(edge, 0.18), ROAD_WIDTH + 6))
        + line(ROAD, edge, ROAD_WIDTH + 6) + line(ROAD, light(land.road, 0.6), ROAD_WIDTH)
        + line(ROAD, land.road, ROAD_WIDTH - 9) + repeated(*(at(0, row * ROW, stepping_stones(edge), flip=row == 1)
                                                             for row in (0, 1))))


def stepping_stones(colour):
    spots = ((-132, -38), (0, 0), (132, 38), (262, 88), (272, 120), (262, 152))
    return fill(puffs(*((x, y, 7, 6) for x, y in spots)), colour, 0.75)


def row_picture(parity, *parts):
    height = ROW + 2 * OVERLAP
    return picture(WIDTH, height, *parts, view=(-WIDTH / 2, parity * ROW - height / 2, WIDTH, height))


def entry(before, land, index):
    """The first row of a land, where the one before runs over it like icing."""
    parity = (index * STAGES_PER_LAND + 1) // 4 % 2
    top = parity * ROW - ROW / 2
    depths = (20, 34, 14, 26, 38, 16, 30, 14, 36, 20, 28, 16)
    overhang = f"M-330 {top - 20}H330V{top + 12}" + drips(-330, top + 12, 660, depths) + "Z"
    return row_picture(parity, ground(land), at(0, 16, fill(overhang, dark(land.ground, 0.4), 0.3)),
                       at(0, 9, fill(overhang, dark(before.ground, 0.28))), inside(overhang, ground(before)),
                       line(overhang, light(before.ground, 0.4), 2.5), road(land), inside(overhang, road(before)))


def road_end(land):
    """The row after the last: the road comes in from the right, and ends in a round place."""
    edge = dark(land.road, 0.3, 0.5)
    place = oval(-20, ROW + 38, 128, 56)
    return row_picture(1, ground(land), at(0, 6, line(place, dark(edge, 0.18), 6)), line(place, edge, 6),
                       inside(box(20, 0, WIDTH, PERIOD), road(land)), fill(place, light(land.road, 0.6)),
                       fill(oval(-20, ROW + 38, 123, 51), land.road),
                       line(oval(-20, ROW + 38, 104, 39), edge, 7, 0.75, "0.1 22"))


def sprites():
    for land in (LANDS[0], LANDS[-1]):
        for parity, name in enumerate(("even", "odd")):
            yield f"{land.name}_bare_{name}", row_picture(parity, ground(land))
    yield f"{LANDS[-1].name}_last", road_end(LANDS[-1])
    for index, land in enumerate(LANDS):
        scene = ground(land) + road(land)
        yield f"{land.name}_even", row_picture(0, scene)
        yield f"{land.name}_odd", row_picture(1, scene)
        if index > 0:
            yield f"{land.name}_entry", entry(LANDS[index - 1], land, index)
