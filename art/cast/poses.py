"""The mascot's poses. All share one size and one footing, so a sprite can be swapped in place."""

from kit.mascot import head, pim
from kit.sweets import BLUE, CREAM, GOLD, MINT, PINK, PURPLE, WHITE, at, centred, oval, solid, sparkle, tube
from kit.treasure import gold_star

CONFETTI = ((-108, -70, PINK), (-84, -108, BLUE), (-46, -118, GOLD), (52, -116, MINT), (112, -98, PURPLE),
            (-116, 62, GOLD), (114, 66, BLUE))


def sprites():
    confetti = "".join(at(x, y, tube("M-5 0H5", colour, 6, 1), turn=x * 3) for x, y, colour in CONFETTI)
    thoughts = "".join(solid(oval(*spot), WHITE, depth=2) for spot in ((94, -58, 5), (104, -76, 8), (106, -104, 14)))
    wand = tube("M98 8L106 -40", CREAM, 6) + at(106, -54, gold_star(), scale=0.44, turn=12)
    poses = {
        "idle": pim(),
        "blink": pim("shut"),
        "cheer": pim("glad", "laugh", (48, 48)) + sparkle(-104, -46, 13, GOLD) + sparkle(106, -54, 10, GOLD),
        "sulk": pim("sad", "pout", (165, 165), -4, 70),
        "think": pim("up", "hmm", (150, 30), 5) + thoughts,
        "celebrate": confetti + wand + pim("wink", "laugh", (55, 48), -5),
        "guide": pim("open", "laugh", (70, 145), 4),
    }
    for name, pose in poses.items():
        yield name, centred(260, 250, at(0, 10, pose), zoom=0.97)
    yield "portrait", centred(88, 88, at(0, 13, head()), zoom=0.42)
