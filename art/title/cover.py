"""The title picture: the mascot on the road that leads through the lands."""

from kit.lands import LANDS
from kit.mascot import pim
from kit.scenery import bush, cake, candy_cane, castle, flowers, lollipop, thicket
from kit.sweets import (BLUE, CLOUD, GOLD, GREEN, HEART, ORANGE, PINK, PURPLE, RED, WHITE, at, box, dark, fade, fill,
                        gleam, glow, ground_shadow, halo, line, mirrored, oval, picture, polar, puffs, rays, rounded,
                        solid, sparkle)
from kit.treasure import gold_star, water_drop
from kit.vista import HEIGHT, SCREEN, WIDTH, hill, horizon


def sweet(outline, colour):
    return solid(outline, colour, depth=6) + gleam(-10, -9, 6)


def shower():
    """The sweets that burst out behind the mascot."""
    hexagon = rounded([polar(28, 30 + 60 * i) for i in range(6)])
    sweets = ((sweet(HEART, RED), 92, 610, 1.35, -18), (at(0, 0, gold_star(), scale=0.56), 170, 500, 1.3, -14),
              (water_drop(), 284, 452, 1.05, -6), (sweet(box(-22, -22, 44, 44, 13), GREEN), 390, 462, 1.05, 16),
              (sweet(hexagon, PURPLE), 490, 516, 1.2, 12), (sweet(oval(0, 0, 24), ORANGE), 556, 616, 1.25, 0))
    sparkles = ((120, 540, 12), (228, 448, 9), (340, 430, 8), (446, 456, 11), (548, 540, 9), (60, 690, 9))
    return ("".join(
        glow(x, y, 62, WHITE, 0.7) + at(x, y, drawing, scale=size, turn=turn)
        for drawing, x, y, size, turn in sweets) + "".join(sparkle(*spot) for spot in sparkles))


def sprites():
    meadow, _, candy, *_ = LANDS
    road = "M226 850C230 940 120 990 90 1140H550C520 990 410 940 414 850Z"
    cobbles = puffs((270, 930, 22, 8), (356, 944, 26, 9), (240, 984, 28, 10), (404, 1000, 28, 11), (318, 1020, 32, 12),
                    (196, 1062, 34, 13), (440, 1076, 36, 14), (306, 1104, 40, 15))
    distance = (horizon(candy) + hill((790, 745, 770, 790, 750, 735), "#ffc4e0")
                + at(84, 790, castle(), scale=0.82) + at(556, 790, cake(), scale=0.8))
    foreground = (
        hill((850, 846, 826, 826, 846, 850), meadow.ground) + hill(
            (1010, 990, 1020, 1020, 985, 970), dark(meadow.ground, 0.07)) + line(road, "#e8b070", 8)
        + fill(road, fade("#fff3d1", "#ffdf9e")) + at(0, 3, fill(cobbles, "#f0c583")) + fill(cobbles, "#fff6dc")
        + at(70, 985, lollipop(PINK), scale=1.35, turn=-5) + at(566, 990, candy_cane(), scale=1.3, turn=4)
        + at(150, 925, bush(GREEN, RED), scale=0.9) + at(490, 930, candy.prop("small_a"))
        + at(70, 1060, flowers(WHITE, GOLD, BLUE)) + at(572, 1062, flowers(PINK, WHITE, PURPLE))
        + at(WIDTH / 2, 0, mirrored(thicket(meadow.hedge, (-330, 1100, 56), (-276, 1134, 50), (-214, 1162, 44)))))
    radiance = at(320, 690, rays(760, 16, halo((WHITE, 0.7), (WHITE, 0.16),
                                               (WHITE, 0)))) + glow(320, 670, 330, "#fffbd0", 0.9)
    clouds = "".join(
        at(x, y, fill(CLOUD, WHITE, 0.85), scale=size)
        for x, y, size in ((60, 90, 1.5), (570, 60, 1.2), (610, 420, 1.2), (10, 440, 1)))
    yield "picture", picture(WIDTH, HEIGHT, fill(SCREEN, fade("#3fa5ff", "#8fdcff", "#ffe3f0", "#ffe3f0")), radiance,
                             clouds, distance, foreground, shower(), ground_shadow(320, 884, 150, 28),
                             at(320, 730, pim("open", "laugh", (50, 50), -3), scale=1.55))
