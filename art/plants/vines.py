"""Plants whose fruit hangs from arching stems and runners."""

import math

from kit import shapes
from kit.gloss import shine
from kit.palette import CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW
from kit.svg import ellipse, group, line, mirrored, path, place, polar
from plants.bakery import donut
from plants.parts import FOREST, JADE, LADEN, LIME, SUGAR, ball, blossom, body, fan, leaf, spread, sugar
from plants.stems import scatter, stalk, wood


def _cherries():
    sticks = stalk("M0 0Q-11 8 -14 24M0 0Q10 10 14 28", CREAM, 2.8)
    band = line("M-15 0Q0 7 15 0", RED.light, 2, opacity=0.55)
    pop = ball(0, 0, 13.5, RED, band)
    return sticks + scatter([(-14, 31, 1), (14, 36, 1)], pop) + fan(leaf(GREEN, 20, 10), 62, y=0)


def cherry_pop(stage):
    limbs = (
        [(9, 4, (0, 0), (-2, -8), (-16, -32), (-27, -64), (-16, -90), (14, -92))],
        [(11, 4, (0, 0), (-3, -50), (0, -98), (12, -120), (33, -120)), (6, 4, (-3, -50), (-14, -86), (-35, -98))],
        [(15, 5, (0, 0), (-3, -50), (2, -110), (0, -150)), (7, 4, (-1, -80), (-22, -116), (-48, -124)),
         (7, 4, (0, -88), (24, -122), (48, -128)), (6, 4, (-2, -34), (-18, -60), (-42, -68)),
         (6, 4, (-2, -38), (18, -64), (42, -72))],
    )[stage]
    pairs = [(*limb[-1], (1.22, 1.1, 0.98)[stage]) for limb in limbs]
    flowers = ([], [(-4, -112, 1), (-12, -84, 0.8), (8, -52, 0.9)],
               [(-24, -136, 1), (25, -142, 0.9), (0, -84, 1.1), (-2, -46, 0.85)])[stage]
    leaves = fan(leaf(GREEN, 30 + 2 * stage, 13), 64)
    return wood(FOREST, *limbs) + leaves + scatter(pairs, _cherries()) + scatter(flowers, blossom())


def _heart(tone):
    """It hangs from the origin."""
    d = "M0 14C5 3 17 6 16 17C15 25 6 31 0 35C-6 31 -15 25 -16 17C-17 6 -5 3 0 14Z"
    core = place(path(d, tone.light, opacity=0.55), y=10, scale=0.52)
    return stalk("M0 0V13", JADE, 1.6) + body(d, tone, core) + shine(-8.5, 13, 4, 2.2)


def gummy_hearts(stage):
    arch = (
        [(0, 0), (-22, -36), (-30, -74), (-6, -101), (22, -100), (40, -86)],
        [(0, 0), (-32, -44), (-44, -94), (-22, -128), (14, -130), (38, -114), (54, -88)],
        [(0, 0), (3, -60), (8, -112), (22, -150), (46, -154), (64, -124)],
    )[stage]
    hearts = (
        [(-1, -102, 1.35), (38, -88, 0.9)],
        [(-18, -129, 1.3), (23, -126, 1.05), (50, -96, 0.85), (6, -76, 1.1)],
        [(37, -155, 1), (62, -128, 0.9), (44, -80, 1.3)],
    )[stage]
    shoots = (
        [],
        [(5, 2.6, (-32, -44), (-26, -68), (-12, -78), (6, -76))],
        [(5, 2.6, (1, -20), (14, -62), (28, -80), (44, -80))],
    )[stage]
    leaves = [(x, y, 0.62, -50 if x < 0 else 55) for x, y in arch[1:3]]
    stem = scatter(leaves, leaf(JADE)) + wood(JADE, (7, 2.6, *arch), *shoots)
    spray = stem + scatter(hearts, *map(_heart, (PINK, RED, PURPLE, ORANGE)))
    if stage == LADEN:
        twins = [(-x, y, scale) for x, y, scale in hearts] + [(0, -140, 1.25)]
        spray = place(stem, flip=True) + spray + scatter(twins, *map(_heart, (PINK, ORANGE, PINK, RED)))
    return spray + fan(leaf(JADE, 34, 16), 32, 70, y=-4)


