"""Stage buttons, the player's marker and the props of every land."""

from kit.lands import LANDS, PROP_KINDS
from kit.mascot import head
from kit.scenery import door, window
from kit.sweets import (BLUE, CLOUD, CREAM, GOLD, GREEN, INK, PINK, RED, WHITE, at, blurred, box, centred, dark, fade,
                        fill, gleam, ground_shadow, line, mirrored, oval, picture, polar, puffs, solid, star, tube)
from kit.treasure import leaf

# Width, height and the foot's distance from the bottom.
PROP_SIZES = {"landmark": (192, 200, 20), "tall": (124, 156, 14), "small": (88, 76, 12), "flat": (164, 84, 10)}
STAGE_COLOURS = {
    "locked": "#b9b4c9",
    "open": BLUE,
    "current": GREEN,
    "cleared": PINK,
    "hell": "#b02fc9",
    "gold": "#ffb81f"
}


def stage_button(colour, *behind):
    """A jelly on a scalloped biscuit."""
    scallops = puffs(*((x, y * 0.88, 10) for x, y in (polar(39, 24 * i) for i in range(15)))) + oval(0, 0, 40, 35)
    return centred(108, 108, ground_shadow(0, 20, 57, 37, 0.4), *behind, at(0, 10, solid(scallops, "#e0a05a", depth=2)),
                   at(0, 4, solid(scallops, CREAM, depth=3, edge=1, ink="#c98a4a")),
                   solid(oval(0, 3, 37, 33), dark(colour, 0.25), depth=1, ink=dark(colour, 0.55)),
                   solid(oval(0, -2, 37, 32), colour, depth=5, edge=0),
                   fill(oval(0, -18, 26, 13), fade((WHITE, 0.45), (WHITE, 0))), gleam(-21, -20, 6.5, -40),
                   zoom=0.92)


def imp():
    horns = mirrored(solid("M8 -16Q22 -18 22 -30Q32 -14 20 -4Z", GOLD, depth=2))
    return (horns + solid(oval(0, 3, 23, 21), "#b02fc9") + mirrored(fill("M4 3L16 -4Q18 8 9 8Z", "#fff2a0"))
            + line("M-8 14Q0 19 8 14", INK, 2.4))


def crown():
    return (solid("M-24 -14L-11 -2L0 -22L11 -2L24 -14L19 19H-19Z" + puffs(
        (-24, -15, 4), (0, -23, 4), (24, -15, 4)), GOLD) + solid(oval(0, 8, 5.5), RED, depth=2, edge=1))


def marker(*face):
    pin = "M0 54C-12 38 -43 22 -43 -10A43 43 0 0 1 43 -10C43 22 12 38 0 54Z"
    return centred(96, 116, solid(pin, GOLD, edge=2.5),
                   solid(oval(0, -10, 35), "#bfeaff", *face, depth=3, edge=1.5, ink="#c97a10"))


def home():
    """The strawberry cottage that the road sets out from."""
    seeds = puffs(*((x, y, 2.6, 3.8) for x, y in ((-44, -72), (-24, -92), (-16, -70), (4, -100), (12, -76), (32, -92),
                                                  (42, -70))))
    roof = "M-66 -58C-70 -136 70 -136 66 -58Q55 -44 44 -56Q33 -42 22 -54Q11 -40 0 -53Q-11 -40 -22 -54Q-33 -42 -44 -56"
    leaves = "".join(at(0, -110, leaf(), turn=turn, scale=0.8) for turn in (-75, 75, -35, 35, 0))
    return picture(160, 170, at(80, 152, ground_shadow(0, 0, 74, 16), solid("M-52 -62H52L56 -8Q0 14 -56 -8Z", CREAM),
                                at(-12, 2, door(BLUE)), window(30, -24, 10),
                                solid(roof + "Q-55 -44 -66 -58Z", RED, fill(seeds, "#ffe9a8"), depth=7),
                                gleam(-38, -92, 8), leaves))


def finish():
    """An arch of candy cane with a chequered banner."""
    arch = "M-104 84V-10C-104 -124 104 -124 104 -10V84"
    squares = "".join(box(-78 + 13 * column, -92 + 13 * row, 13, 13) for column in range(12) for row in range(3)
                      if (column + row) % 2)
    post = solid(oval(104, 88, 22, 13), GOLD, depth=3)
    return centred(264, 264, mirrored(post), tube(arch, WHITE, 20, ink="#a81f55"),
                   line(arch, PINK, 19, 1, "2 40"), solid(box(-78, -92, 156, 39), WHITE, fill(squares, INK), depth=2),
                   mirrored(at(82, -72, solid(star(21), GOLD, depth=3), turn=14)),
                   at(0, -106, crown(), scale=0.9))


def props(land):
    for kind in PROP_KINDS:
        width, height, foot = PROP_SIZES[kind.split("_")[0]]
        shadow = "" if kind == "flat" else ground_shadow(0, 0, width * 0.46, foot - 1)
        yield f"{land.name}_{kind}", picture(width, height, at(width / 2, height - foot, shadow, land.prop(kind)))


def sprites():
    horns = mirrored(solid("M20 -32Q38 -38 38 -55Q56 -34 38 -14Z", RED, depth=3))
    trimmings = {"hell": horns, "gold": at(0, 0, solid(star(57, 0.74, 12), "#ffe566", depth=2, edge=1.4))}
    for name, colour in STAGE_COLOURS.items():
        yield f"stage_{name}", stage_button(colour, trimmings.get(name, ""))
    yield "stage_ring", centred(128, 116, blurred(3, line(oval(0, 0, 54, 48), WHITE, 8, 0.8)),
                                line(oval(0, 0, 54, 48), WHITE, 3))
    yield "icon_hell", centred(60, 64, imp())
    yield "icon_gold", centred(60, 64, crown())
    yield "start", home()
    yield "finish", finish()
    yield "marker", marker(at(0, -4, head(), scale=0.39))
    for name, shape in (("a", CLOUD), ("b", CLOUD + puffs((-66, 16, 13), (4, -20, 22)) + box(-66, 12, 40, 17))):
        yield f"cloud_{name}", centred(176, 96, solid(shape, WHITE, depth=9, edge=0))
    for land in LANDS:
        yield from props(land)
