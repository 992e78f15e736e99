"""The three boosters, and the free special pieces that are offered beside them."""

from board import pieces
from board.cell import lifted, sprite
from kit import shapes
from kit.gloss import candy, sparkle
from kit.palette import BLUE, CREAM, GOLD, PIECE_TONES, PINK, WHITE, YELLOW, Tone
from kit.svg import group, line, place

SIZE = 160
FREE_PIECE_SIZE = 96
PLUM = Tone("#b79cff", "#6243cf", "#33207f", "#1c1048")


def hammer():
    stripes = line("".join(f"M-10 {y}l20 -9" for y in range(0, 60, 13)), PINK.base, 6)
    cap = candy(shapes.box(-6, -19, 12, 38, 5), GOLD, outline=1.8, depth=3)
    return place(
        candy(shapes.box(-6, -10, 12, 58, 6), CREAM._replace(line=PINK.line), stripes, outline=1.8, depth=2),
        candy(shapes.disc(0, 47, 8), GOLD, outline=1.8, depth=2),
        candy("M-27 -38Q0 -43 27 -38V-6Q0 -1 -27 -6Z", BLUE, outline=1.8, depth=4),
        line("M-15 -34Q0 -36 15 -34", WHITE, 3, opacity=0.8),
        candy(shapes.star(5, 12, 6, 2.5, y=-19), YELLOW, outline=1.1, depth=1.5),
        place(cap, x=-28, y=-22),
        place(cap, x=28, y=-22),
        turn=-38,
        x=4,
        y=2,
        scale=0.9,
    ) + sparkle(38, -30, 8, GOLD.base)


def bomb():
    return pieces.shell(PLUM, candy(shapes.star(5, 22, 11.5, 5, 1.5, x=1, y=4), YELLOW, outline=1.3, depth=2))


def lightning():
    bolt = shapes.rounded(
        [(-8, -46), (28, -46), (11, -14), (36, -14), (-20, 52), (-7, 8), (-32, 8)], 4, 5, 2, 6, 8, 2, 6
    )
    gleam = line("M-4 -39L-21 0", WHITE, 3.2, opacity=0.85)
    return group(
        candy(bolt, YELLOW, outline=2, depth=4),
        gleam,
        sparkle(32, 20, 10, BLUE.base),
        sparkle(-32, -28, 8, BLUE.base),
    )


def sprites():
    yield "item_01", sprite(lifted(hammer()), width=106.25, cell=SIZE)
    yield "item_02", sprite(lifted(place(bomb(), scale=0.97)), cell=SIZE)
    yield "item_03", sprite(lifted(place(lightning(), y=-3, scale=0.93)), cell=SIZE)
    yield "item_rainbow", sprite(pieces.rainbow(), cell=FREE_PIECE_SIZE)
    for number, colour in enumerate(PIECE_TONES, 1):
        looks = {
            "line_x": pieces.striped(colour),
            "line_y": pieces.striped(colour, upright=True),
            "line_c": pieces.crossed(colour),
            "bomb": pieces.bomb(colour),
        }
        for kind, look in looks.items():
            yield f"item_{number:02}_{kind}", sprite(look, cell=FREE_PIECE_SIZE)
