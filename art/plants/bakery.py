"""Trees that bear cakes and biscuits."""

from kit import shapes
from kit.gloss import face, lit, shine
from kit.palette import BLUE, COCOA, CREAM, GOLD, GREEN, MINT, ORANGE, PINK, PURPLE, RED, TOFFEE, YELLOW, Tone
from kit.svg import circle, ellipse, group, line, mirrored, path, place, radial
from plants.parts import (BARK, BUTTER, FOREST, JADE, LADEN, LILAC, LIME, PLUM, ROSE, SKY, SUGAR, ball, bead,
                          body, bow, chips, cream, crown, fan, icing, leaf, puff, sprinkles)
from plants.stems import scatter, stalk, wood

DOUGH = Tone("#ffe9b8", "#f2bd6e", "#d18c3e", "#7d451a")


def donut(glaze, radius=24):
    def hole(size):
        return f"M{-size} 0a{size} {size} 0 1 0 {2 * size} 0a{size} {size} 0 1 0 {-2 * size} 0Z"

    coat = puff(radius * 0.8, radius * 0.76, 10, y=-radius * 0.06) + hole(radius * 0.38)
    glazing = path(coat, lit(glaze), stroke=glaze.dark, stroke_width=1)
    topping = place(sprinkles(radius * 0.62, radius * 0.6, round(radius * 0.8)), scale=1.25, y=-1)
    ring = body(shapes.disc(0, 0, radius) + hole(radius * 0.3), DOUGH, glazing, topping, depth=radius / 12)
    return ring + shine(-radius * 0.42, -radius * 0.5, radius * 0.24, radius * 0.1, -40)


def donut_tree(stage):
    radius, height = ((31, 74), (37, 97), (44, 118))[stage]
    hanging = ([], [(-46, -30, 0.66), (46, -34, 0.66)], [(-56, -42, 0.8), (56, -46, 0.8)])[stage]
    fallen = [(26, -15, 0.68), (-25, -12, 0.56)] if stage == LADEN else []
    limbs = [(16 + 4 * stage, 9 + 2 * stage, (0, 0), (0, -10), (2, -30), (0, radius - height - 6))]
    limbs += [(8, 3, (0, y), (x * 0.4, y - 18), (x * 0.85, y - 26), (x, y - 12)) for x, y, _ in hanging]
    wreath = place(leaf(GREEN, 22 + 4 * stage, 13), y=5 - radius)
    top = fan(wreath, 116, 88, 60, y=-height) + place(donut(COCOA, radius), y=-height)
    return wood(BARK, *limbs) + top + scatter(hanging + fallen, *map(donut, (BLUE, YELLOW, PURPLE, MINT)))


def _macaron(tone):
    shell = body("M-17 -3C-18 -16 18 -16 17 -3Z", tone, depth=1.8)
    frill = body(shapes.box(-18, -5.5, 36, 3.6, 1.8), tone, outline=1, depth=0.8)
    filling = body(shapes.box(-16, -3, 32, 6, 3), CREAM, outline=1, depth=1)
    return filling + place(shell, frill, turn=180) + shell + frill + shine(-7, -9.5, 5, 1.5, -12)


