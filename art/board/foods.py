"""The six dishes that must be brought down to an exit. All are served on a plate."""

from board.cell import lifted, sprite
from kit import shapes
from kit.gloss import candy, piping, shine
from kit.palette import COCOA, CREAM, GOLD, GREEN, ICE, MINT, PINK, RED, STEEL, TOFFEE, WHITE, YELLOW
from kit.svg import circle, ellipse, group, line, path, place, rect


def cherry(x, y, scale=1):
    fruit = candy(shapes.disc(0, 0, 7), RED, outline=1.8, depth=2) + circle(-2.4, -2.4, 1.8, WHITE)
    return place(line("M0 -6Q1 -12 6 -13", GREEN.line, 2), fruit, x=x, y=y, scale=scale)


def strawberry(x, y, scale=1, turn=0):
    seeds = (
        ellipse(sx, sy, 0.9, 1.3, YELLOW.light) for sx, sy in ((-5, -2), (0, 0), (5, -2), (-2.5, 5), (3, 5))
    )
    fruit = candy("M0 13C-14 6 -15 -10 0 -9C15 -10 14 6 0 13Z", RED, *seeds, outline=1.8, depth=2)
    leaves = path(
        "M0 -6L-8 -8L-4 -11L-5 -15L0 -12L5 -15L4 -11L8 -8Z", GREEN.base, stroke=GREEN.line, stroke_width=1.4
    )
    return place(fruit, leaves, x=x, y=y, scale=scale, turn=turn)


def whip(x, y, scale, tone=CREAM):
    """A piped swirl of cream."""
    tiers = (
        shapes.box(-28, -6, 56, 17, 8.5),
        shapes.box(-21, -17, 42, 16, 8),
        "M-12 -14C-18 -26 -2 -24 2 -33C16 -26 18 -14 8 -13Z",
    )
    return place(*(candy(d, tone, outline=1.8, depth=3) for d in tiers), x=x, y=y, scale=scale)


def _drips(left, right, top, count, fill):
    step = (right - left) / count
    lobes = "".join(f"q{step / 2:.2f} {12 + 5 * (i % 2)} {step:.2f} 0" for i in range(count))
    return path(f"M{left} -60V{top}{lobes}V-60Z", fill)


def strawberry_cake():
    layers = (
        rect(-50, y, 100, height, fill)
        for y, height, fill in ((-10, 11, PINK.base), (10, 7, WHITE), (17, 4, RED.base))
    )
    side = candy(
        shapes.rounded([(-36, -4), (36, -10), (36, 28), (-36, 34)], 5),
        GOLD._replace(line=PINK.line),
        place(*layers, turn=-4.8),
        depth=3,
    )
    top = candy(shapes.rounded([(-39, -2), (14, -31), (37, -20), (37, -8)], 4, 12, 8, 3), PINK, depth=2)
    return side + top + strawberry(12, -27, 1.15, 12)


def chocolate():
    squares = (
        candy(shapes.box(x, y, 17, 15, 3), COCOA, outline=0.9, depth=3)
        for x in (-19, 2)
        for y in (-37, -19, -1)
    )
    foil = candy("M-25 0L-13 5L-3 -1L9 6L25 -2V14H-25Z", STEEL, outline=1.8, depth=2)
    wrapper = candy(shapes.box(-26, 10, 52, 26, 3), RED, ellipse(0, 23, 14, 7, GOLD.base), depth=3)
    return place(
        candy(shapes.box(-23, -41, 46, 70, 5), COCOA), *squares, foil, wrapper, turn=14, y=-2, scale=0.96
    )


def mint_cake():
    pleats = line("M-15 8L-11 38M0 8V38M15 8L11 38", COCOA.dark, 2.6)
    case = candy(shapes.rounded([(-29, 6), (29, 6), (21, 36), (-21, 36)], 5), COCOA, pleats, depth=3)
    chips = (
        circle(x, y, 2.2, COCOA.dark) for x, y in ((-20, 2), (-4, 5), (16, 3), (-11, -12), (9, -11), (1, -25))
    )
    return group(case, whip(0, -2, 1.2, MINT), *chips)


def parfait():
    layers = (rect(-40, y, 80, 9, fill) for y, fill in ((-8, PINK.base), (1, CREAM.base), (10, RED.base)))
    glass = "M-25 -12H25C25 10 14 19 4 22V29L15 34V36H-15V34L-4 29V22C-14 19 -25 10 -25 -12Z"
    return group(
        piping("M14 -16L29 -41", TOFFEE, 6),
        whip(0, -19, 0.8, PINK),
        candy(glass, ICE, *layers, depth=2),
        line("M-18 -5Q-17 6 -11 11", WHITE, 3),
        cherry(-13, -32),
    )


def white_cake():
    sponge = CREAM._replace(line="#8a6a9e", dark="#dccbee", base="#fbf6ff")
    pearls = (circle(x, 29, 3.4, PINK.base) for x in range(-28, 29, 8))
    return group(
        candy(
            shapes.box(-34, 4, 68, 31, 8),
            sponge,
            _drips(-36, 36, 10, 6, ICE.dark),
            _drips(-36, 36, 7, 6, WHITE),
            *pearls,
            depth=3,
        ),
        candy(
            shapes.box(-22, -21, 44, 26, 7),
            sponge,
            _drips(-24, 24, -14, 4, ICE.dark),
            _drips(-24, 24, -17, 4, WHITE),
            depth=3,
        ),
        piping("M0 -22V-31", PINK, 5, 1.6),
        candy("M0 -47Q9 -36 0 -35Q-9 -36 0 -47Z", YELLOW, outline=1.2, depth=1),
    )


def hamburger():
    seeds = (
        ellipse(x, y, 3, 1.6, CREAM.base, x * 2)
        for x, y in ((-4, -27), (10, -25), (21, -17), (3, -17), (-12, -16))
    )
    return group(
        candy(shapes.box(-34, 18, 68, 17, 8), TOFFEE, depth=3),
        candy(shapes.box(-37, 7, 74, 14, 7), COCOA, depth=3),
        candy("M-34 4H34L28 10L14 19L0 10H-30Z", YELLOW, outline=1.4, depth=1),
        candy(shapes.box(-35, -1, 70, 8, 4), RED, outline=1.6, depth=2),
        candy(
            "M-38 -7H38q3 11 -9 7q-7 7 -14 0q-7 7 -15 0q-7 7 -15 0q-7 7 -14 0q-12 4 -9 -7Z",
            GREEN,
            outline=1.6,
            depth=2,
        ),
        candy("M-36 -11C-36 -44 36 -44 36 -11Q36 -6 28 -6H-28Q-36 -6 -36 -11Z", TOFFEE, *seeds, depth=3),
        shine(-19, -24, 8, 3, -35, 0.8),
    )


DISHES = [strawberry_cake, chocolate, mint_cake, parfait, white_cake, hamburger]


def served(dish):
    plate = candy(
        shapes.oval(0, 33, 45, 10.5),
        STEEL._replace(base=WHITE),
        ellipse(0, 32, 34, 6.5, STEEL.base),
        outline=1.8,
        depth=2,
    )
    return plate + dish()


def sprites():
    for number, dish in enumerate(DISHES, 1):
        yield f"food_{number}", sprite(lifted(served(dish)))
