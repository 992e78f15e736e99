"""The game's logo and the two marks of the splash screen."""

from kit.lettering import game_logo, wordmark
from kit.scenery import moon
from kit.sweets import DROP, GOLD, INK, ORANGE, at, box, centred, dark, fill, gleam, glow, line, oval, solid, sparkle
from kit.treasure import gold_star, leaf


def publisher():
    """Plumwick: a plum burning like a candle."""
    plum = "#7b3fc4"
    emblem = (glow(0, -88, 52, GOLD, 0.5) + line("M0 -44V-70", INK, 5)
              + at(0, -90, solid(DROP, ORANGE, edge=0), scale=0.85) + at(0, -84, fill(DROP, "#fff0a0"), scale=0.42)
              + at(4, -46, leaf(), turn=70, scale=1.4) + solid("M0 -44C70 -72 84 56 0 62C-84 56 -70 -72 0 -44Z",
                                                               plum,
                                                               line("M0 -44Q24 0 8 50", dark(plum, 0.3), 4),
                                                               depth=12,
                                                               edge=0) + gleam(-30, -20, 13, -55, 0.6))
    return centred(380, 324, at(0, -20, emblem), at(0, 112, wordmark("plumwick", "#4d2585"), scale=0.56))


def studio():
    """Moonpuddle: the moon asleep over its reflection."""
    night = "#2c3e94"
    ripples = line("M-30 40H30M-18 53H22M-8 65H8", "#ffe270", 6)
    emblem = solid(oval(0, 0, 88),
                   night,
                   fill(box(-90, 26, 180, 70), "#3f8fe0"),
                   ripples,
                   sparkle(-56, -24, 7),
                   sparkle(52, -10, 6),
                   depth=4,
                   edge=0) + at(2, 30, moon(), scale=0.78)
    return centred(460, 324, at(0, -44, emblem), at(0, 112, wordmark("moonpuddle", night), scale=0.5))


def sprites():
    ornaments = (at(-176, -118, gold_star(), scale=0.36, turn=-16) + at(262, -92, gold_star(), scale=0.5, turn=18)
                 + sparkle(176, -112, 15) + sparkle(-70, -118, 10))
    yield "logo", centred(620, 220, at(8, 26, game_logo(), ornaments), zoom=0.77)
    yield "publisher", publisher()
    yield "studio", studio()
