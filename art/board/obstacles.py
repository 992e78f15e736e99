"""Pieces that get in the way or have a job to do: donut, spiral, time bomb, mystery and key."""

from board.cell import haloed, lifted, sprite
from board.pieces import SHAPES, SPECTRUM, question_mark, sweet
from kit import shapes
from kit.gloss import candy, piping, shine, sparkle
from kit.palette import COCOA, GOLD, NIGHT, PIECE_TONES, STEEL, TOFFEE, WHITE, Tone
from kit.svg import circle, group, line, linear, mirrored, path, place, polar, radial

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


# The sweets' shapes, plump enough to hold a dial, then how far from it and at what angle the bells stand.
CLOCK_CASES = {
    "red": ("M0 46C-26 35 -45 17 -45 -7C-45 -36 -12 -42 0 -24C12 -42 45 -36 45 -7C45 17 26 35 0 46Z", 47, 33),
    "yellow": (shapes.star(5, 54, 32, 10, 3, y=6), 38, 37),
    "green": (shapes.box(-35, -27, 70, 66, 11), 45, 34),
    "blue": ("M3 -44C14 -29 35 -15 35 9C35 30 19 42 0 42S-35 30 -35 9C-35 -15 -14 -29 -3 -44Q0 -48 3 -44Z", 41, 42),
    "purple": (shapes.polygon(6, 45, 4, turn=30, y=6), 45, 38),
    "orange": (shapes.disc(0, 6, 36), 40, 38),
}


def time_bomb(colour):
    """An alarm clock in the shape of its colour's sweet."""
    tone = PIECE_TONES[colour]
    case, reach, turn = CLOCK_CASES[colour]
    dome = piping("M0 12V-12", STEEL, 4, 1.6) + candy("M-13 0C-13 -14 13 -14 13 0Z", STEEL, outline=2, depth=2)
    bell = place(place(dome, y=-reach), y=7, turn=turn)
    return group(
        mirrored(piping("M12 24L27 43", STEEL, 6), bell),
        candy(case, tone),
        circle(0, 7, 24.5, linear(NIGHT.line, NIGHT.base), stroke=WHITE, stroke_width=2.6),
        shine(-21, -14, 6, 2.2, -47),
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
