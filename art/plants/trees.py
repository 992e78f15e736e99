"""Trees of jelly, sugar and ice."""

from kit import shapes
from kit.gloss import shine, sparkle
from kit.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, TOFFEE, WHITE, YELLOW, Tone
from kit.svg import circle, ellipse, group, line, linear, mirrored, path, place, rect
from plants.parts import (BARK, FOREST, JADE, LADEN, LILAC, LIME, PLUM, ROSE, SKY, ball, bead, body, cherry,
                          cream, crown, fan, icing, leaf, puff, spread, sugar)
from plants.stems import headings, scatter, spline, stalk, wood

CARAMEL = Tone("#ffd98a", "#f0a030", "#b8641a", "#6e3814")
BURNT_SUGAR = Tone("#e0955a", "#a04e1c", "#6e3010", "#45220f")
FRUIT_TONES = RED, YELLOW, BLUE, ORANGE, PURPLE, PINK, LIME


def _peach_ring(tone):
    """It hangs round an upright twig, whose budding tip is part of it."""
    d = shapes.oval(0, 0, 19, 13) + "M-7 -2a7 4 0 1 0 14 0a7 4 0 1 0 -14 0Z"
    ring = body(d, tone, sugar(18, 12, 26), fill=linear(tone.base, tone.base, YELLOW.base, end=(0.7, 1)), depth=2)
    twig = stalk("M0 -1V-18", BARK, 3.4) + place(leaf(GREEN, 13, 7), y=-18, turn=30)
    return ring + shine(-11, -5, 4, 1.8, -40) + twig


def gummy_rings(stage):
    rings = (
        [(14, -72, 1.15, 12), (-27, -48, 1.05, -22)],
        [(-2, -102, 1.1, -4), (41, -78, 1.05, 20), (-41, -68, 1.05, -22), (2, -26, 1, 6)],
        [(4, -132, 1.08, 4), (-38, -116, 1, -18), (47, -106, 1.02, 20), (-55, -70, 1, -26), (54, -58, 1, 26),
         (2, -82, 1.05, -6), (0, -28, 1.15, 5)],
    )[stage]
    (x, y, *_), *others = rings
    twigs = ((6, 4, (0, ty * 0.42), (tx * 0.75, ty + 20), (tx, ty)) for tx, ty, *_ in others if abs(tx) > 9)
    trunk = wood(BARK, (12, 4, (0, 0), (1, y / 2), (x, y)), *twigs)
    return trunk + scatter(rings, *map(_peach_ring, (ORANGE, RED, PINK)))


def _jelly(tone):
    """A moulded tier, 80 wide and 32 high, that stands on the origin."""
    hem = "q-2 8 -14 4q-8 7 -17 2q-9 6 -18 0q-9 5 -17 -2q-12 4 -14 -4"
    flutes = mirrored(line("M9 4Q9 -18 6 -28M26 2Q25 -18 18 -28", tone.dark, 1.6, opacity=0.6))
    gleams = line("M-32 -6Q-31 -18 -26 -24M-18 -4Q-17 -16 -14 -23M-2 -12V-23", WHITE, 2.8, opacity=0.7)
    bubbles = (circle(x + 8, y - 10, 1.6, tone.light) for x, y, _ in spread(8, 26, 9))
    glow = ellipse(4, 0, 34, 9, tone.light, opacity=0.5)
    return body(f"M-40 -2C-39 -36 -30 -33 0 -33S39 -36 40 -2{hem}Z", tone, glow, flutes, gleams, *bubbles)


def jello_tree(stage):
    tiers = (
        [(0, -40, 1.15, -3)],
        [(0, -40, 1.38, 3), (2, -79, 0.95, -5)],
        [(0, -36, 1.68, -2), (-1, -84, 1.2, 4), (3, -118, 0.76, -6)],
    )[stage]
    x, y, scale, _ = tiers[-1]
    top = y - 31 * scale
    topping = cream(x, top, 0.9 - 0.15 * stage) + cherry(x, top - 19 + 4 * stage, 5)
    wobble = mirrored(line(f"M{32 * scale} {top - 6}q6 3 8 10m0 -15q5 3 7 8", SKY.dark, 1.8))
    trunk = wood(JADE, (18 + 4 * stage, 10, (0, 0), (0, -6), (-3, -18), (3, -30), (0, -44)))
    return trunk + fan(leaf(JADE, 26, 11), 70) + scatter(tiers, *map(_jelly, (GREEN, ORANGE, RED))) + topping + wobble


