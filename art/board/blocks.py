"""Blockers that stand in a piece's place."""

from board.cages import lollipop
from board.cell import lifted, sprite, studs
from board.obstacles import sprinkles
from board.pieces import any_colour, emblem
from kit import shapes
from kit.gloss import candy, piping, shine, sparkle
from kit.palette import COCOA, CREAM, GOLD, MINT, PIECE_TONES, PINK, RED, STEEL, TOFFEE, WHITE, Tone, mix
from kit.svg import circle, ellipse, group, line, linear, path, place, polar, radial

BISCUIT = Tone("#fff0c8", "#f3c883", "#d2934a", "#7d4a1c")
CRUST = Tone("#ffcf7a", "#eb9c3a", "#c26a1c", "#73380e")
BURNT_CRUST = Tone("#b8642a", "#853c14", "#59230a", "#331305")
STONE = Tone("#c3c8de", "#8b90b0", "#5b5f83", "#2b2c48")
# Remaining hits are laid out as on a die.
PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
}
# Where the sweets hang on a candy tree that bears so many.
FRUIT = {
    1: [(0, -16)],
    2: [(-16, -14), (16, -14)],
    3: [(-22, -8), (0, -26), (22, -8)],
    4: [(-26, -6), (-12, -27), (12, -27), (26, -6)],
    5: [(-27, -7), (-14, -29), (14, -29), (27, -7), (0, -8)],
}


def bread(hits):
    """Toasted darker, and with a pat of butter, for each hit."""
    loaf = "M-32 44Q-40 44 -40 36V-10C-54 -24 -42 -45 -20 -45Q-8 -45 0 -43Q8 -45 20 -45C42 -45 54 -24 40 -10V36Q40 44 32 44Z"
    toasted = (hits - 1) / 4
    crust = Tone(*(mix(a, b, toasted) for a, b in zip(CRUST, BURNT_CRUST)))
    crumb = linear(mix("#fff8dc", "#ea9a32", toasted), mix("#ffe29a", "#b85c14", toasted))
    pores = (
        ellipse(x, y, 2.2, 1.5, crust.base, opacity=0.4)
        for x, y in ((-27, -25), (24, -28), (-26, 4), (26, 8), (2, -28), (-2, 30))
    )
    pat = candy(shapes.box(-7, -7, 14, 14, 4), GOLD._replace(base="#ffe873"), outline=1.6, depth=2)
    return group(
        candy(loaf, crust),
        place(path(loaf, crumb, stroke=crust.dark, stroke_width=1.4), y=-1.5, scale=0.83),
        *pores,
        *(place(pat, x=16 * x, y=16 * y, turn=8) for x, y in PIPS[hits]),
    )


def _scoop(x, y, scale, tone):
    skirt = "q7 11 -5 12q-6 8 -15 2q-7 8 -15 0q-9 6 -15 -2q-12 -1 -5 -12Z"
    ball = candy("M-27.5 4C-32 -36 32 -36 27.5 4" + skirt, tone, depth=3.5, outline=2.2 / scale)
    return place(
        ball,
        sprinkles([(-3, -8), (9, -16), (15, -3), (-15, 1), (3, 4)]),
        shine(-13, -15, 7, 3.4),
        x=x,
        y=y,
        scale=scale,
    )


def _lattice(colour, step, width=2):
    return line(
        "".join(f"M{x - 60} -60l120 120M{x + 60} -60l-120 120" for x in range(-6 * step, 7 * step, step)),
        colour,
        width,
    )


def ice_cream(hits):
    """A scoop for each hit, in a waffle tub."""
    scoops = {
        1: [(0, -8, 1.38, PINK)],
        2: [(17, -14, 0.95, MINT), (-15, -2, 1, PINK)],
        3: [(0, -24, 0.85, CREAM), (21, 1, 0.8, MINT), (-21, 1, 0.8, PINK)],
    }[hits]
    tub = candy(
        shapes.rounded([(-46, 6), (46, 6), (38, 45), (-38, 45)], 5, 5, 10, 10),
        TOFFEE,
        _lattice(TOFFEE.dark, 16),
    )
    return group(tub, *(_scoop(*scoop) for scoop in scoops))


def ice_cream_source():
    arm = shapes.polyline(polar(degrees / 6.2, degrees) for degrees in range(0, 240, 8))
    arms = (
        place(line(arm, colour, 11), turn=120 * i)
        for i, colour in enumerate((PINK.base, MINT.base, PINK.dark))
    )
    return candy(shapes.disc(0, 0, 35), CREAM._replace(line=PINK.line), *arms, depth=1) + circle(
        0, 0, 8, RED.base, stroke=RED.line, stroke_width=2
    )


