"""Plants with no trunk: reeds, ferns, toadstools and a cactus."""

from kit import shapes
from kit.gloss import shine
from kit.palette import BLUE, COCOA, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, STEEL, WHITE, YELLOW
from kit.svg import ellipse, group, line, path, place, polar, rect
from plants.parts import (BUTTER, FOREST, JADE, LILAC, LIME, ROSE, SKY, ball, blossom, body, bow, fan, grass,
                          icing, leaf)
from plants.stems import bouquet, cane, headings, scatter, spline, stalk


def _crook(x, height, side, tone, width):
    radius, top = width * 1.35, x * 1.9
    hook = [polar(radius, side * turn, top + side * radius, radius - height) for turn in range(-90, 121, 30)]
    return cane([(x, -width / 3), ((x + top) / 2, (radius - height) / 2), *hook], tone, width)


def candy_canes(stage):
    crooks = (
        [(-7, 68, -1, JADE, 10), (4, 100, 1, RED, 12)],
        [(-10, 100, -1, JADE, 11), (0, 128, 1, RED, 13), (13, 76, 1, PINK, 11)],
        [(-8, 136, -1, JADE, 13), (4, 156, 1, RED, 15), (-20, 92, -1, RED, 12), (17, 108, 1, PINK, 13),
         (-4, 76, -1, BLUE, 10), (12, 58, 1, RED, 10)],
    )[stage]
    reeds = place(grass((-42, -42), (42, -50), (-20, -56), tone=FOREST), scale=1 + 0.18 * stage)
    return reeds + group(*(_crook(*crook) for crook in crooks)) + grass((-28, -22), (30, -24), (-8, -26), (11, -22))


def _bulrush(*tones):
    def pillow(tone):
        lid = ellipse(0, -15.5, 11, 3.6, tone.light)
        return body("M-13 -15C-13 -23 13 -23 13 -15Q14 -9 13 -3C13 4 -13 4 -13 -3Q-14 -9 -13 -15Z", tone, lid)

    puffs = scatter([(0, -18 * i, 1, 5 - 10 * (i % 2)) for i in range(len(tones))], *map(pillow, tones))
    return puffs + stalk(f"M0 {-18 * len(tones) + 2}v-12", LIME, 2.4)


def marshmallow(stage):
    spots = (
        [(-8, -48, 1.2), (24, -34, 0.85)],
        [(0, -62, 1.08), (-31, -48, 1), (31, -42, 1)],
        [(0, -76, 1.04), (-29, -78, 1), (29, -74, 1), (-46, -36, 0.92), (46, -32, 0.92)],
    )[stage]
    tones = (ROSE, CREAM, SKY, BUTTER, LILAC) * 2
    counts = ((2, 2), (3, 2, 2), (4, 3, 3, 2, 2))[stage]
    heads = (_bulrush(*tones[2 * i % 5 :][:count]) for i, count in enumerate(counts))
    reeds = grass((-34, -18), (36, -20), (-16, -36), (12, -44), width=6, tone=LIME)
    return bouquet(spots, *heads, tone=LIME, bend=0.45) + reeds


def rainbow_sticks(stage):
    tones = (
        (RED, YELLOW, BLUE),
        (RED, ORANGE, YELLOW, GREEN, BLUE),
        (RED, ORANGE, YELLOW, GREEN, JADE, BLUE, PURPLE, PINK),
    )[stage]
    step, length = ((21, 96), (15, 122), (9.4, 146))[stage]
    turns = [step * (i - (len(tones) - 1) / 2) for i in range(len(tones))]
    sticks = []
    for turn, tone in sorted(zip(turns, tones), key=lambda pair: -abs(pair[0])):
        tip = polar(length * (1 - (turn / 76) ** 2), turn)
        sticks += cane([(turn * 0.2, -4), tip], tone, 12, tone.light), ball(*tip, 7.5 + stage, tone)
    ribbon = bow(0, -22 - 4 * stage, GOLD if stage else PINK, 0.9 + 0.25 * stage)
    return group(*sticks, fan(leaf(GREEN, 30, 12), 72), ribbon)


def _frond(*points):
    spine = list(headings(spline(points, 7)))[1:]
    pinnae = [(x, y, 1 - 0.6 * i / len(spine), turn) for i, (x, y, turn) in enumerate(spine)]
    return scatter(pinnae[::-1], fan(leaf(FOREST, 16, 5), 55, y=0))


def _fiddlehead(x, y, radius, tone):
    side = 1 if x > 0 else -1
    coil = [polar(radius * (1 - i / 76), side * (i * 12 - 90), x, y) for i in range(74)]
    edge = x - side * (radius - 2)
    stem = stalk(f"M{x * 0.12:.1f} 0C{x * 0.2:.1f} {y * 0.4:.1f} {edge} {y * 0.6:.1f} {edge} {y}", tone, 6)
    return stem + ball(x, y, radius, tone, line(shapes.polyline(coil[6:]), WHITE, radius / 6))