def _pudding():
    sauce = icing(22, -19, (4, 9, 3, 7), BURNT_SUGAR)
    custard = body("M-21 -2L-15 -25C-14 -31 14 -31 15 -25L21 -2C20 5 -20 5 -21 -2Z", YELLOW, sauce)
    gleams = shine(-6, -25, 5, 1.5, -6) + shine(-14, -6, 4, 1.5, -72)
    return custard + gleams + cream(0, -27, 0.42) + bead(0, -37, 3.6, RED)


def pudding_bonsai(stage):
    trunk = (
        (19, 7, (0, 0), (-1, -7), (-10, -21), (8, -36), (4, -54)),
        (24, 7, (0, 0), (-1, -8), (-12, -26), (14, -48), (10, -68), (18, -84)),
        (31, 8, (0, 0), (-1, -9), (-13, -30), (15, -56), (-8, -86), (2, -112)),
    )[stage]
    boughs = (
        [],
        [(8, 4, (4, -40), (-16, -50), (-36, -48))],
        [(9, 4, (14, -52), (32, -38), (50, -44)), (8, 4, (0, -74), (-24, -60), (-48, -70))],
    )[stage]
    perches = [(*trunk[-1], 1.22)] + [(*bough[-1], 0.9) for bough in boughs]
    pad = crown(0, 4, 27, 6, FOREST, 12)
    return wood(BARK, trunk, *boughs) + scatter(perches, pad + _pudding())


def _gumdrop_cloud(tones):
    def gumdrop(tone):
        dome = body("M-9 4C-10 -15 10 -15 9 4Q0 8 -9 4Z", tone, sugar(8, 8, 9), outline=1.2, depth=1.6)
        return dome + shine(-3.5, -5, 2.6, 1.3, -50)

    heap = [(-8, -21, 1, -10), (9, -21, 1, 12), (-17, -9, 1, -18), (17, -9, 1, 18), (0, -10, 1.05, 0),
            (-25, 3, 0.9, -22), (25, 3, 0.9, 22), (-9, 3, 1, -5), (9, 3, 1, 5)]
    return scatter(heap, *map(gumdrop, tones))


def gummy_bonsai(stage):
    """Swept by the wind."""
    limbs = (
        [(19, 7, (0, 0), (0, -7), (1, -18), (-16, -32), (-12, -50), (10, -66))],
        [(23, 7, (0, 0), (0, -8), (1, -22), (-22, -42), (-28, -70), (-18, -100)),
         (9, 4, (-20, -42), (4, -52), (16, -42), (36, -54))],
        [(30, 8, (0, 0), (0, -9), (1, -25), (-20, -48), (-10, -76), (-16, -102), (8, -126)),
         (10, 4, (-12, -72), (14, -78), (24, -62), (46, -70)), (9, 4, (-20, -48), (-38, -60), (-48, -84))],
    )[stage]
    clouds = [(*limb[-1], 0.84 if index else 1.14) for index, limb in enumerate(limbs)]
    roots = [(10, 3, (0, -12), (side * 12, -4), (side * (20 + 5 * stage), 0)) for side in (-1, 1)]
    knot = ellipse(2, -16, 2.6, 4, PLUM.line, stroke=PLUM.light, stroke_width=1)
    heaps = map(_gumdrop_cloud, ((PINK, RED, ORANGE, PURPLE), (LIME, YELLOW, GREEN), (BLUE, SKY, PURPLE)))
    return wood(PLUM, *limbs, *roots) + knot + scatter(clouds, *heaps)


def _bean(tone):
    d = "M-2 -8C5 -10 7 -3 6 2C5 10 -5 10 -5 5C-5 2 -2 1 -3 -2C-5 -4 -5 -7 -2 -8Z"
    return body(d, tone, outline=1.1, depth=1.4) + shine(0, -5, 2.2, 1.2)


