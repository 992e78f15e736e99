"""Blockers that lie over a piece. They keep to the cell's rim, so that the piece's colour stays clear."""

from board.cell import centred, lifted, outlined, sprite
from kit import shapes
from kit.gloss import candy, sparkle
from kit.palette import GOLD, ICE, MINT, PINK, TOFFEE, WHITE
from kit.svg import around, circle, clipped, group, line, linear, path, place, polar, radial

STRENGTHS = (1, 2, 3)


def _cane(d, width):
    stripes = line(d, PINK.dark, width, stroke_dasharray="6 6", stroke_linecap="butt")
    return (
        outlined(d, WHITE, PINK.line, width, 1.5)
        + stripes
        + place(line(d, WHITE, 1.2, opacity=0.7), x=-1, y=-1)
    )


def lollipop(x, y, scale=1, tone=PINK):
    swirl = line(shapes.polyline(polar(degrees / 75, degrees) for degrees in range(0, 760, 15)), WHITE, 2.2)
    return place(candy(shapes.disc(0, 0, 10), tone, swirl, outline=1.7, depth=1.5), x=x, y=y, scale=scale)


def lolly_cage(hits):
    """One lollipop bar for each hit."""
    bars = centred(hits, 33 if hits == 2 else 25)
    return lifted(
        *(_cane(f"M{x} -38V44", 4) for x in bars),
        _cane(shapes.box(-44, -44, 88, 88, 13), 6),
        *(lollipop(x, -37.5) for x in bars),
    )


def _snowflake(x, y):
    arms = around(6, line("M0 0V-7M-2 -6L0 -4L2 -6", WHITE, 1.6))
    return place(circle(0, 0, 10, "#3f97e0", stroke=WHITE, stroke_width=1.8), arms, x=x, y=y)


def ice_cage(hits):
    """The frost thickens and the cracks close with each hit that is left; a snowflake counts each."""
    block, wall = shapes.box(-48, -48, 96, 96, 11), 2 + 3.6 * hits
    window = shapes.polygon(4, (48 - wall) * 1.414, 6 + 7 * hits, turn=45)
    cracks = (
        "M48 -20L30 -12L24 0L12 4M30 -12L27 -27M-48 14L-32 10L-25 19M-32 10L-27 -2",
        "M48 -20L33 -13L28 -2",
        "",
    )
    icicles = "".join(
        f"M{x - 5} {wall - 49}l5 {4 + 3 * hits + i % 2 * 5}l5 {-4 - 3 * hits - i % 2 * 5}Z"
        for i, x in enumerate(centred(hits + 2, 15))
    )
    return group(
        path(block, radial((0.3, ICE.base, 0.1), (1, ICE.base, 0.5), radius=0.65)),
        clipped(
            block,
            line("M-60 22L22 -60", WHITE, 11, opacity=0.3),
            line("M-60 38L38 -60", WHITE, 4, opacity=0.3),
        ),
        path(
            block + window, linear(WHITE, ICE.base, ICE.dark, end=(0.6, 1)), fill_rule="evenodd", opacity=0.92
        ),
        line(window, WHITE, 1.4),
        path(icicles, WHITE, opacity=0.9),
        line(cracks[hits - 1], WHITE, 1.8),
        line(block, ICE.line, 2),
        sparkle(-35, -35, 10),
        *(_snowflake(x, 37) for x in centred(hits, 23)),
    )


def _padlock(x, y):
    keyhole = circle(0, -1, 2.4, GOLD.line) + line("M0 0V4", GOLD.line, 2)
    shackle = outlined("M-5 -6V-9A5 5 0 0 1 5 -9V-6", WHITE, GOLD.line, 2.6, 1.4)
    return place(
        shackle, candy(shapes.box(-9.5, -7, 19, 15, 4), GOLD, outline=1.6, depth=2), keyhole, x=x, y=y
    )


def bottle(hits):
    """A corked jar with a padlock for each key that it needs."""
    jar = "M-27 -40V-36C-42 -34 -46 -26 -46 -14V32Q-46 46 -32 46H32Q46 46 46 32V-14C46 -26 42 -34 27 -36V-40Z"
    return group(
        path(jar, radial((0.5, MINT.light, 0.08), (1, MINT.base, 0.6), radius=0.62)),
        outlined(jar, MINT.light, MINT.line, 2.6, 1.4),
        line("M-38 12V-14Q-38 -25 -28 -28M-38 20v3", WHITE, 4, opacity=0.9),
        candy(shapes.box(-24, -48, 48, 11, 4), TOFFEE, outline=1.6, depth=2),
        candy(shapes.box(-31, -40, 62, 6, 3), MINT, outline=1.6, depth=1.5),
        outlined("M-45 33Q0 41 45 33", GOLD.base, GOLD.line, 3.4, 1.3),
        *(_padlock(x, 38) for x in centred(hits, 25)),
    )


def sprites():
    for name, cage in (("lolly_cage", lolly_cage), ("ice_cage", ice_cage), ("bottle", bottle)):
        for hits in STRENGTHS:
            yield f"{name}_{hits}", sprite(cage(hits))