def macaron_tree(stage):
    balls = (
        [(0, -72, 32)],
        [(0, -60, 34), (0, -104, 17)],
        [(-52, -66, 21), (52, -66, 21), (0, -104, 35)],
    )[stage]
    macarons = (
        [(0, -88, 1, 0), (-17, -63, 0.9, -22), (18, -62, 0.9, 22)],
        [(0, -120, 1.2, 0), (0, -76, 0.95, 0), (-19, -53, 0.92, -22), (19, -52, 0.92, 22)],
        [(0, -147, 1.2, 0), (-19, -118, 0.9, -22), (19, -117, 0.9, 22), (0, -88, 1.1, 0), (-52, -88, 1.05, -6),
         (52, -88, 1.05, 6), (-52, -61, 0.8, 0), (52, -61, 0.8, 0)],
    )[stage]
    arms = mirrored(stalk("M0 -22C20 -44 26 -16 42 -26Q52 -32 52 -46", BARK, 5)) if stage == LADEN else ""
    hedges = (crown(x, y, radius, radius, FOREST, radius * 2 // 3) for x, y, radius in balls)
    return group(
        arms, wood(BARK, (11, 6, (0, 0), (0, -80))), *hedges, bow(0, (-26, -17, -52)[stage], PINK, 0.85),
        scatter(macarons, *map(_macaron, (PINK, BUTTER, LILAC, SKY, ROSE))),
    )


def _cheesecake_slice():
    side = "M-24 -17L22 -21V-2Q22 1 19 1L-22 4Q-24 4 -24 2Z"
    layers = line("M-26 3L24 -1", TOFFEE.dark, 8) + icing(26, -17, (4, 7, 2, 5), RED)
    top = body("M-24 -17L8 -32Q20 -29 22 -21Z", RED, depth=1.2) + shine(-4, -23, 7, 1.3, -20)
    return body(side, BUTTER, layers, depth=1.6) + top + cream(9, -24, 0.48) + bead(9, -35, 3.6, PURPLE)


def _cheesecake():
    side = "M-42 -26V-2C-42 11 42 11 42 -2V-26Z"
    layers = line("M-44 -3C-40 9 40 9 44 -3", TOFFEE.dark, 9) + icing(44, -17, (2, 8, 6, 11, 5, 8, 2), RED)
    top = body(shapes.oval(0, -26, 42, 10), RED, depth=1.4) + shine(-14, -23, 10, 1.6, 4)
    swirls = scatter([(-30, -26, 1), (30, -26, 1), (0, -27, 1.35)], cream(0, 0, 0.55) + bead(0, -13, 3.6, PURPLE))
    return body(side, BUTTER, layers) + top + swirls


def cheesecake_tree(stage):
    slices = (
        [(0, -56, 1.35)],
        [(0, -90, 1.15), (-38, -48, 0.9), (39, -54, 0.9)],
        [(-48, -54, 1.02), (48, -60, 1.02)],
    )[stage]
    perches = slices + [(0, -108, 1.9)] * (stage == LADEN)
    limbs = [(15 + 3 * stage, 7, (0, 0), (0, -8), (-3, y / 2), (0, y)) for x, y, _ in perches if not x]
    limbs += [(7, 5, (0, y * 0.3), (x * 0.7, y * 0.66), (x, y + 4)) for x, y, _ in perches if x]
    doilies = scatter(perches, fan(leaf(LIME, 28, 10), 118, 88, y=4))
    cake = place(_cheesecake(), y=-108, scale=1.12) if stage == LADEN else ""
    return wood(BARK, *limbs) + doilies + cake + scatter(slices, _cheesecake_slice())


def _truffle(drizzle):
    zigzag = line("M-16 -22L-3 -36L-9 -17L7 -35L1 -15L15 -29", drizzle.base, 1.8)
    frill = "".join("a3.3 3.3 0 0 1 6 0" for _ in range(6))
    pleats = line("".join(f"M{x} -15L{x * 0.6} 0" for x in range(-12, 13, 6)), GOLD.dark, 1.3)
    return ball(0, -21, 15, COCOA, zigzag) + body(f"M-18 -14{frill}L11 0H-11Z", GOLD, pleats, depth=1.6)


def choco_truffle(stage):
    """A candelabrum."""
    top, arms = ((56, [(37, 50, 0.72)]), (88, [(43, 62, 1.1)]), (114, [(38, 100, 1), (57, 56, 1.02)]))[stage]
    branches = (stalk(f"M0 {26 - y}C{x * 0.3} {34 - y} {x} {34 - y} {x} {-y}", PLUM, 4.6) for x, y, _ in arms)
    cups = [(0, -top, 1.32)] + [(side * x, -y, scale) for x, y, scale in arms for side in (-1, 1)]
    sepals = scatter(cups, fan(leaf(JADE, 17, 7), 105, y=2))
    knops = (bead(0, 27 - y, 5.5, GOLD) for _, y, _ in arms)
    return group(
        mirrored(*branches), wood(PLUM, (14, 6, (0, 0), (0, -top))), *knops, sepals,
        scatter(cups, *map(_truffle, (CREAM, PINK, PINK, GOLD, GOLD))),
    )


def _mocha(china):
    handle = stalk("M14 -19C27 -22 26 -5 11 -7", china, 3)
    coffee = body(shapes.oval(0, -23, 17, 4.6), COCOA, outline=1.2, depth=1)
    bean = ellipse(0, -10, 4, 5.4, COCOA.base, 25) + line("M1.6 -14Q-1 -11 0 -10T-1.6 -6", CREAM.dark, 1)
    cup = body("M-18 -23H18C18 -8 12 0 6 0H-6C-12 0 -18 -8 -18 -23Z", china, bean) + shine(-12, -13, 4.6, 1.6, 68)
    saucer = body("M-25 -3Q0 0 25 -3Q18 6 0 6T-25 -3Z", GREEN, depth=1.4)
    return handle + saucer + cup + coffee + stalk("M4 -28L13 -44", COCOA, 2.6) + cream(-1, -24, 0.88)


def mocha_choco(stage):
    cups = (
        [(0, -46, 1.35, -4)],
        [(-22, -80, 1.2, -8), (32, -44, 1.05, 10)],
        [(2, -110, 1.2, 3), (-46, -72, 1.05, -10), (46, -66, 1.05, 10), (-4, -28, 0.95, -3)],
    )[stage]
    limbs = ((10, 4, (0, 0), (0, -8), (x * 0.15 + 5, y * 0.45), (x * 0.85, y * 0.8), (x, y)) for x, y, *_ in cups)
    sprig = fan(leaf(FOREST, 28, 11), 40, y=0) + bead(-4, -1, 3.8, RED) + bead(4, -2, 3.8, RED) + bead(0, 4, 3.8, RED)
    sprigs = (
        [(-8, -15, 0.9, -70), (10, -20, 0.8, 80)],
        [(-14, -42, 1.1, -80), (8, -84, 1, 50), (-6, -16, 0.9, -60)],
        [(-24, -116, 1, -55), (30, -114, 1, 55), (2, -86, 0.9, 0), (-32, -32, 1.1, -80), (28, -28, 1.1, 84)],
    )[stage]
    return wood(COCOA, *limbs) + scatter(sprigs, sprig) + scatter(cups, *map(_mocha, (SUGAR, ROSE, SKY, BUTTER)))


def _cookie():
    return body(puff(18, 18, 15), DOUGH, chips(15, 15, 8, 0.9)) + shine(-8, -12, 4.4, 1.6, -30, 0.7)


def _jam_biscuit():
    return body(shapes.scalloped(10, 15), BUTTER, ball(0, 0, 7, RED), depth=2)


def _sandwich_biscuit():
    stamp = circle(0, 0, 10.5, "none", stroke=COCOA.light, stroke_width=1.6, stroke_dasharray="0.1 3.6")
    stamp += path(shapes.star(5, 7, 3.6, 1), COCOA.light)
    return bead(1.5, 2.5, 16, CREAM) + body(shapes.scalloped(16, 15), COCOA, stamp, depth=1.6)


def cookie_tree(stage):
    rx, ry, y = ((38, 24, -74), (52, 32, -94), (64, 40, -114))[stage]
    girth = 30 + 11 * stage
    boughs = [(girth * 0.4, 7, (0, y * 0.4), (side * rx * 0.4, y * 0.62), (side * rx * 0.6, y)) for side in (-1, 1)]
    roots = [(girth * 0.4, 4, (0, -22), (side * girth * 0.42, -7), (side * girth * 0.8, -1)) for side in (-1, 1)]
    trunk = wood(BARK, (girth, girth * 0.7, (0, 0), (0, y)), *boughs, *roots)
    biscuits = (
        [(-25, -70, 0.9, 0), (27, -68, 0.85, 0), (2, -84, 1.15, 70)],
        [(-42, -84, 0.95, 0), (42, -84, 0.95, 0), (22, -112, 1.05, 70), (-22, -114, 0.95, 0), (0, -84, 1.1, 140)],
        [(-56, -100, 1, 0), (58, -100, 1, 0), (40, -134, 1.05, 70), (-40, -134, 1, 0), (0, -138, 1.2, 140),
         (-21, -104, 1, 0), (21, -102, 1.1, 20), (-52, -58, 0.72, 0), (52, -54, 0.72, 0)],
    )[stage]
    strings = line("M-52 -84V-58M52 -84V-54", BARK.line, 1.6) if stage == LADEN else ""
    kinds = _cookie(), _jam_biscuit(), _cookie(), _sandwich_biscuit(), _cookie(), _jam_biscuit()
    muzzle = ellipse(0, 2, 27, 20, radial((0.6, BARK.light), (1, BARK.light, 0)))
    smile = place(muzzle, face(), y=y * 0.3, scale=0.46 + 0.13 * stage)
    return trunk + smile + strings + crown(0, y, rx, ry, ORANGE, 11 + 2 * stage) + scatter(biscuits, *kinds)
