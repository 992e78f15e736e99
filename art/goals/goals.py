"""The goal pictures, under the names that the goal slots ask for."""

from board import blocks, cages, creatures, floors, foods, obstacles, pieces
from board.cell import lifted, sprite
from kit import shapes
from kit.gloss import candy, shine
from kit.palette import NIGHT, PIECE_TONES, PINK, WHITE, Tone
from kit.svg import around, line, path, place, rect

SIZE = 80
# Goals for special pieces take any colour, so they are shown in one that no piece has.
NEUTRAL = Tone("#b5fff0", "#1fcfbd", "#0d8f96", "#08505e")
PAIRS = ["LL", "LC", "CC", "LB", "BC", "BB", "LR", "CR", "BR", "RR"]


def _marked(marks, pointers, turn, distance):
    ball = candy(shapes.disc(0, 0, 36), NEUTRAL, marks) + shine(-16, -20, 10, 5.5)
    return ball + around(pointers, pieces.pointer(distance, NEUTRAL), turn=turn)


def _specials():
    return {
        "L": _marked(line("M-50 -19H50M-50 0H50M-50 19H50", WHITE, 8), 2, 90, 42),
        "C": _marked(line("M-50 -50L50 50M50 -50L-50 50", WHITE, 10), 4, 45, 44),
        "B": pieces.shell(
            NIGHT, path(shapes.star(8, 23, 13, 2, y=2), NEUTRAL.base, stroke=WHITE, stroke_width=3)
        ),
        "R": pieces.rainbow(),
    }


def _pair(first, second):
    plus = line("M-36 33h16M-28 25v16", PINK.line, 9) + line("M-36 33h16M-28 25v16", WHITE, 4.5)
    return place(first, x=-17, y=-17, scale=0.66) + place(second, x=17, y=16, scale=0.66) + plus


def _glazed(cage, backing):
    """A cage is mostly air, and would be lost on a pale panel."""
    return place(rect(-44, -38, 88, 82, backing, 16), cage, scale=0.92)


def _pictures():
    for number, colour in enumerate(PIECE_TONES, 1):
        yield f"item_{number:02}", pieces.sweet(colour)
    for number, dish in enumerate(foods.DISHES, 1):
        yield f"Food_{number:02}", foods.served(dish)
    specials = _specials()
    for kind in "LCB":
        yield f"Mission_{kind}", specials[kind]
    for pair in PAIRS:
        yield f"Mission_{pair}", _pair(*(specials[kind] for kind in pair))
    yield "item_rainbow", specials["R"]
    yield "item_donut", obstacles.donut()
    yield "item_spiral", obstacles.spiral()
    yield "Mission_TimeBomb", obstacles.time_bomb("orange") + obstacles.clock_hands()
    yield "Mission_Bear", creatures.bear("orange")
    yield "panel_bread_01", blocks.bread(1)
    yield "panel_lolly_cage_01", _glazed(cages.lolly_cage(2), PINK.light)
    yield "panel_ice_cage_01", _glazed(cages.ice_cage(1), "#6dbdf0")
    yield "panel_bottle_01", _glazed(cages.bottle(1), "none")
    yield "panel_cracker_rnd", blocks.cracker()
    yield "panel_s_tree_03", blocks.candy_tree(3)
    yield "panel_wafer_01", place(floors.wafer(2, counted=False), scale=0.86, turn=-6)
    yield "panel_icecream_01", blocks.ice_cream(1)
    yield "panel_jam", place(floors.jam(), scale=0.88) + foods.strawberry(2, 4, 1.7, 14)


def sprites():
    for name, picture in _pictures():
        yield name, sprite(place(lifted(picture), scale=0.96), cell=SIZE)
