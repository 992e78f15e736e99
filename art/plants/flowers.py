"""Plants that carry each sweet on a stalk of its own."""

from itertools import cycle

from kit import shapes
from kit.gloss import face, shine
from kit.palette import BLUE, COCOA, CREAM, GOLD, GREEN, MINT, ORANGE, PINK, PURPLE, RED, TOFFEE, WHITE, YELLOW
from kit.svg import around, ellipse, line, mirrored, path, place, radial, rect
from plants.parts import (FOREST, JADE, LADEN, LIME, ROSE, SKY, SUGAR, ball, bead, body, bow, cherry,
                          chips, fan, grass, icing, leaf, puff, sprinkles)
from plants.stems import bouquet, scatter, stalk, wood


def _tulip(tone):
    petal = "M-2 2C18 3 22 -16 17 -35C4 -30 -5 -14 -2 2Z"
    side = body(petal, tone, line("M5 -3Q14 -12 14 -25", tone.light, 2, opacity=0.8))
    heart = body("M0 0C-17 -10 -12 -30 0 -40C12 -30 17 -10 0 0Z", tone._replace(base=tone.light, dark=tone.base))
    return heart + mirrored(side) + shine(-12, -19, 7, 2.4, 80)


def tulip_candy(stage):
    spots = (
        [(1, -56, 1.3), (-33, -42, 0.55)],
        [(0, -88, 1.18), (-35, -58, 0.95), (35, -62, 0.95)],
        [(0, -116, 1.2), (-39, -94, 1.02), (39, -96, 1.02), (-46, -48, 0.88), (46, -50, 0.88), (0, -60, 1.05)],
    )[stage]
    leaves = place(grass((-34, -38), (38, -50), width=12), scale=0.9 + 0.05 * stage)
    return bouquet(spots, *map(_tulip, (RED, YELLOW, PURPLE, PINK, ORANGE, PINK)), width=4.6) + leaves


def _cake_pop(glaze, mouth):
    hair = icing(22, -9, (5, 2, 4, 7), glaze) + place(sprinkles(13, 4, 8), y=-13)
    return ball(0, 0, 20, CREAM, hair) + face(0, 4, 0.66, mouth)


def pop_head(stage):
    grin, smile = "M-6 7Q0 18 6 7Z", "M-5 7Q0 13 5 7"
    first, *others = map(_cake_pop, (PINK, COCOA, BLUE, PURPLE, MINT), cycle((grin, smile)))
    if stage == LADEN:
        first = around(12, body("M-6 -18Q-7 -27 0 -32Q7 -27 6 -18Z", YELLOW, outline=1.1, depth=1.4)) + first
    spots = (
        [(0, -76, 1.45)],
        [(2, -107, 1.32), (-41, -66, 1.05), (41, -58, 1)],
        [(0, -121, 1.32), (-54, -84, 1.05), (54, -88, 1.05), (-30, -42, 0.95), (32, -46, 0.95)],
    )[stage]
    leaves = fan(leaf(GREEN, 32, 14), 68)
    return bouquet(spots, first, *others, tone=SUGAR, width=5, bend=0.5) + leaves + bow(0, -32 - 20 * stage, RED, 0.7)


def _daisy(tone):
    petal = body(shapes.oval(0, -21, 5.6, 10.5), SUGAR, outline=1.2, depth=1.6)
    swirl = around(6, path("M0 0Q-7 -7 0 -16L8 -14Q-2 -8 0 0Z", tone.base))
    return around(12, petal) + ball(0, 0, 14.5, SUGAR._replace(line=tone.line), swirl)


def flower_mint(stage):
    spots = (
        [(3, -72, 1.12)],
        [(-22, -100, 1.1), (35, -68, 0.9), (-38, -44, 0.58)],
        [(0, -126, 1.17), (-49, -88, 0.86), (49, -90, 0.86), (-30, -42, 0.7), (35, -44, 0.74), (1, -70, 0.62)],
    )[stage]
    return fan(leaf(JADE, 36, 15), 38, 68, y=-3) + bouquet(spots, *map(_daisy, (RED, JADE, PINK)), tone=JADE)


def _rocket(nose, belly, tail):
    hull = "M0 -62C9 -54 13 -42 13 -28V-4Q13 0 9 0H-9Q-13 0 -13 -4V-28C-13 -42 -9 -54 0 -62Z"
    coats = (rect(-15, y, 30, 70, tone.base) for y, tone in ((-64, nose), (-41, belly), (-20, tail)))
    fin = body("M12 -22C22 -16 24 -4 22 6Q17 -1 10 -2Z", GREEN, depth=1.6)
    gleam = line("M-8 -7V-30Q-8 -43 -3 -51", WHITE, 2.6, opacity=0.75)
    return mirrored(fin) + body(hull, tail, *coats) + gleam + bead(1, -30, 5, SKY)


