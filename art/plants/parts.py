"""Leaves, blossom and toppings that several plants share. Leaves spring from the origin and point up."""

import math
import random
from functools import partial

from kit import shapes
from kit.gloss import candy, lit, shine
from kit.palette import BLUE, COCOA, CREAM, GOLD, GREEN, MINT, PINK, RED, WHITE, YELLOW, Tone
from kit.svg import around, circle, clipped, group, line, mirrored, path, place, polar

YOUNG, FLOWERING, LADEN = STAGES = range(3)

FOREST = Tone("#7fdc6a", "#2fa844", "#1a7a3a", "#0d4a26")
JADE = Tone("#9df0c4", "#2fc48c", "#15906f", "#0b5446")
LIME = Tone("#eeffa8", "#a5e034", "#5fb022", "#33680f")
BARK = Tone("#e0a872", "#a9683a", "#7d452a", "#45220f")
PLUM = Tone("#c98fb8", "#8a4a7c", "#5f2c5c", "#35143a")
ROSE = Tone("#fff0f6", "#ffb5d4", "#f583b4", "#ad3a6e")
LILAC = Tone("#f6eaff", "#cfaaf7", "#a277e0", "#5d3a9c")
SKY = Tone("#effbff", "#98dafc", "#5cb0ee", "#2a65ab")
BUTTER = Tone("#fffde6", "#ffeb8f", "#f7c552", "#a8721c")
SUGAR = Tone(WHITE, "#fbfdff", "#c9dcf0", "#5578a3")

# The gloss of the board's sweets, for things a third of their size.
body = partial(candy, outline=1.5, depth=2.6)


def ball(x, y, radius, tone, *decoration):
    gleam = shine(x - radius * 0.38, y - radius * 0.48, radius * 0.32, radius * 0.18)
    return body(shapes.disc(x, y, radius), tone, *decoration, depth=radius / 6) + gleam


def bead(x, y, radius, tone):
    gleam = circle(x - radius * 0.3, y - radius * 0.35, radius * 0.28, WHITE, opacity=0.9)
    return circle(x, y, radius, lit(tone), stroke=tone.line, stroke_width=1.1) + gleam


def leaf(tone=GREEN, length=30, width=13):
    d = f"M0 0C{-width} {-length * 0.2} {-width} {-length * 0.7} 0 {-length}"
    d += f"C{width} {-length * 0.7} {width} {-length * 0.2} 0 0Z"
    ribs = "".join(f"M0 {-length * way}l{width * 0.4} {-length * 0.15}" for way in (0.25, 0.48))
    veins = mirrored(line(f"M0 0V{-length * 0.8}{ribs}", tone.dark, 1, opacity=0.55))
    return body(d, tone, veins, outline=1.3, depth=1.8)


def blade(x, y, width=7, tone=GREEN):
    """A long leaf that rises from the origin and arches over to x, y."""
    knee, height, side = x * 0.2, y * 0.8, math.copysign(width, x)
    d = f"M{-side / 3} 0Q{knee - side} {height - width} {x} {y}Q{knee + side} {height + width * 2} {side / 3} 0Z"
    rib = line(f"M0 0Q{knee} {height + width / 2} {x} {y}", tone.dark, 1, opacity=0.6)
    return body(d, tone, rib, outline=1.3, depth=1.6)


def grass(*tips, width=7, tone=GREEN):
    return group(*(place(blade(x, y, width, tone), x=x * 0.2, y=1) for x, y in tips))


def fan(thing, *turns, x=0, y=-2, scale=1):
    """A thing at each of the turns, to both sides."""
    return place(*(place(thing, turn=side * turn) for turn in turns for side in (-1, 1)), x=x, y=y, scale=scale)


def puff(rx, ry, lobes, x=0, y=0):
    """The outline of a cloud."""
    dice = random.Random(lobes)
    angles = [2 * math.pi * (i + 0.5 + dice.uniform(-0.16, 0.16)) / lobes for i in range(lobes)]
    points = [(x + rx * math.sin(angle), y - ry * math.cos(angle)) for angle in angles]
    arcs = (
        "A{0:.2f} {0:.2f} 0 0 1 {1:.2f} {2:.2f}".format(math.dist(start, end) * 0.6, *end)
        for start, end in zip(points, points[1:] + points[:1])
    )
    return "M{:.2f} {:.2f}".format(*points[0]) + "".join(arcs) + "Z"