def jelly_bean_tree(stage):
    """A weeping willow."""
    reach, ry, y = ((36, 15, -86), (48, 19, -109), (62, 24, -132))[stage]
    counts = ((2, 3), (3, 4, 5), (3, 5, 6, 7))[stage]
    withies, beans = [], []
    for rank, count in enumerate(counts, 1):
        for side in (-1, 1):
            x = side * (5 + reach * rank / len(counts))
            top, end = y + 4, y + 22 + 15 * count - 2 * rank + 3 * side
            withy = [(x * 0.7, top), (x * 0.95, top + 20), (x, end)]
            withies.append((3, 2, *withy))
            beans += [(bx, by, 1.05, turn + 200) for bx, by, turn in headings(spline(withy[::-1], 15))]
    caught = [(dx, y + dy - 3, 1.05, turn) for dx, dy, turn in spread(3 + 3 * stage, reach * 0.85, ry * 0.7)]
    trunk = wood(BARK, (16 + 5 * stage, 7, (0, 0), (0, -12), (3, y / 2), (0, y)))
    flavours = [_bean(tone) for tone in (*FRUIT_TONES, CREAM, JADE)]
    canopy = crown(0, y, reach, ry, GREEN, 10 + 2 * stage) + scatter(caught, *flavours)
    return trunk + wood(GREEN, *withies) + scatter(beans, *flavours) + canopy


def _floss(x, y, rx, ry, tone):
    curl = line("M-9 2C-8 -8 8 -8 7 1C6 7 -2 6 -1 1", WHITE, 1.7, opacity=0.7)
    places = spread(round(rx * ry / 230), rx * 0.8, ry * 0.75)
    curls = (place(curl, x=x + dx, y=y + dy, turn=turn % 60) for dx, dy, turn in places)
    return body(puff(rx, ry, 9, x, y), tone, *curls, depth=5) + shine(x - rx * 0.4, y - ry * 0.7, rx * 0.2, 2.6, -20)


def cotton_candy(stage):
    clouds = (
        [(0, -73, 38, 26, ROSE)],
        [(32, -80, 26, 20, SKY), (-12, -98, 42, 29, ROSE), (-30, -68, 21, 13, LILAC)],
        [(-43, -92, 26, 22, LILAC), (44, -94, 26, 22, SKY), (0, -104, 44, 29, ROSE), (-24, -70, 24, 14, SKY),
         (26, -69, 24, 14, ROSE)],
    )[stage]
    width = 13 + 3 * stage
    bands = line("".join(f"M-30 {-y}l60 -26" for y in range(-12, 80, 16)), PINK.base, 6)
    cone = body(f"M-4 0L{-width} -76H{width}L4 0Q0 3 -4 0Z", CREAM, bands)
    roots = wood(CREAM, *((5, 2, (0, -12), (x * 0.45, -3), (x, 0)) for x in (-22, 20)))
    arcs = (stalk(f"M{-r} -104A{r} {r} 0 0 1 {r} -104", tone, 5) for r, tone in ((58, RED), (52.5, YELLOW), (47, JADE)))
    return group(*(arcs if stage == LADEN else ()), roots, cone, *(_floss(*cloud) for cloud in clouds))


def _apple(tone):
    d = "M0 -12C9 -20 20 -12 18 1C17 12 8 19 0 15C-8 19 -17 12 -18 1C-20 -12 -9 -20 0 -12Z"
    panes = path("M0 -12L-7 2L-20 -2V-20ZM5 7L9 -4L20 4L12 20Z", tone.light, opacity=0.5)
    panes += path("M-7 2L5 7L0 18H-18Z", tone.dark, opacity=0.5)
    leads = line("M0 -12L-7 2L-20 -2M-7 2L5 7L9 -4L0 -12M9 -4L20 4M5 7L0 18M-7 2L-14 14", GOLD.light, 0.9, opacity=0.9)
    stick = stalk("M0 -12L2 -25", CREAM, 2.8) + place(leaf(LIME, 14, 7), x=1, y=-16, turn=62)
    return stick + body(d, tone, panes, leads) + shine(-10, -8, 4.6, 2.4, -50) + sparkle(12, -9, 5)


