"""The watering can, and the air shop's vessels from a glass to a fountain."""

from kit.sweets import (BISCUIT, CLOUD, COCOA, CREAM, GOLD, GREY, MINT, PINK, RED, TOFFEE, WHITE, at, box, centred, dark,
                        fade, fill, gleam, line, mirrored, oval, puffs, solid, sparkle, tube)
from kit.treasure import flower, water_drop

WATER, GLASS, GLASS_INK = "#3cb8ff", "#e4f7ff", "#3d84bd"


def drop(x, y, size, turn=0):
    return at(x, y, water_drop(), scale=size, turn=turn)


def vessel(outline, level):
    """Glass, with water up to y = `level`."""
    wave = f"M-90 {level}" + "q11 -6 22 0t22 0" * 5
    bubbles = fill(puffs((12, level + 18, 3), (-8, level + 30, 2), (18, level + 36, 2)), WHITE, 0.6)
    water = fill(wave + "V90H-90Z", fade("#6fd4ff", "#1f86ea", "#1f86ea")) + line(wave, WHITE, 2.5, 0.85) + bubbles
    return solid(outline, GLASS, water, depth=5, ink=GLASS_INK)


def can(body):
    """About 190 across, spout to the left. `body` draws the outline that it is given."""
    rose = at(-78, -36, solid("M-7 14L-19 -6H19L7 14Z", GOLD, depth=3), solid(oval(0, -7, 20, 7), CREAM, depth=2),
              line("M-10 -7h.1M0 -7h.1M10 -7h.1", COCOA, 3), turn=-42)
    return (tube("M46 -26C98 -44 98 36 50 34", PINK, 11) + tube("M-34 32L-70 -26", PINK, 15) + rose
            + body("M-34 -42H42Q54 6 56 44Q4 60 -48 44Q-46 6 -34 -42Z")
            + solid("M-50 38Q4 54 58 38V48Q4 66 -50 48Z", PINK, depth=3)
            + solid(box(-41, -52, 90, 15, 7.5), PINK, depth=3) + line("M-27 -24Q-33 0 -34 20", WHITE, 5, 0.7))


def stored_can(full):
    drawing = can(lambda outline: vessel(outline, -32 if full else 8))
    spill = drop(-16, -68, 0.42, -20) + drop(10, -76, 0.55) + drop(34, -66, 0.36, 24) + sparkle(66, -58, 11)
    return at(4, 12, drawing, spill if full else "")


def tumbler():
    return tube("M6 10L16 -36L30 -42", PINK, 5) + vessel("M-24 -24H24L18 36Q0 41 -18 36Z", -8) + gleam(-13, 4, 10, 84)


def bottle():
    return (solid(box(-9, -46, 18, 16, 4), TOFFEE, depth=3)
            + vessel("M-10 -34H10V-20C42 -8 38 42 0 42S-42 -8 -10 -20Z", -4) + gleam(-17, 6, 8, -60))


def bucket():
    return (tube("M-33 -12C-34 -54 34 -54 33 -12", GREY, 4) + solid("M-35 -14H35L27 36Q0 45 -27 36Z", RED, depth=6)
            + solid(oval(0, -14, 36, 11), WHITE, depth=2) + solid(oval(0, -14, 30, 7), WATER, depth=2, edge=1)
            + drop(0, 17, 0.5))


def barrel():
    staves = line("M-14 -30Q-19 6 -14 44M14 -30Q19 6 14 44", dark(TOFFEE, 0.25), 1.8)
    hoops = line("M-44 -12Q0 2 44 -12M-44 22Q0 36 44 22", GOLD, 6)
    return (solid("M-32 -28H32Q46 6 32 38Q0 48 -32 38Q-46 6 -32 -28Z", TOFFEE, staves, hoops, depth=6)
            + solid(oval(0, -28, 33, 10), BISCUIT, depth=2) + solid(oval(0, -28, 27, 6.5), WATER, depth=2, edge=1)
            + drop(36, 28, 0.5))


def rain_cloud():
    eyes = fill(puffs((-12, -12, 2.6, 3.4), (12, -12, 2.6, 3.4)), COCOA) + line("M-5 -6Q0 0 5 -6", COCOA, 2)
    cheeks = fill(puffs((-21, -5, 4.5, 3), (21, -5, 4.5, 3)), PINK, 0.5)
    return (drop(-26, 26, 0.42) + drop(0, 32, 0.48) + drop(26, 25, 0.42)
            + at(0, -16, solid(CLOUD, WHITE, depth=8, edge=2.8, ink=GLASS_INK), scale=0.72) + eyes + cheeks)


def fountain():
    jets = mirrored(tube("M0 -10C0 -52 34 -48 37 12", WATER, 6, 1.4), tube("M0 -14C2 -36 18 -34 19 -10", WATER, 4, 1.2))
    return (solid(oval(0, 16, 44, 9), WATER, depth=2) + jets + solid(box(-6, -4, 12, 24, 3), GOLD, depth=3)
            + solid("M-24 -10H24Q20 6 0 6T-24 -10Z", GOLD, depth=3) + solid("M-47 18H47Q44 44 0 44T-47 18Z", GOLD)
            + gleam(-28, 27, 7, 20) + sparkle(-40, -34, 8, GOLD) + sparkle(41, -38, 6, GOLD))


def sprites():
    painted = can(lambda outline: solid(outline, MINT, depth=9)) + at(6, 2, flower(WHITE), scale=1.1)
    yield "watering_can", centred(120, 84, painted, zoom=0.6)
    yield "Stored_water_can", centred(250, 196, stored_can(False), zoom=1.2)
    yield "Stored_water_can_full", centred(250, 196, stored_can(True), zoom=1.2)
    for number, product in enumerate((tumbler, bottle, bucket, barrel, rain_cloud, fountain), 1):
        yield f"product_{number}", centred(92, 88, product(), zoom=0.88)