def spread(count, rx, ry):
    """Yields x, y and a turn for places that fill an ellipse evenly, as seeds fill a sunflower."""
    for index in range(count):
        x, y = polar(math.sqrt((index + 0.5) / count), index * 137.5)
        yield x * rx, y * ry, index * 67


def crown(x, y, rx, ry, tone=GREEN, lobes=11):
    """A mass of leaves."""
    tufts = (
        line(f"M{x + dx - 4:.1f} {y + dy:.1f}q4 5 8 0", tone.light if dy < 0 else tone.dark, 1.6, opacity=0.7)
        for dx, dy, _ in spread(round(rx * ry / 90), rx * 0.9, ry * 0.85)
    )
    return body(puff(rx, ry, lobes, x, y), tone, *tufts, depth=4)


def blossom(tone=ROSE):
    petal = path("M0 0C-9 -5 -5 -11 0 -11C5 -11 9 -5 0 0Z", lit(tone), stroke=tone.line, stroke_width=1.1)
    return around(5, petal) + bead(0, 0, 3, GOLD)


def cherry(x, y, radius=6):
    return line(f"M{x} {y}q-1 {-radius * 1.7} {radius * 0.8} {-radius * 2}", FOREST.line, 1.6) + bead(x, y, radius, RED)


def cream(x, y, scale=1, tone=CREAM):
    """A piped swirl, 28 wide, that stands on x, y."""
    d = "M-10 1C-17 0 -15 -8 -10 -8C-12 -13 -7 -15 -4 -16Q1 -18 0 -23C6 -21 9 -17 7 -14Q12 -13 10 -8"
    d += "C15 -8 17 0 10 1Q0 3 -10 1Z"
    folds = line("M-10 -8Q-2 -3 10 -8M-5 -15Q0 -11 7 -14", tone.dark, 1.5)
    return place(body(d, tone, folds, outline=1.3, depth=1.8), x=x, y=y, scale=scale)


def bow(x, y, tone, scale=1):
    loop = body("M0 0C6 -12 18 -12 18 -2C18 8 7 7 0 0Z", tone, line("M3 0L10 -2", tone.dark, 2), depth=1.6)
    tail = body("M0 0L13 11L8 12L6 17Z", tone, outline=1.3, depth=1)
    return place(mirrored(tail, loop), bead(0, 0, 4.4, tone), x=x, y=y, scale=scale)


def sugar(rx, ry, count=22):
    grains = "".join(f"M{x:.1f} {y:.1f}h.1" for x, y, _ in spread(count, rx, ry))
    return line(grains, WHITE, 1.4, opacity=0.8)


def sprinkles(rx, ry, count):
    colours = (WHITE, YELLOW.base, BLUE.light, PINK.base, MINT.base)
    return group(
        *(
            place(line("M-1.6 0H1.6", colours[index % 5], 1.9), x=x, y=y, turn=turn)
            for index, (x, y, turn) in enumerate(spread(count, rx, ry))
        )
    )


def chips(rx, ry, count, size=1):
    chip = path(shapes.rounded([(-3, -2), (2, -3), (3.4, 2), (-2, 3)], 1.4), lit(COCOA._replace(base=COCOA.dark)))
    return group(*(place(chip, x=x, y=y, turn=turn, scale=size) for x, y, turn in spread(count, rx, ry)))


def icing(half_width, y, depths, tone):
    """A coat over everything above `y`, with a drip of each depth. The body that it decorates clips it."""
    d = f"M{-half_width} -200H{half_width}V{y}{shapes.drips(-half_width, y, 2 * half_width, depths)}Z"
    wet = place(line(d, tone.light, 1, opacity=0.7), x=-0.3, y=-1.7)
    return path(d, tone.base, stroke=tone.dark, stroke_width=1.2) + clipped(d, wet)
