"""Pieces that get in the way or have a job to do: donut, spiral, time bomb, mystery and key."""

from board.cell import haloed, lifted, mirrored, sprite
from board.pieces import SHAPES, SPECTRUM, emblem, question_mark, sweet
from kit import shapes
from kit.gloss import candy, piping, shine, sparkle
from kit.palette import COCOA, GOLD, NIGHT, PIECE_TONES, STEEL, TOFFEE, WHITE, Tone
from kit.svg import circle, group, line, linear, path, place, polar, radial

LIQUORICE = Tone("#b9b4cf", "#4a4560", "#24202f", "#0d0a16")


def sprinkles(places):
    """Hundreds and thousands in every colour, one at each (x, y)."""
    return group(
        *(
            place(line("M-2.5 0h5", (SPECTRUM[i % 6].base, WHITE)[i % 4 == 3], 3.2), x=x, y=y, turn=67 * i)
            for i, (x, y) in enumerate(places)
        )
    )


def donut():
    # A circle that winds the other way cuts a hole.
    def hole(radius):
        return (
            f"M{-radius} -2a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"
        )

    icing = shapes.star(9, 39, 31, 12, 12, y=-3) + hole(15)
    return group(
        candy(shapes.disc(0, -1, 42) + hole(12), TOFFEE),
        candy(icing, COCOA, outline=0.6, depth=3),
        sprinkles(polar(22 + 6 * (i % 2), 27.7 * i, y=-3) for i in range(13)),
        shine(-19, -25, 8, 3, -38, 0.7),
    )


def spiral():
    coil = shapes.polyline(polar(2 + degrees / 29.5, degrees + 150) for degrees in range(0, 1060, 8))
    core = candy(shapes.disc(0, 0, 7), STEEL, outline=1.5, depth=2)
    return place(
        circle(0, 0, 34, LIQUORICE.line), piping(coil, LIQUORICE, 9.5, 1.8), core, x=-2, y=0, scale=1.06
    )


def time_bomb(colour):
    tone = PIECE_TONES[colour]
    bell = place(candy("M-14 0C-14 -17 14 -17 14 0Z", tone, depth=2), x=24, y=-30, turn=38)
    return group(
        mirrored(piping("M21 33L27 39", STEEL, 6), bell),
        candy(shapes.disc(0, 6, 37), tone),
        circle(0, 7, 25.5, linear(NIGHT.line, NIGHT.base), stroke=WHITE, stroke_width=3),
        emblem(colour, 0, -34, 0.26, stroke=tone.line, stroke_width=9),
        shine(-23, -16, 7, 2.6, -47),
    )


def clock_hands():
    """Fills the dial of a time bomb that shows no count."""
    return line("M0 -8V7L10 13", WHITE, 5)


def mystery(colour):
    tone = PIECE_TONES[colour]
    bubble = circle(0, 0, 46, radial((0.7, WHITE, 0.08), (1, WHITE, 0.6)), stroke=WHITE, stroke_width=1.6)
    gleam = line("M-37 -15A40 40 0 0 1 -15 -37", WHITE, 3.4)
    return group(bubble, place(sweet(colour), scale=0.84), question_mark(tone.line, y=1, scale=0.92), gleam)


def key(colour, tone=None):
    tone = tone or PIECE_TONES[colour]
    blade = [
        (-4, -5),
        (4, -5),
        (4, 54),
        (-18, 54),
        (-18, 46),
        (-6, 46),
        (-6, 38),
        (-18, 38),
        (-18, 30),
        (-4, 30),
    ]
    collar = candy(shapes.box(-9, 13, 18, 7, 3.5), GOLD, outline=2, depth=2)
    shaft = place(candy(shapes.rounded(blade, 2.5), GOLD, depth=2.5), collar, x=0, y=-4, turn=-45)
    rim = path(SHAPES[colour], GOLD.line, stroke=GOLD.line, stroke_width=20)
    rim += path(SHAPES[colour], GOLD.base, stroke=linear(GOLD.light, GOLD.base), stroke_width=14)
    return group(shaft, place(rim, sweet(colour, tone=tone), x=-12, y=-13, scale=0.62), sparkle(33, -22, 9))


def sprites():
    yield "donut", sprite(lifted(donut()))
    yield "spiral", sprite(haloed(spiral(), colour="#a79fd0"))
    for colour in PIECE_TONES:
        yield f"time_bomb_{colour}", sprite(lifted(time_bomb(colour)))
        yield f"mystery_{colour}", sprite(mystery(colour))
        yield f"key_{colour}", sprite(lifted(key(colour)))