def candy_apple(stage):
    crowns = (
        [(0, -76, 34, 26)],
        [(0, -106, 32, 23), (-30, -78, 28, 22), (30, -78, 28, 22)],
        [(0, -132, 38, 24), (-42, -104, 29, 24), (42, -104, 29, 24), (0, -92, 44, 24)],
    )[stage]
    apples = (
        [(0, -70, 1.3, -6)],
        [(0, -104, 1, 4), (-34, -66, 1.02, -8), (34, -68, 1.02, 8)],
        [(-22, -134, 0.9, -8), (24, -130, 0.9, 8), (0, -90, 1.15, 0), (-56, -96, 0.92, -8), (56, -94, 0.92, 8),
         (-33, -58, 0.92, 4), (34, -56, 0.92, -4)],
    )[stage]
    fork = [(9, 6, (0, -26 - 8 * stage), (side * 12, -48 - 9 * stage), (side * 20, -80)) for side in (-1, 1)]
    trunk = wood(BARK, (16 + 4 * stage, 10, (0, 0), (0, -34 - 8 * stage)), *fork)
    fruit = scatter(apples, *map(_apple, (RED, GOLD, RED, PINK, RED)))
    return group(trunk, *(crown(*mass, FOREST) for mass in crowns), fruit)


def _ice_pop(tone):
    """It points up from the end of its stick."""
    pips = line("M4 -46h.1M5 -36h.1M3 -27h.1", tone.light, 3.2)
    ice = body("M-7 -14L-10 -44C-11 -59 11 -59 10 -44L7 -14Z", tone, rect(-12, -21, 24, 9, CREAM.base), pips, depth=2)
    return stalk("M0 0V-15", TOFFEE, 3.6) + ice + line("M-4.6 -46L-3.4 -27", WHITE, 2.4, opacity=0.75)


def fruit_icepop(stage):
    height, scale, turns = (
        (58, 0.86, (-56, 60, 2)),
        (80, 0.98, (-96, 98, -50, 52, 1)),
        (98, 1.16, (-112, 112, -74, 74, -37, 37, 0)),
    )[stage]
    spine = list(headings(spline([(0, -3), (0, -12), (-6, -height * 0.5), (2, -height)], 10)))
    joint = body("M-6 4L-9 -9Q0 -6 9 -9L6 4Q0 6 -6 4Z", TOFFEE, depth=1.8)
    trunk = scatter([(x, y, 1.15 - 0.04 * i, turn) for i, (x, y, turn) in enumerate(spine)][::-1], joint)
    fronds = fan(leaf(GREEN, 54, 13), *(turn + 23 for turn in turns if turn >= 0), x=2, y=-height, scale=scale)
    pops = scatter([(2, -height, scale, turn) for turn in turns], *map(_ice_pop, FRUIT_TONES))
    nuts = [(-4, 1 - height, 1), (9, 1 - height, 1), (2, -7 - height, 1)]
    return trunk + fronds + pops + scatter(nuts, *(ball(0, 0, 5 + stage, tone) for tone in (ORANGE, LIME, RED)))


def _fir(tiers, tone):
    bough = "M0 -36Q10 -16 27 -4Q29 1 22 1Q16 6 9 3Q0 8 -9 3Q-16 6 -22 1Q-29 1 -27 -4Q-10 -16 0 -36Z"
    tier = body(bough, tone, icing(21, -12, (6, 10, 5, 9), CARAMEL)) + shine(-5, -19, 6, 1.7, -56)
    boughs = [(0, -16 - 23 * i + 1.2 * i * i, 1.15 - 0.14 * i) for i in range(tiers)]
    return wood(BARK, (10, 8, (0, 0), (0, -20))) + scatter(boughs, tier)


def toffee_forest(stage):
    firs = (
        [(-10, 0, 1.18, 3), (27, 0, 0.72, 2)],
        [(0, -2, 1.26, 4), (-35, 0, 0.86, 3), (36, 0, 0.8, 2)],
        [(-34, -4, 1.12, 4), (35, -4, 1.04, 4), (0, -2, 1.36, 5), (-40, 0, 0.76, 2), (38, 0, 0.82, 2)],
    )[stage]
    trees = (place(_fir(tiers, FOREST if tiers > 3 else JADE), x=x, y=y, scale=scale) for x, y, scale, tiers in firs)
    star = body(shapes.star(5, 13, 7, 2.5, y=-151), GOLD, depth=1.6) if stage == LADEN else ""
    return group(*trees, star)
