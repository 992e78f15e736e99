"""The promotion strips. Each is three images, one above the other, and the last repeats the first."""

from kit import scenery
from kit.lettering import wordmark
from kit.sweets import (BLUE, GOLD, GREEN, PINK, PURPLE, WHITE, at, box, fade, fill, inside, line, oval, picture, rounded,
                        solid, sparkle)
from kit.treasure import water_drop

WIDTH, HEIGHT = 400, 84
IMAGE = box(0, 0, WIDTH, HEIGHT)


def title(first, second, colour, shade):
    words = at(-10, 0, wordmark(first, "{0}")) + at(372, 0, wordmark(second, "{0}"))
    return at(150, 54, at(0, 9, words.format(shade)), words.format(colour), scale=0.3)


def play_button():
    arrow = fill(rounded([(-7, -12), (13, 0), (-7, 12)]), WHITE)
    return at(360, 42, solid(oval(0, 0, 23), GREEN, depth=4), arrow)


def moon_drop(top, bottom, companion):
    stars = "".join(sparkle(x, y, size) for x, y, size in ((104, 14, 5), (196, 72, 4), (250, 13, 6), (316, 70, 5), (12, 70, 4)))
    return (fill(IMAGE, fade(top, bottom)) + stars + companion + at(76, 46, water_drop(), scale=0.5)
            + title("moon", "drop", "#ffe680", "#2a1a66") + play_button())


def duck_pond():
    ripples = line("M96 74q8 -5 16 0t16 0M210 78q8 -5 16 0t16 0M290 73q8 -5 16 0t16 0", WHITE, 2, 0.7)
    return (fill(IMAGE, fade("#7fd8ff", "#d9f6ff")) + fill(f"M0 66Q200 58 {WIDTH} 66V{HEIGHT}H0Z", BLUE) + ripples
            + at(36, 100, scenery.duck(), scale=1.25) + title("duck", "pond", PINK, WHITE) + play_button())


def strip(first, second):
    images = (at(0, HEIGHT * i, inside(IMAGE, image)) for i, image in enumerate((first, second, first)))
    return picture(WIDTH, 3 * HEIGHT, *images)


def sprites():
    night = moon_drop("#35247e", PURPLE, at(46, 86, scenery.moon(), scale=0.58))
    dusk = moon_drop(PURPLE, PINK, at(44, 78, scenery.planet(GOLD), scale=0.5))
    yield "banners", strip(night, duck_pond())
    yield "banners_korean", strip(night, dusk)