def mint_lollipop(stage):
    heads = (
        [(14, -79, 28, JADE), (-28, -48, 14, GREEN)],
        [(20, -106, 29, JADE), (-38, -78, 22, GREEN), (42, -52, 16, LIME)],
        [(20, -131, 32, JADE), (-44, -108, 26, GREEN), (53, -76, 22, LIME), (-50, -58, 18, JADE), (17, -58, 14, GREEN)],
    )[stage]
    reach = 42 + 11 * stage
    fronds = (_frond((0, -2), (side * reach * 0.45, -22), (side * reach, -22)) for side in (-1, 1))
    return group(*(_fiddlehead(*head) for head in heads), *fronds)


def _toadstool(stem, cap):
    foot = body("M-10 -40H10C11 -26 16 -12 14 -4C12 3 -12 3 -14 -4C-16 -12 -11 -26 -10 -40Z", stem)
    dome = "M-30 -36C-32 -74 32 -74 30 -36C29 -26 -29 -26 -30 -36Z"
    spots = scatter([(3, -57, 1.1), (17, -49, 0.9), (-5, -47, 0.75), (-21, -45, 0.65)], ellipse(0, 0, 4, 3, cap.light))
    dip = icing(32, -39, (5, 9, 4, 8, 5), COCOA)
    return foot + body(dome, cap._replace(line=COCOA.line), dip, spots) + shine(-13, -56, 7, 2.6, -30, 0.75)


def choco_marshmallow(stage):
    spots = (
        [(-6, -1, 1.42, -3), (24, -1, 0.62, 18)],
        [(1, -2, 1.9, 2), (-26, -2, 0.88, -18), (28, -1, 0.66, 20)],
        [(0, -3, 2.4, 0), (-24, -4, 1.16, -20), (26, -3, 1.02, 24), (-12, 1, 0.56, -8), (13, 1, 0.44, 10)],
    )[stage]
    kinds = _toadstool(CREAM, ROSE), _toadstool(ROSE, CREAM), _toadstool(SKY, BUTTER)
    return scatter(spots, *kinds) + place(grass((-14, -14), (12, -16), width=4), x=-22 - 6 * stage)


def _slab(x, y, columns, rows, size=18):
    """Chocolate squares, from the bottom left corner."""
    square = path(shapes.box(2.4, 2.4, size - 4.8, size - 4.8, 2), COCOA.light)
    square += path(shapes.box(3.8, 3.8, size - 5.6, size - 5.6, 2), "#8f5232")
    square += line("M5.5 8.5V5.5H9", WHITE, 1.2, opacity=0.6)
    squares = (place(square, x=x + size * i, y=y - size * (j + 1)) for i in range(columns) for j in range(rows))
    outline = shapes.box(x, y - size * rows, size * columns, size * rows, 6)
    return body(outline, COCOA, *squares, fill=COCOA.dark, depth=1)


def choco_bar(stage):
    rows, sleeve = ((5, 30), (6, 38), (8, 48))[stage]
    arms = ([(1, 44, 2)], [(-1, 52, 2), (1, 66, 3)], [(-1, 62, 4), (1, 80, 3)])[stage]
    reach = 36 if stage else 28
    limbs, buds = [], [(0, -18 * rows - 4, 1.05 + 0.2 * stage)] if stage else [(-6, -92, 0.9)]
    for side, height, length in arms:
        limbs += _slab(side * (reach - 18) - 18, -height, 2, 1), _slab(side * (reach + 9) - 9, -height, 1, length)
        buds += [(side * (reach + 9), -height - 18 * length - 2, 0.5 + 0.25 * stage)] if stage else []
    tear = [(-25 + 50 * i / 8, -sleeve - (4 if i % 2 else 13)) for i in range(9)]
    foil = body(shapes.rounded([*tear, (19, 8 - sleeve), (-19, 8 - sleeve)], 1), STEEL, depth=1.4)
    label = rect(-22, -sleeve / 2 - 5, 44, 10, GOLD.base)
    seal = path(shapes.star(5, 10, 5, 1.5, y=-sleeve / 2), CREAM.base, stroke=GOLD.line, stroke_width=1.2)
    wrapper = body(shapes.box(-20, -sleeve, 40, sleeve + 2, 4), RED, label, seal)
    flowers = scatter(buds, *map(blossom, (PINK, BUTTER, ROSE)))
    return group(*limbs, _slab(-18, 0, 2, rows), foil, wrapper, flowers)
