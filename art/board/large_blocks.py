"""Blockers that cover two cells by two: the cake and the jewel tree."""

from board.cell import haloed, lifted, sprite, studs
from board.foods import strawberry
from kit import shapes
from kit.gloss import candy, sparkle
from kit.palette import BLUE, COCOA, CREAM, GOLD, MINT, PINK, PURPLE, RED, STEEL, TOFFEE, WHITE, YELLOW, Tone
from kit.svg import circle, group, line, linear, path, place, polar

# Each quarter's first clock angle, and where the cake's middle lies in its cell.
QUARTERS = {"a": (270, 50, 50), "b": (0, -50, 50), "c": (180, 50, -50), "d": (90, -50, -50)}
SOCKETS = [(-54, -10), (-21, -58), (32, -54), (51, -7)]
LEAVES = Tone("#9ff5d0", "#2fbf93", "#15806f", "#0a4a45")


def _slice(start):
    middle = start + 22.5
    icing = path(shapes.wedge(67, start - 5, start + 50), linear(PINK.light, PINK.base))
    cream = (
        candy(shapes.disc(*polar(73, middle + turn), 7), CREAM, outline=1, depth=2)
        for turn in (-15, -5, 5, 15)
    )
    body = candy(shapes.wedge(82, start, start + 45), COCOA, icing, outline=1.3, depth=2.5)
    x, y = polar(3.5, middle)
    return place(
        body,
        *cream,
        strawberry(*polar(47, middle), 1.05, middle),
        circle(*polar(22, middle), 3, WHITE),
        x=x,
        y=y,
    )


def cake(quarter, hits):
    """Two slices on a plate. A quarter is done with one hit left, so that look is the bare plate."""
    start, x, y = QUARTERS[quarter]
    tray = candy(shapes.box(-97, -97, 194, 194, 22), MINT)
    plate = candy(shapes.scalloped(24, 88), STEEL._replace(base=WHITE, dark=STEEL.base), outline=1.5, depth=2)
    well = circle(0, 0, 72, "none", stroke=STEEL.base, stroke_width=2.5)
    crumbs = studs(11, 55, 2.4, TOFFEE.base, turn=12) + studs(7, 33, 1.8, COCOA.light, turn=30)
    return place(tray, plate, well, crumbs, *(_slice(start + 45 * i) for i in range(hits - 1)), x=x, y=y)


def jewel_tree():
    bed = candy(shapes.box(-96, -96, 192, 191, 24), Tone("#fff4fb", "#f3d9ff", "#c5a0ee", "#5d3a96"))
    trunk = "M-30 76Q-10 62 -11 20H11Q10 62 30 76Z"
    boughs = ((-48, -8, 34), (48, -6, 34), (-24, -50, 33), (28, -48, 33), (0, -8, 36))
    sockets = (
        circle(x, y, 15, linear(LEAVES.line, LEAVES.dark), stroke=GOLD.base, stroke_width=3.5)
        for x, y in SOCKETS
    )
    return group(
        bed,
        candy(shapes.oval(0, 75, 62, 12), LEAVES, depth=3),
        lifted(
            candy(trunk, GOLD, line("M-3 34Q-2 56 -10 70M5 44Q6 58 11 68", GOLD.dark, 2)),
            *(candy(shapes.scalloped(9, radius, x, y), LEAVES) for x, y, radius in boughs),
        ),
        *sockets,
        *(
            sparkle(x, y, size, GOLD.light)
            for x, y, size in ((0, -12, 13), (-14, 10, 6), (15, 6, 7), (5, -68, 6))
        ),
        *(sparkle(x, y, 9) for x, y in ((-66, 52), (68, 48), (-76, -72), (77, -74))),
    )


def jewel(tone):
    outline = shapes.rounded([(-24, -33), (24, -33), (43, -9), (0, 42), (-43, -9)], 4)
    facets = (
        path("M-24 -33L-15 -9H-43ZM0 -33L15 -9H-15Z", WHITE, opacity=0.5),
        path("M15 -9H43L0 42ZM24 -33L43 -9H15Z", tone.line, opacity=0.3),
        path("M-15 -9H15L0 42Z", tone.light, opacity=0.55),
    )
    return haloed(candy(outline, tone, *facets, depth=2)) + sparkle(-24, -26, 15)


def sprites():
    for quarter in QUARTERS:
        for hits in (1, 2, 3):
            yield f"cake_{quarter}_{hits}", sprite(cake(quarter, hits))
    yield "jewel_tree", sprite(jewel_tree(), width=200, height=200)
    for number, tone in enumerate((RED, YELLOW, BLUE, PURPLE), 1):
        yield f"jewel_{number}", sprite(jewel(tone))
