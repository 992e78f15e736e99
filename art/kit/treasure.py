"""Coins, stars, boxes and other prizes, each drawn round the origin."""

from kit.sweets import (COCOA, DROP, GOLD, GREEN, LEAF, WHITE, at, box, dark, fade, fill, gleam, glow, light, line,
                        mirrored, oval, polar, puffs, solid, sparkle, star)


def gold_star(colour=GOLD):
    """About 100 across."""
    facets = "".join(at(0, 0, fill("M0 0V-56L18 -25Z", dark(colour, 0.2), 0.3), turn=72 * i) for i in range(5))
    return at(0, 4, solid(star(54), colour, facets, depth=7, edge=3),
              at(0, -1, fill(star(31), light(colour, 0.6), 0.55)), gleam(-7, -27, 9, -62), gleam(-29, -11, 5, -10))


def coin():
    """Face on, about 60 across."""
    return (solid(oval(0, 2, 28), "#f5a012", depth=2) + solid(oval(0, -1, 27.5, 27), GOLD, depth=3, edge=0)
            + fill(oval(0, -1, 20), fade("#e88f0c", "#ffc72e"))
            + at(0, 0, solid(star(17), "#ffe566", depth=2, edge=1, ink="#d27c08"))
            + line("M-22 -9A23 23 0 0 1 -8 -23", WHITE, 3, 0.85))


def coin_stack(count):
    """Flat coins, 44 across, standing on the origin."""
    side = "M-21 -7H21V0A21 9 0 0 1 -21 0Z"
    one = (line(side + oval(0, -7, 21, 9), "#a85a08", 3) + fill(side, "#f39c12")
           + line("M-14 1v4M-5 3v4M5 3v4M14 1v4", "#cf7a0a", 1.4) + fill(oval(0, -7, 21, 9), fade("#fff09a", GOLD))
           + fill(oval(0, -7, 14, 5.4), "#f5ae1b"))
    return "".join(at((0, 1.5, -1)[i % 3], -8 * i, one) for i in range(count))


def coin_heap():
    """The mound that spills from a bag or a chest, 90 across."""
    spots = ((0, -20, 10), (-19, -12, -25), (20, -12, 30), (-33, 0, -10), (33, 1, 15), (-11, -1, 20), (11, 1, -15))
    return "".join(at(x, y, coin(), scale=0.47, turn=turn) for x, y, turn in spots)


def water_drop():
    return solid(DROP, "#3cb8ff", depth=6) + gleam(-9, 2, 7, -65) + line("M13 11Q11 20 3 22", WHITE, 2.5, 0.5)


def bow(colour):
    loop = solid("M0 0C-10 -4 -40 4 -36 -16C-32 -34 -8 -22 0 0Z", colour, depth=4)
    return mirrored(loop, fill("M-6 -4Q-26 -4 -25 -13Q-18 -18 -6 -4Z", dark(colour, 0.3))) + solid(
        box(-8, -11, 16, 15, 6), colour, depth=3)


def gift(colour, ribbon, is_open=False):
    """About 110 across; the open one reaches 75 above the origin."""
    dots = fill(puffs((-27, 12, 4), (-21, 33, 4), (27, 14, 4), (22, 35, 4)), WHITE, 0.55)
    body = solid(box(-41, -12, 82, 62, 9), colour, dots, fill(box(-10, -12, 20, 64), ribbon),
                 fill(box(-41, -12, 82, 13), dark(colour), 0.35))
    lid = (
        solid(box(-48, -12, 96, 24, 8), light(colour, 0.12), fill(box(-12, -12, 24, 24), light(ribbon, 0.2)), depth=4)
        + line("M-40 -6H-22", WHITE, 3, 0.7) + at(0, -14, bow(ribbon)))
    if not is_open:
        return body + at(0, -16, lid)
    return (glow(0, -18, 60, "#fff2a0", 1) + at(0, -12, coin_heap(), scale=0.85) + body
            + at(20, -50, lid, turn=24, scale=0.72) + sparkle(-40, -42, 10) + sparkle(-20, -62, 6, "#fff2a0"))


def chest(colour, is_open=False):
    """About 110 across."""
    def banded(outline, tone):
        straps = mirrored(fill(box(27, -70, 12, 130), GOLD), line("M27 -70V60M39 -70V60", "#b8690c", 1.4))
        return solid(outline, tone, line("M-50 -26H50M-50 22H50", dark(tone, 0.3), 1.6), straps)

    base = banded(box(-47, 0, 94, 44, 8), colour) + solid(box(-51, -4, 102, 12, 5), GOLD, depth=3)
    clasp = solid(box(-11, -6, 22, 27, 8), GOLD, depth=3) + fill(oval(0, 5, 3.6) + box(-1.8, 5, 3.6, 10, 1), COCOA)
    if is_open:
        return (banded(box(-46, -58, 92, 56, 18), colour) + fill(box(-37, -49, 74, 48, 12), dark(colour, 0.55))
                + glow(0, -16, 58, "#fff2a0", 1) + at(0, -7, coin_heap()) + base + at(0, 3, clasp, scale=0.8)
                + sparkle(-36, -34, 10) + sparkle(32, -44, 8))
    lid = banded("M-49 0V-14Q-49 -42 -22 -42H22Q49 -42 49 -14V0Z", colour)
    return lid + line("M-20 -34H6", WHITE, 4, 0.6) + base + clasp


def flower(colour, heart=GOLD, petals=5):
    """About 44 across."""
    ring = puffs(*((*polar(12, 360 * i / petals), 9) for i in range(petals))) + oval(0, 0, 8)
    return solid(ring, colour, depth=3, edge=1.5) + solid(oval(0, 0, 6.5), heart, depth=2, edge=1.2)


def leaf(colour=GREEN):
    return solid(LEAF, colour, depth=3, edge=1.6) + line("M0 -4V-25", dark(colour, 0.25), 1.6)