def ice_cream_source_base():
    rivets = studs(4, 49, 3.6, WHITE, turn=45, stroke=PINK.line, stroke_width=1.4)
    return (
        candy(shapes.box(-46, -46, 92, 91, 14), PINK)
        + candy(shapes.disc(0, 0, 41), STEEL, outline=1.5, depth=2)
        + rivets
    )


def cracker(colour=None):
    """A biscuit iced in the colour that breaks it."""
    edge = (
        "M-40 -41"
        + "".join(f"a9.5 9.5 0 0 1 {x} {y}" * 5 for x, y in ((16, 0), (0, 16), (-16, 0), (0, -16)))
        + "Z"
    )
    icing = shapes.box(-30, -31, 60, 60, 11)
    if colour is None:
        return candy(edge, BISCUIT, depth=3) + any_colour(icing) + studs(4, 17, 3.6, WHITE, turn=45)
    tone = PIECE_TONES[colour]
    stamp = emblem(colour, 0, 1, 0.46, tone.line) + emblem(
        colour, 0, -1, 0.46, linear(BISCUIT.light, BISCUIT.base)
    )
    holes = studs(3, 6.5, 1.9, BISCUIT.line, opacity=0.7)
    return group(candy(edge, BISCUIT, depth=3), candy(icing, tone, outline=1.4, depth=3), stamp, holes)


def ring(colour=None):
    hoop = shapes.disc(0, 0, 43) + "M-28 0a28 28 0 1 0 56 0a28 28 0 1 0 -56 0Z"
    if colour is None:
        return any_colour(hoop)
    tone = PIECE_TONES[colour]
    light = circle(0, 0, 30, radial((0.3, tone.light, 0.1), (1, tone.light, 0.7)))
    wanted = emblem(colour, 0, 0, 0.42, tone.base, fill_opacity=0.6, stroke=WHITE, stroke_width=6)
    bezel = line(shapes.disc(0, 0, 29), GOLD.line, 6) + line(shapes.disc(0, 0, 29), GOLD.base, 3.2)
    gleam = line("M-33 -17A37 37 0 0 1 -13 -35", WHITE, 3.6, opacity=0.9)
    return group(
        light, candy(hoop, tone, depth=3), bezel, wanted, gleam, sparkle(30, -30, 12), sparkle(-29, 30, 8)
    )


def candy_tree(hits):
    """A candy-floss tree in a pot, bearing a sweet for each hit."""
    floss = Tone(WHITE, "#ffd6f0", "#e79ad6", "#8d3a86")
    crown = "M-27 11C-52 12 -52 -20 -35 -23C-38 -43 -16 -48 -10 -41C-4 -49 8 -48 12 -41C22 -48 39 -40 35 -23C52 -20 52 12 27 11C20 20 6 18 0 14C-6 18 -20 20 -27 11Z"
    pot = candy(shapes.rounded([(-22, 30), (22, 30), (17, 45), (-17, 45)], 4), MINT, depth=3)
    tones = [PIECE_TONES[colour] for colour in ("red", "blue", "green", "orange", "purple")]
    return group(
        piping("M0 8V30", COCOA, 10),
        pot,
        candy(shapes.box(-26, 26, 52, 8, 4), MINT, outline=2, depth=2),
        candy(crown, floss),
        *(lollipop(x, y, 0.92, tone) for (x, y), tone in zip(FRUIT[hits], tones)),
    )


def fixed_block():
    mortar = "M-50 -17H50M-50 14H50M0 -50V-17M-22 -17V14M24 -17V14M0 14V50"
    joints = place(line(mortar, STONE.light, 2), x=1.5, y=2) + line(mortar, STONE.line, 2.6, opacity=0.75)
    return candy(shapes.box(-46.5, -46.5, 93, 93, 9), STONE, joints)


def sprites():
    for hits in range(1, 6):
        yield f"bread_{hits}", sprite(lifted(bread(hits)))
        yield f"candy_tree_{hits}", sprite(lifted(candy_tree(hits)))
    for hits in range(1, 4):
        yield f"ice_cream_{hits}", sprite(lifted(ice_cream(hits)))
    for colour in (*PIECE_TONES, None):
        yield f"cracker_{colour or 'random'}", sprite(lifted(cracker(colour)))
        yield f"ring_{colour or 'random'}", sprite(lifted(ring(colour)))
    yield "ice_cream_source", sprite(ice_cream_source())
    yield "ice_cream_source_base", sprite(lifted(ice_cream_source_base()))
    yield "fixed_block", sprite(fixed_block())
