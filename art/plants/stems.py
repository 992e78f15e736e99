"""Trunks, stalks and canes. A plant's foot is the origin, so it grows towards negative y."""

import math
from itertools import cycle

from kit.gloss import piping
from kit.palette import GREEN, WHITE
from kit.shapes import polyline
from kit.svg import group, line, path, place


def spline(points, step=2):
    """Points about `step` apart along a smooth line through `points`."""
    padded = [complex(*point) for point in (points[0], *points, points[-1])]
    spine = [padded[0]]
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (i / 200 for i in range(201)):
            point = b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
            if abs(point - spine[-1]) >= step:
                spine.append(point)
    return [(point.real, point.imag) for point in spine]


def headings(spine):
    """Yields x, y and the clock angle in which the line runs there."""
    for (x, y), before, after in zip(spine, spine[:1] + spine, spine[1:] + spine[-1:]):
        yield x, y, math.degrees(math.atan2(after[0] - before[0], before[1] - after[1]))


def _side(spine, reach):
    """The line that keeps `reach(share of the way)` to the right of the spine."""
    for index, (x, y, turn) in enumerate(headings(spine)):
        distance = reach(index / (len(spine) - 1))
        yield x + distance * math.cos(math.radians(turn)), y + distance * math.sin(math.radians(turn))


def _limb(limb, share):
    foot, tip, *points = limb
    spine = spline(points)

    def reach(way):
        return share * (tip + (foot - tip) * (1 - way) ** 1.8) / 2

    left, right = list(_side(spine, lambda way: -reach(way))), list(_side(spine, reach))
    cap = "A1 1 0 0 1 {:.2f} {:.2f}".format(*right[-1])
    heel = "Q{:.2f} {:.2f} {:.2f} {:.2f}Z".format(spine[0][0], spine[0][1] + 4, *left[0])
    return polyline(left) + cap + polyline(right[::-1]).replace("M", "L") + heel


def wood(tone, *limbs):
    """Tapering limbs that merge where they meet. A limb is (first width, last width, point, point, ...)."""

    def coat(colour, share, **attributes):
        return group(*(path(_limb(limb, share), colour) for limb in limbs), **attributes)

    return group(
        coat(tone.dark, 1, stroke=tone.line, stroke_width=3),
        coat(tone.dark, 1),
        place(coat(tone.base, 0.7), x=-0.7, y=-0.6),
        place(coat(tone.light, 0.2, opacity=0.75), x=-1.3, y=-1.1),
    )


def stalk(d, tone=GREEN, width=3.6):
    return piping(d, tone, width, 1.3)


def cane(points, tone, width, stripe=WHITE):
    """A glossy rod with a stripe wound round it."""
    spine = spline(points, width / 6)
    left, right = list(_side(spine, lambda _: -width / 2)), list(_side(spine, lambda _: width / 2))
    bands = (polyline(left[i : i + 5] + right[i + 8 : i + 3 : -1]) for i in range(1, len(spine) - 8, 9))
    d = polyline(spine)
    return group(
        line(d, tone.line, width + 3),
        line(d, tone.base, width),
        path("".join(bands), stripe),
        place(line(d, tone.dark, width * 0.3, opacity=0.4), x=width * 0.33, y=width * 0.1),
        place(line(d, WHITE, width * 0.18, opacity=0.7), x=-width * 0.2, y=-width * 0.12),
    )


def scatter(spots, *things):
    """Puts the things, in turn, on spots of (x, y, scale) or (x, y, scale, turn)."""
    return group(
        *(place(thing, **dict(zip(("x", "y", "scale", "turn"), spot))) for spot, thing in zip(spots, cycle(things)))
    )


def bouquet(spots, *heads, tone=GREEN, width=4, bend=0.8):
    """Like `scatter`, with a stalk from the foot to each head, which leans as its stalk does."""
    stalks, leaning = [], []
    for x, y, scale in spots:
        knee = x * (1 - bend)
        stalks.append(stalk(f"M{x * 0.14:.1f} 0Q{knee:.1f} {y * 0.55:.1f} {x} {y}", tone, width))
        leaning.append((x, y, scale, 0.6 * math.degrees(math.atan2(x - knee, -0.45 * y))))
    return group(*stalks, scatter(leaning, *heads))