def _melon_slice(half_angle):
    """It lies round the origin, rind down."""

    def layer(radius):
        return shapes.wedge(radius, 180 - half_angle, 180 + half_angle)

    turns = range(200 - half_angle, 170 + half_angle, 28)
    pips = (place(ellipse(0, -14, 1.4, 2.5, INK), turn=turn) for turn in turns)
    flesh = path(layer(24), "#f4ffd6") + path(layer(21), "#ff4f6d")
    gleam = line("M-3 4L{:.1f} {:.1f}".format(*polar(16, 165 + half_angle)), WHITE, 2, opacity=0.6)
    return place(body(layer(29), FOREST, flesh, *pips, place(sugar(26, 14, 30), y=13), gleam, depth=1.4), y=-14)


def sour_watermelon(stage):
    vine = [(0, 0), (-10, -24), (9, -52), (-9, -82), (9, -110), (-2, -136)][: 4 + stage]
    slices = (
        [(-4, -81, 1.3, -14), (29, -44, 1, 24)],
        [(10, -110, 1.25, 14), (-36, -74, 1.2, -28), (35, -54, 0.95, 26)],
        [(0, -140, 1.3, -8), (46, -106, 1.2, 26), (-41, -96, 1.1, -30), (-46, -48, 1.05, -34), (44, -62, 1.02, 18)],
    )[stage]
    shoots = (
        (4, 3, min(vine, key=lambda bend: math.dist(bend, (x, y + 30))), (x * 0.7, y + 18), (x, y))
        for x, y, _, _ in slices[1:]
    )
    curl = stalk("M0 0C10 -2 22 -6 22 -16C22 -25 9 -25 9 -17C9 -12 16 -12 16 -16", LIME, 1.8)
    curls = [(-8, -26, 1.2, -100), (0, -88, 0.9, -80), (10, -132, 1.3, 30)][: stage + 1]
    leaves = scatter([(x, y, 0.8, 60 if x > 0 else -50) for x, y in vine[1:-1]], leaf(LIME, 26, 16))
    stripes = mirrored(line("M0 -22V22M6 -22Q18 0 6 22M14 -20Q30 0 14 20", FOREST.dark, 4))
    melons = ([], [(-22, -10, 0.6, 70)], [(24, -18, 1, 70), (-22, -10, 0.6, 100)])[stage]
    return group(
        scatter(curls, curl), leaves, wood(GREEN, (8, 4, *vine), *shoots), fan(leaf(GREEN, 28, 16), 62, y=-3),
        *(place(ball(0, 0, 20, LIME, place(stripes, turn=turn)), x=x, y=y, scale=size) for x, y, size, turn in melons),
        scatter(slices, _melon_slice(90), _melon_slice(42)),
    )


def _strawberry():
    seeds = (ellipse(x, y + 10, 0.7, 1.1, YELLOW.light) for x, y, _ in spread(11, 8, 8))
    berry = body("M0 0C13 -3 13 12 0 22C-13 12 -13 -3 0 0Z", RED, *seeds, depth=1.8)
    return berry + fan(leaf(GREEN, 9, 4), 80, 140, y=0)


def strawberry_donut(stage):
    trefoil = fan(leaf(FOREST, 26, 15), 62, y=0) + leaf(GREEN, 30, 16)
    mound = (
        [(26, 0), (20, 35)],
        [(62, 0), (44, 32), (22, 40)],
        [(88, 14), (66, 36), (38, 48), (40, 0), (20, 30)],
    )[stage]
    leaves = mirrored(scatter([(*polar(reach, turn), 1, turn) for reach, turn in mound], trefoil))
    rings = (
        [(0, -78, 1.2, 0)],
        [(-22, -106, 1.12, -10), (32, -74, 1, 40)],
        [(0, -133, 1.22, 0), (-48, -94, 1.06, 50), (48, -96, 1.06, 100), (0, -58, 1, 160)],
    )[stage]
    flowers = ([(-28, -36, 1), (20, -30, 0.8)], [(26, -116, 1.1), (-36, -58, 1.2), (4, -38, 1)],
               [(-43, -136, 1.1), (44, -138, 1), (0, -94, 1), (-40, -50, 1.1), (42, -52, 1.1)])[stage]
    berries = ([(38, -42, 0.9, -14)], [(-50, -42, 1, 14), (46, -38, 1, -12)],
               [(-62, -52, 1.15, 12), (62, -54, 1.15, -12), (-20, -30, 1, 8), (22, -29, 1, -8)])[stage]
    tips = [(x, y + 18) for x, y, *_ in rings] + [(x, y) for x, y, *_ in flowers + berries]
    stems = wood(GREEN, *((5, 3, (x * 0.1, 0), (x * 0.4, y * 0.55), (x, y)) for x, y in tips))
    return group(
        stems, leaves, fan(leaf(GREEN, 26, 14), 66), scatter(rings, donut(PINK)), scatter(berries, _strawberry()),
        scatter(flowers, blossom(SUGAR)),
    )
