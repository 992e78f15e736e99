"""Pim, the mascot: a rice-cake dumpling in a strawberry cap, about 200 across and drawn round the origin."""

from kit.sweets import (DROP, GREEN, INK, MINT, WHITE, at, box, fade, fill, gleam, halo, inside, line, mirrored, oval,
                        solid, tube)
from kit.treasure import bow, leaf, water_drop

DOUGH, OUTLINE = "#fff0dc", "#96503a"
BODY = "M0 -72C52 -72 84 -26 84 24C84 68 50 84 0 84C-50 84 -84 68 -84 24C-84 -26 -52 -72 0 -72Z"
CAP = ("M-84 -12C-86 -62 -46 -92 0 -92C46 -92 86 -62 84 -12Q78 2 62 -16Q46 -8 32 -28Q16 -14 0 -32"
       "Q-16 -14 -32 -28Q-46 -8 -62 -16Q-78 2 -84 -12Z")
SEEDS = ((-62, -38), (-42, -58), (-34, -40), (-14, -52), (14, -52), (34, -40), (42, -60), (62, -38))


def _open_eye(dx=0, dy=0):
    return at(dx, dy, fill(oval(0, 0, 11, 13.5), fade(INK, INK, "#a34a5e")),
              fill(oval(-3.5, -5, 4.6) + oval(4, 5, 2.1), WHITE))


def _both(eye):
    return at(-33, 12, eye) + at(33, 12, eye)


def _laugh(size):
    mouth = "M-13 0Q0 3 13 0C14 22 -14 22 -13 0Z"
    return at(0,
              27,
              line(mouth, INK, 3.5),
              fill(mouth, "#9c2748"),
              inside(mouth, fill(oval(0, 17, 10, 8), "#ff8ba0")),
              scale=size)


EYES = {
    "open": _both(_open_eye()),
    "shut": _both(line("M-11 2Q0 10 11 2", INK, 4.5)),
    "glad": _both(line("M-11 5Q0 -12 11 5", INK, 5)),
    "wink": at(-33, 12, _open_eye()) + at(33, 12, line("M10 -7L-8 1L10 7", INK, 5)),
    "up": _both(_open_eye(4, -3)) + line("M-42 -7H-25M28 -10Q37 -15 46 -9", OUTLINE, 3.2),
    "sad": _both(_open_eye(0, 3) + line("M-11 14Q0 20 11 14", "#7fd0ff", 5))
    + mirrored(line("M22 -8Q32 0 45 0", OUTLINE, 3.5)) + at(46, 46, water_drop(), scale=0.36),
}
MOUTHS = {
    "smile": _laugh(0.75),
    "laugh": _laugh(1.2),
    "pout": line("M-10 42Q0 30 10 42", INK, 4),
    "hmm": line("M-5 37Q3 33 10 36", INK, 4),
}


def _dough(outline, depth):
    return solid(outline, DOUGH, depth=depth, edge=2.8, ink=OUTLINE)


def head(eyes="open", mouth="smile", droop=0):
    """Body, cap and face, without limbs."""
    seeds = (at(x, y, fill(DROP, "#ffe9a3"), scale=0.17, turn=-x / 2) for x, y in SEEDS)
    crown = "".join(
        at(0, 0, leaf(), turn=turn, scale=size)
        for turn, size in ((-98, 1.2), (98, 1.2), (-138, 0.95), (138, 0.95), (180, 0.75)))
    return (_dough(BODY, 11) + inside(BODY, at(0, 6, fill(CAP, "#e09a78", 0.35)))
            + solid(CAP, "#ff4468", *seeds, depth=8, edge=2.8) + gleam(-52, -62, 13, -42, 0.7)
            + at(0, -90, crown, at(0, 0, tube("M0 0Q-2 -14 9 -20", GREEN, 7), turn=droop))
            + mirrored(fill(oval(55, 35, 19, 13), halo(("#ff7d9c", 0.8), ("#ff7d9c", 0.55), ("#ff7d9c", 0))))
            + EYES[eyes] + MOUTHS[mouth])


def pim(eyes="open", mouth="smile", arms=(132, 132), tilt=0, droop=0):
    """The whole figure. An arm's angle is 0 straight up and 180 hanging down; left arm first."""
    def arm(angle):
        return at(71, 32, _dough(box(-13, -44, 26, 50, 13), 5), turn=angle)

    feet = mirrored(solid(oval(34, 84, 23, 14), "#ff6f8e", edge=2.6))
    collar = at(0, 74, bow(MINT), scale=0.62)
    return at(0, 0, feet, at(0, 0, arm(arms[0]), flip=True), arm(arms[1]), head(eyes, mouth, droop), collar, turn=tilt)
