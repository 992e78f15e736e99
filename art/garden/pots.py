"""Pots, and what shows in and round them."""

from kit.sweets import (BISCUIT, GOLD, GREEN, HEART, PINK, WHITE, at, box, centred, dark, fade, fill, gleam, glow,
                        ground_shadow, halo, inside, light, line, oval, rays, solid, tube)
from kit.treasure import leaf

SOIL, CLAY, CHINA = "#6e3f26", "#e2794a", "#5cc4f0"


def bowl(*on_soil):
    """A fluted china dish, 170 x 109. The middle of its soil is 23 above the centre."""
    body = "M-76 -20H76C76 16 56 40 34 42H-34C-56 40 -76 16 -76 -20Z"
    flutes = line("".join(f"M{x} -10Q{x * 0.95} 22 {x * 0.55} 44" for x in range(-60, 61, 24)), light(CHINA, 0.45), 5)
    crumbs = line("M-46 -22h.1M-30 -14h.1M34 -15h.1M50 -24h.1M-22 -30h.1M26 -31h.1M6 -12h.1", light(SOIL, 0.3), 4)
    bed = oval(0, -22, 67, 15)
    return (solid(box(-42, 38, 84, 12, 6), GOLD, depth=3, edge=1.6) + solid(body, CHINA, flutes, depth=8)
            + solid(oval(0, -21, 80, 24), WHITE, depth=4, ink="#5a8fc0")
            + fill(bed, dark(SOIL, 0.3)) + inside(bed, fill(oval(0, -17, 64, 17), fade(light(SOIL, 0.12), SOIL)), crumbs)
            + at(0, 22, solid(HEART, PINK, depth=4, edge=3, ink=WHITE), scale=0.42) + gleam(-54, 13, 8, 52)
            + "".join(on_soil))


def clay_pot():
    return (solid("M-30 -14H30L22 25H-22Z", CLAY) + solid(box(-37, -24, 74, 18, 6), light(CLAY, 0.12), depth=3)
            + fill(oval(0, -21, 30, 3.5), SOIL))


def sprout():
    return at(0, 28, tube("M0 0Q3 -14 0 -26", GREEN, 5, 1.6), at(0, -24, leaf(), turn=-58, scale=0.85),
              at(0, -24, leaf(light(GREEN, 0.15)), turn=46))


def aura():
    return rays(96, 12, halo((GOLD, 1), (GOLD, 0.6), (GOLD, 0))) + glow(0, 0, 84, "#fff6b8", 1)


def sprites():
    furrow = fill(oval(0, -21, 24, 7), dark(SOIL, 0.45)) + line("M-24 -19Q0 -8 24 -19", BISCUIT, 2, 0.35)
    shadow = ground_shadow(0, 48, 66, 7)
    yield "plate", centred(170, 109, bowl())
    yield "terra_cotta_pot", centred(80, 55, clay_pot())
    yield "sow in pot", centred(170, 112, shadow, bowl(furrow))
    yield "empty", centred(170, 112, shadow)
    yield "sprout", centred(72, 64, sprout())
    yield "aura", centred(140, 140, aura(), zoom=0.72)
    yield "raindrop", centred(6, 36, fill("M0 -17L2.4 14A2.4 2.4 0 0 1 -2.4 14Z", fade(("#38a4f8", 0), "#38a4f8")))
