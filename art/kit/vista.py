"""A land seen from the side, 640 x 1136: sky, three ranges of hills and its props."""

import random

from kit.lands import litter
from kit.scenery import thicket
from kit.sweets import (BLUE, CLOUD, MINT, ORANGE, PINK, SKY, WHITE, at, box, curve, dark, drips, fade, fill, glow,
                        ground_shadow, halo, inside, light, line, mirrored, mix, oval, puffs, rays, rounded, sparkle)

WIDTH, HEIGHT = 640, 1136
SCREEN = box(0, 0, WIDTH, HEIGHT)


def sky(land):
    chance = random.Random(land.name)
    paint = fill(SCREEN, land.sky[-1]) + fill(box(0, 0, WIDTH, 700), fade(*land.sky))
    if land.is_night:
        stars = (at(chance.uniform(0, WIDTH),
                    chance.uniform(0, 620),
                    sparkle(0, 0, chance.uniform(2, 7)),
                    opacity=chance.choice((0.4, 0.8))) for _ in range(80))
        return (paint + glow(120, 380, 300, PINK, 0.2) + glow(520, 250, 200, SKY, 0.4) + "".join(stars)
                + fill(oval(520, 250, 42), "#fff6d1") + fill(puffs((506, 238, 9), (536, 262, 7),
                                                                   (512, 270, 4)), "#eddfb4"))
    puff = fill(CLOUD, fade((WHITE, 0.95), (WHITE, 0.75), (land.sky[1], 0.7)))
    clouds = ((70, 262, 1.5), (590, 330, 1.25), (330, 215, 0.7), (400, 60, 1), (230, 440, 0.95), (520, 500, 0.7),
              (20, 520, 0.8))
    return (paint + at(500, 240, rays(620, 14, halo(
        (WHITE, 0.26), (WHITE, 0.07),
        (WHITE, 0)))) + glow(500, 240, 170, "#fffbd9", 0.9) + fill(oval(500, 240, 40), "#fffbe0")
            + "".join(at(x, y, puff, scale=size, opacity=0.85) for x, y, size in clouds))


def hill(heights, colour):
    step = (WIDTH + 80) / (len(heights) - 1)
    crest = curve([(-40 + step * i, y) for i, y in enumerate(heights)])
    shape = crest + f"V{min(heights) + 420}H-40Z"
    return fill(shape, fade(light(colour, 0.12), colour, dark(colour, 0.1))) + line(crest, light(colour, 0.35), 4, 0.7)


def cloud_bank(y, colour, size):
    return "".join(
        at(x, y + 26 * (i % 2), fill(CLOUD + box(-62, 10, 126, 90), fade(colour, colour, (colour, 0))), scale=size)
        for i, x in enumerate(range(0, WIDTH + 100, round(95 * size))))


def horizon(land):
    if land.name == "beach":
        waves = "".join(f"M{x} {y}q12 -7 24 0t24 0"
                        for x, y in ((40, 650), (250, 630), (470, 660), (150, 700), (370, 716), (560, 730)))
        return (hill((640, 590, 640, 700, 700, 610, 580), "#9fdcd0")
                + fill(box(0, 610, WIDTH, 300), fade(light(land.far), land.far, "#8ff0e8"))
                + line(waves, WHITE, 3, 0.6))
    if land.name == "clouds":
        arcs = (line(oval(320, 720, 330 - 20 * i), colour, 20, 0.45)
                for i, colour in enumerate((PINK, ORANGE, "#fff080", MINT, BLUE)))
        return "".join(arcs) + cloud_bank(640, land.far, 1.5) + cloud_bank(720, "#fff5fb", 1.9)
    ridges = ""
    for x, top, haze in ((330, 520, 0.5), (70, 470, 0.25), (570, 500, 0.15)):
        peak = rounded([(x, top), (x + 300, 860), (x - 300, 860)], 0.2)
        icing = f"M{x - 120} {top}h240v92" + drips(x - 120, top + 92, 240, (16, 30, 14, 36, 18, 28)) + "Z"
        ridges += fill(peak, fade(mix(land.far, land.sky[-1], haze), mix(land.far, land.sky[-1], 0.55))) + inside(
            peak, fill(icing, WHITE, 0.16 if land.is_night else 0.55))
    return ridges + hill((700, 660, 700, 720, 670, 690), mix(land.ground, land.far, 0.6))


def standing(land, *spots):
    return "".join(at(x, y, "" if kind == "flat" else ground_shadow(0, 0, 56, opacity=0.2), land.prop(kind), scale=size)
                   for kind, x, y, size in spots)


def vista(land, haze):
    """`haze` (0 to 1) veils the middle distance, where the board stands."""
    chance = random.Random(land.name)
    strewn = (at(chance.uniform(0, WIDTH), chance.uniform(900, HEIGHT), litter(land, chance), scale=1.2)
              for _ in range(44))
    middle_ground = light(land.ground) if land.name == "beach" else mix(land.ground, land.far, 0.22)
    veil = land.sky[1] if land.is_night else land.sky[-1]
    corner = thicket(land.hedge, (-330, 1090, 56), (-276, 1128, 50), (-210, 1156, 44))
    return (sky(land) + horizon(land) + hill(
        (790, 750, 770, 790, 760, 745), middle_ground) + standing(land, ("tall_a", 60, 775, 0.6),
                                                                  ("tall_b", 128, 772, 0.48),
                                                                  ("tall_a", 392, 796, 0.42),
                                                                  ("landmark", 528, 812, 1.05))
            + fill(box(0, 420, WIDTH, 480), fade((veil, 0), (veil, haze), (veil, haze))) + hill(
                (840, 856, 892, 884, 860, 850), land.ground) + hill(
                    (1040, 1000, 985, 1010, 1000, 960), dark(land.ground, 0.07)) + "".join(strewn) + at(
                        0, 0,
                        standing(land, ("flat", 400, 975, 0.95), ("tall_a", 68, 985, 1.1), ("tall_b", 574, 1000, 1.05),
                                 ("small_a", 150, 990, 0.8),
                                 ("small_b", 500, 1040, 0.85))) + at(WIDTH / 2, 0, mirrored(corner)))