def ice_rockets(stage):
    spots = (
        [(0, -32, 1.22)],
        [(-18, -56, 1.26), (30, -36, 0.92)],
        [(0, -78, 1.38), (-41, -44, 1), (41, -44, 1)],
    )[stage]
    rockets = _rocket(RED, SUGAR, BLUE), _rocket(PINK, YELLOW, ORANGE), _rocket(PURPLE, ROSE, JADE)
    plume = body(puff(17, 7, 7), SUGAR)
    plumes = [(-22, -15, 0.9), (22, -15, 0.9)][: 2 * stage] + [(0, -10, 1)]
    return bouquet(spots, *rockets, tone=TOFFEE, width=7, bend=0.5) + scatter(plumes, plume)


def _cone():
    """A wafer cone that stands on its tip. Its rim is 32 up."""
    lattice = mirrored(line("".join(f"M-20 {y}l40 -34" for y in range(-16, 22, 9)), TOFFEE.dark, 1.2))
    return body("M-2 2L-15 -32H15L2 2Q0 5 -2 2Z", TOFFEE._replace(base="#f0b565"), lattice)


def _mint_ice(scoops):
    scoop = "M-16 0C-21 -26 21 -26 16 0C21 5 14 10 10 6Q6 12 1 7Q-4 11 -9 6C-14 10 -21 5 -16 0Z"
    ice = body(scoop, MINT, place(chips(14, 10, 8, 0.62), y=-5)) + shine(-7, -13, 5, 2.4)
    heap = scatter([(0, -35 - 18 * i, 1 - 0.1 * i) for i in range(scoops)], ice)
    return _cone() + heap + fan(leaf(FOREST, 13, 7), 45, y=-36 - 16.5 * scoops)


def ice_mint(stage):
    spots = (
        [(0, -24, 1.3)],
        [(-11, -36, 1.2), (25, -30, 0.92)],
        [(0, -45, 1.22), (-28, -36, 0.92), (28, -36, 0.92)],
    )[stage]
    cones = (_mint_ice(scoops) for scoops in (stage + 1, max(stage, 1), stage))
    return bouquet(spots, *cones, tone=FOREST, width=5, bend=0.7) + fan(leaf(FOREST, 30 + 5 * stage, 17), 40, 68, y=-5)


def _cob():
    bands = rect(-20, -42, 40, 14, YELLOW.base) + rect(-20, -64, 40, 12, WHITE)
    kernel = body(shapes.rounded([(0, -72), (21, -29), (-21, -29)], 11), ORANGE, bands) + shine(-6, -46, 6, 1.8, -66)
    return _cone() + kernel + cherry(0, -65, 6.5)


def corn_and_cherry(stage):
    height = (26, 54, 78)[stage]
    ears = ([], [(-4, -30, 0.9, -42), (4, -18, 0.86, 46)], [(-5, -62, 0.98, -44), (5, -58, 0.98, 46)])[stage]
    if stage == LADEN:
        ears += [(-5, -22, 0.92, -60), (5, -18, 0.92, 62)]
    husk = body("M0 0C6 -30 34 -40 48 -14C32 -26 14 -16 0 0Z", LIME, line("M3 -6Q20 -36 44 -19", LIME.dark, 1))
    husks = scatter([(0, -y, 1 + 0.2 * stage - y / 200) for y in range(0, height - 10, 32)], mirrored(husk))
    top = place(_cob(), fan(leaf(LIME, 26, 8), 26, y=4), y=-height, scale=1.03)
    return husks + scatter(ears, _cob()) + wood(LIME, (10, 6, (0, 0), (0, -height))) + top


def _trumpet(tone):
    horn = "M-3 0C-4 -14 -7 -24 -16 -32H16C7 -24 4 -14 3 0Z"
    bands = line("M-10 -8L10 -13M-12 -18L12 -23", WHITE, 3, opacity=0.85)
    throat = ellipse(0, -33, 11, 5, radial(tone.line, tone.line, tone.dark, centre=(0.5, 0.8), radius=0.8))
    mouth = body(shapes.oval(0, -33, 17.5, 9.5), tone, throat, depth=1.6)
    return body(horn, tone, bands) + mouth + shine(-10, -39, 4, 1.3, -15) + fan(leaf(GREEN, 11, 5), 30, y=3)


def whistle_candy(stage):
    height = (58, 88, 112)[stage]
    spots = (
        [(0, -56, 1.15, 14), (-1, -36, 0.85, -62)],
        [(0, -86, 1.08, -10), (1, -62, 1.1, 64), (-1, -44, 1.1, -68)],
        [(0, -110, 1.15, 4), (-1, -90, 1.1, -58), (1, -80, 1.2, 64), (-1, -52, 1.35, -80), (1, -38, 1.35, 84)],
    )[stage]
    tune = ([(42, -66, 1, 10)], [(44, -114, 1.1, 12), (-48, -100, 0.9, -14)],
            [(52, -138, 1.25, 12), (-46, -142, 1, -14), (64, -84, 0.9, 16), (-67, -92, 0.9, -10)])[stage]
    note = stalk("M3.5 0V-14Q6 -10 10 -9", GOLD, 1.6) + bead(0, 0, 4.6, GOLD)
    spire = wood(GREEN, (7, 4, (0, 0), (1, -height / 2), (0, -height))) + fan(leaf(GREEN, 32, 12), 66)
    return spire + scatter(spots, *map(_trumpet, (PURPLE, BLUE, PINK))) + scatter(tune, note)
