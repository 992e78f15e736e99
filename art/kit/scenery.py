"""What stands in the lands. Each thing has its foot on the origin.

Landmarks fit 190 x 180, tall things 120 x 140, small things 84 x 62 and flat things 160 x 72.
"""

from kit.sweets import (BISCUIT, BLUE, CLOUD, COCOA, CREAM, GOLD, GREEN, GREY, HEART, INK, MINT, ORANGE, PINK, PURPLE,
                        RED, ROSE, TOFFEE, WHITE, at, box, curve, dark, drips, fade, fill, gleam, glow, inside, light,
                        line, mirrored, oval, plump, polar, puffs, rounded, solid, sparkle, star, tube)
from kit.treasure import bow, flower, gold_star, leaf

BARK, LAMPLIGHT = "#b06f3e", "#ffe680"


# Plants

def tree(colour, fruit=None, trunk=BARK):
    crown = puffs((0, -108, 27), (-28, -93, 24), (28, -93, 24), (-33, -68, 22), (33, -68, 22), (0, -72, 32))
    tufts = line("M-36 -92q7 -11 18 -6M-8 -116q9 -8 19 -1", light(colour, 0.55), 4) + line(
        "M-24 -66q8 8 16 1M12 -82q8 8 17 0", dark(colour, 0.2), 3)
    spots = ((-30, -73), (-8, -96), (24, -104), (33, -69), (4, -62)) if fruit else ()
    return (solid("M-9 -50H9Q8 -12 17 0Q0 6 -17 0Q-8 -12 -9 -50Z", trunk, depth=4)
            + solid(crown, colour, tufts, depth=10)
            + "".join(solid(oval(x, y, 7.5), fruit, depth=3, edge=1.4) + gleam(x - 2.5, y - 3, 2.4) for x, y in spots))


def bush(colour, berry):
    return (solid(puffs(
        (-22, -14, 16), (0, -26, 21), (22, -14, 16)) + box(-24, -18, 48, 21, 6), colour, depth=7) + "".join(
            solid(oval(x, y, 4.5), berry, depth=2, edge=1.2) for x, y in ((-21, -14), (-4, -32), (6, -13), (23, -18))))


def thicket(colour, *circles):
    """Foliage for a picture's edge. It is shaded without filters, which would show where the edge cuts it."""
    caps = (fill(oval(x, y, r), fade(light(colour, 0.3), colour, dark(colour, 0.14, 0.5))) for x, y, r in circles)
    return line(puffs(*circles), dark(colour, 0.28, 0.5), 4) + "".join(caps)


def flowers(*colours):
    return "".join(at(x, 0, tube(f"M0 0V{-tall}", GREEN, 3.5, 1.3), mirrored(at(0, 0, leaf(), turn=52, scale=0.48)),
                      at(0, -tall, flower(colour), scale=0.66))
                   for (x, tall), colour in zip(((0, 43), (-24, 26), (24, 23)), colours))


def pine():
    def tier(y, half):
        shape = f"M0 {y - 52}Q{half / 2} {y - 18} {half} {y}Q0 {y + 16} {-half} {y}Q{-half / 2} {y - 18} 0 {y - 52}Z"
        return solid(shape, "#2fae8c",
                     fill(f"M-50 {y - 60}H50V{y - 16}" + drips(-50, y - 16, 100, (8, 6, 9, 7, 8)) + "Z", WHITE))

    return solid(box(-8, -24, 16, 26, 4), BARK) + tier(-22, 50) + tier(-52, 40) + tier(-80, 29)


def palm(colour):
    frond = solid("M0 0C14 -22 46 -18 54 10L42 2L38 8L29 -1L23 5Q12 -2 0 0Z", colour, depth=4)
    trunk = solid("M-4 -98H7Q-4 -50 4 0Q-7 5 -19 0Q-19 -56 -4 -98Z", "#d69a58",
                  line("M-20 -18h30M-20 -36h30M-20 -54h30M-20 -72h30", BARK, 2), depth=4)
    return (trunk + at(
        1, -96, mirrored(*(at(0, 0, frond, turn=turn, scale=size)
                           for turn, size in ((-48, 0.75), (-10, 1), (30, 0.85)))))
            + solid(oval(-6, -90, 7), BARK, depth=3) + solid(oval(7, -88, 7), BARK, depth=3))


def cactus():
    green = "#4fbf6b"
    return (tube("M-8 -44H-22Q-36 -44 -36 -60V-80M8 -30H22Q36 -30 36 -46V-62", green, 20)
            + solid("M-18 0V-100A18 18 0 0 1 18 -100V0Q0 7 -18 0Z", green,
                    line("M-6 -104V0M7 -104V0", dark(green, 0.25), 2, dash="7 6"))
            + at(8, -117, flower(PINK), scale=0.62))


def barrel_cactus():
    return (solid(oval(0, -19, 26, 22), "#6ccb62", line(oval(0, -19, 9, 24) + oval(0, -19, 19, 24), "#3d9a4e", 1.6))
            + at(0, -43, flower(GOLD, RED), scale=0.6))


def mushroom(colour):
    cap = "M-52 -74C-52 -146 52 -146 52 -74Q0 -56 -52 -74Z"
    spots = fill(puffs((-28, -96, 10), (6, -114, 9), (32, -90, 9), (0, -82, 7)), CREAM, 0.92)
    return (solid("M-12 -72H12Q12 -30 20 -2Q0 8 -20 -2Q-12 -30 -12 -72Z", "#ffeedd", ink="#7c5a8c")
            + solid(cap, colour, spots, depth=8))


def cluster(*things):
    """Three tall things made small and stood together."""
    return "".join(at(x, y, thing, scale=size, turn=x / 3)
                   for thing, (x, y, size) in zip(things, ((-2, -2, 0.44), (-22, 1, 0.28), (21, 2, 0.31))))


def pumpkin():
    return (tube("M0 -38Q0 -48 7 -51", GREEN, 6) + solid(puffs((-14, -19, 18, 21), (14, -19, 18, 21)), ORANGE)
            + solid(oval(0, -19, 14, 22), ORANGE, edge=1.2) + gleam(-21, -28, 4, -55))


# Buildings

def window(x, y, radius=9):
    return (solid(oval(x, y, radius), LAMPLIGHT, depth=2, ink=COCOA)
            + line(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}", COCOA, 1.6))


def door(colour):
    return solid("M-14 1V-24A14 14 0 0 1 14 -24V1Z", colour, depth=3) + fill(oval(7, -15, 2.2), GOLD)


def cottage(wall, roof):
    eaves = "M-54 -134H54Q62 -134 66 -122L82 -72" + drips(-82, -72, 164,
                                                          (14, 10, 16, 9, 15, 10, 14)) + "L-66 -122Q-62 -134 -54 -134Z"
    tiles = line("".join(f"M{x} {y}q9 10 18 0" for y, start in ((-118, -52), (-98, -62)) for x in range(start, 60, 22)),
                 dark(roof, 0.16), 2.2)
    return (fill(puffs((46, -166, 7), (58, -172, 5)), WHITE, 0.8) + solid(box(28, -154, 22, 34, 4), "#d9765a")
            + solid(box(-66, -84, 132, 86, 9), wall) + solid(eaves, roof, tiles, depth=7)
            + solid(rounded([(0, -130), (26, -92), (-26, -92)], 0.12), wall, depth=3) + window(0, -104, 7)
            + at(0, 0, door("#d9553f"), scale=1.2)
            + mirrored(window(41, -36, 11), at(50, 3, bush(GREEN, PINK), scale=0.5)))


def windmill():
    sail = solid(box(-2, -66, 22, 50, 4),
                 WHITE,
                 line("M9 -66V-16M0 -54h20M0 -41h20M0 -28h20", ROSE, 2),
                 depth=2,
                 ink=COCOA)
    sails = (at(0, 0, sail, tube("M0 0V-66", BARK, 3.5, 1.4), turn=35 + 90 * i) for i in range(4))
    return (solid(
        "M-28 -106H28L44 -2Q0 10 -44 -2Z", "#ffedc9", line("M-34 -48h12M20 -36h14M-38 -22h12", "#e9c48e", 5), depth=8)
            + solid("M-36 -100C-36 -152 36 -152 36 -100Q0 -92 -36 -100Z", RED) + at(0, 3, door(BLUE))
            + window(0, -56, 8) + at(0, -108, *sails, solid(oval(0, 0, 8), GOLD, depth=3))
            + at(-54, 3, bush(GREEN, WHITE), scale=0.7) + at(58, 3, flowers(PINK, GOLD, WHITE), scale=0.7))


def lighthouse():
    stripes = fill("M-40 -96L40 -110V-86L-40 -72ZM-40 -48L40 -62V-38L-40 -24Z", RED)
    return (glow(0, -134, 44, LAMPLIGHT)
            + solid("M-20 -118H20L34 -4Q0 6 -34 -4Z", WHITE, stripes, depth=7, ink="#8f3550")
            + solid(box(-15, -146, 30, 28, 4), LAMPLIGHT, line("M-5 -146v28M6 -146v28", TOFFEE, 2), depth=2)
            + solid(box(-29, -123, 58, 10, 5), BLUE, depth=3) + solid("M-22 -145Q-14 -164 0 -168Q14 -164 22 -145Z", RED)
            + at(0, 1, door(BLUE), scale=0.8) + at(-48, 4, rocks("#b8b2cc"))
            + at(50, 5, rocks("#b8b2cc"), scale=0.75, flip=True))


def pyramid():
    wafer = line("".join(f"M-90 {-y}H90" for y in range(20, 130, 20)) + "M0 -140L-50 4M0 -140L-14 6M0 -140L58 2",
                 "#d88f3c", 2)
    return (solid("M0 -142L88 -10L26 6L-88 -4Z", "#ffcf70", wafer, fill("M0 -142L90 -10L26 8Z", "#c96a2a", 0.4),
                  fill("M-40 -150H40V-104" + drips(-40, -104, 80, (8, 16, 10, 18, 8)) + "Z", CREAM))
            + at(-26, 1, door(COCOA)) + cherry(0, -148))


def mushroom_house():
    spots = fill(puffs((-52, -104, 15), (-8, -136, 14), (46, -116, 16), (2, -96, 10), (74, -88, 8)), CREAM)
    return (glow(0, -34, 88, LAMPLIGHT, 0.45)
            + solid("M-38 -84H38Q58 -30 46 -2Q0 10 -46 -2Q-58 -30 -38 -84Z", "#ffeedd", depth=8, ink="#7c5a8c")
            + solid("M-86 -80C-86 -188 86 -188 86 -80Q0 -54 -86 -80Z", "#ff5c7a", spots, depth=11)
            + at(-8, 3, door(BARK), scale=1.2) + window(28, -42) + at(64, 4, mushroom(MINT), scale=0.36, turn=8))


def castle():
    def tower(tall, roof):
        return (
            solid(box(-18, -tall, 36, tall, 5), "#fff2fa", ink="#9a6bb5") + window(0, 20 - tall, 6.5)
            + tube(f"M0 {-tall - 38}v-12", GOLD, 2, 1) + solid(f"M1 {-tall - 52}l17 5l-17 6Z", GOLD, depth=1, edge=1.2)
            + solid(
                f"M0 {-tall - 42}Q10 {-tall - 14} 25 {-tall}Q0 {9 - tall} -25 {-tall}Q-10 {-tall - 14} 0 {-tall - 42}Z",
                roof))

    wall = box(-46, -58, 92, 58, 3) + "".join(box(x, -67, 13, 14, 2) for x in (-28, -6, 16))
    return (at(0, -10, tower(112, PINK), solid(wall, "#ffe3f1", ink="#9a6bb5"), mirrored(at(52, 0, tower(76, PURPLE))),
               door(BLUE)) + mirrored(at(50, -7, cloud(), scale=0.58)))


def rocket():
    hull = "M0 -172C40 -136 42 -70 26 -28H-26C-42 -70 -40 -136 0 -172Z"
    return (
        solid(oval(0, -3, 66, 12), "#7d74d6") + mirrored(solid("M26 -82Q62 -62 56 -6L22 -34Z", PINK))
        + solid(box(-17, -32, 34, 16, 5), GREY, depth=3)
        + solid(hull, WHITE, fill("M-40 -180H40V-134Q0 -122 -40 -134ZM-40 -50H40v9H-40Z", PINK), depth=9, ink="#3d2a80")
        + solid(oval(0, -94, 19), GOLD, depth=3) + solid(oval(0, -94, 12), BLUE, depth=3) + gleam(-4, -99, 4))


def fence():
    posts = (solid(f"M{x - 7} 1V-34L{x} -43L{x + 7} -34V1Z", CREAM, depth=3, edge=1.6, ink=BARK) for x in (-24, 0, 24))
    return tube("M-36 -27H36M-36 -11H36", BISCUIT, 5, 1.6, BARK) + "".join(posts)


def lantern():
    return (glow(14, -84, 45, LAMPLIGHT, 0.9) + tube("M-22 0V-106Q-22 -130 -2 -130Q14 -130 14 -110", "#49c2a8", 6)
            + solid(oval(14, -84, 17, 19), LAMPLIGHT, depth=3)
            + solid("M-6 -90C-6 -118 34 -118 34 -90L24 -96L14 -89L4 -96Z", PURPLE)
            + at(-22, 0, mirrored(at(0, 0, leaf("#49c2a8"), turn=48))))


# Sweets

def cherry(x, y):
    return tube(f"M{x} {y - 8}q1 -11 9 -14", GREEN, 2, 1) + solid(oval(x, y, 10), RED, depth=4) + gleam(x - 3, y - 4, 3)


def cake():
    def tier(y, half, tall, sponge, icing):
        shape = f"M{-half} {y - tall + 8}Q{-half} {y - tall - 6} 0 {y - tall - 6}T{half} {y - tall + 8}V{y - 6}Q0 {y + 14} {-half} {y - 6}Z"
        top = y - tall + 14
        return solid(
            shape, sponge,
            fill(f"M-80 {top - 30}H80V{top}" + drips(-80, top, 160, (12, 16, 9, 15, 8, 16, 10, 14)) + "Z", icing))

    return (solid(oval(0, -5, 88, 14), WHITE, depth=3) + tier(-4, 72, 54, "#ffd89a", PINK)
            + tier(-54, 52, 42, "#b9703f", CREAM) + tier(-94, 32, 36, "#ffd89a", MINT) + cherry(0, -142)
            + at(0, 2, door(PURPLE), scale=0.9) + mirrored(window(42, -17, 7)))


def lollipop(colour):
    swirl = curve([polar(i * 1.45, i * 40) for i in range(30)])
    return (tube("M0 0V-60", WHITE, 7, ink="#a87ca0")
            + at(0, -95, solid(oval(0, 0, 40), colour, line(swirl, WHITE, 6), depth=7)) + gleam(-20, -120, 8, -40, 0.7)
            + at(0, -44, bow(MINT), scale=0.5))


def candy_cane():
    hook = "M-16 -4V-98A25 25 0 0 1 34 -98V-90"
    stripes = f'<path d="{hook}" fill="none" stroke="{RED}" stroke-width="19" stroke-dasharray="12 13" stroke-linecap="butt"/>'
    return (line(hook, "#a3244a", 23)
            + plump(line(hook, WHITE, 19) + stripes + fill(box(-40, -130, 90, 130), "none"), ROSE, 4)
            + at(-16, -50, bow(GREEN), scale=0.66))


def gumdrop(colour):
    sugar = line("M-20 -70h.1M14 -92h.1M24 -48h.1M-4 -40h.1M-30 -26h.1M20 -18h.1", WHITE, 7, 0.8)
    return solid("M-50 -6C-54 -150 54 -150 50 -6Q0 14 -50 -6Z", colour, sugar, depth=14, edge=4.5)


def doughnut():
    sprinkles = (at(x, y, line("M-3 0H3", colour, 2.6), turn=x * 9)
                 for x, y, colour in ((-22, -26, WHITE), (-10, -15, GOLD), (12, -16, WHITE), (22, -28, PINK),
                                      (-8, -36, PINK), (10, -37, GOLD)))
    return (solid(oval(0, -19, 36, 22), "#f2b264") + solid(oval(0, -25, 32, 17), "#7fd8ff", *sprinkles, depth=3, edge=1)
            + solid(oval(0, -27, 10, 5), "#c9833f", depth=2, edge=1.2))


def ice_cream():
    waffle = line("".join(f"M{x} -70l50 70M{-x} -70l-50 70" for x in (-56, -38, -20, -2, 16)), "#c9833f", 1.8)
    scoop = "M-32 -66C-44 -126 44 -126 32 -66" + drips(-32, -66, 64, (10, 14, 8, 12)) + "Z"
    return solid("M-28 -68H28L5 0H-5Z", "#f7c274", waffle) + solid(scoop, "#aef2d4", depth=7) + cherry(0, -114) + gleam(
        -16, -96, 6)


def chocolate_bar():
    squares = (solid(box(x, y, 25, 23, 4), "#96532e", depth=3, edge=1) for x in (-27, 2) for y in (-123, -96, -69))
    return at(0, 0, solid(box(-32, -128, 64, 126, 6), "#7a3f22"), *squares,
              solid("M-35 -66L-20 -58L-6 -68L10 -56L22 -64L35 -54V-40H-35Z", "#eef0fa", depth=2),
              solid(box(-35, -48, 70, 50, 5), RED), at(0, -23, solid(HEART, GOLD), scale=0.5), turn=5)


def marshmallow(colour):
    return (solid("M-44 -92A44 20 0 0 1 44 -92V-14A44 20 0 0 1 -44 -14Z", colour, depth=12, edge=4.5, ink="#a8647c")
            + fill(oval(0, -91, 38, 15), WHITE, 0.7))


def volcano():
    lava = "M-50 -140H50V-96" + drips(-50, -96, 100, (14, 40, 18, 52, 16)) + "Z"
    return (glow(0, -126, 52, ORANGE) + solid("M-30 -122H30Q44 -52 88 -6Q0 18 -88 -6Q-44 -52 -30 -122Z", "#8a4a2b",
                                              line("M-38 -50L-50 -18M34 -36L42 -12M-4 -30V-8", "#69331d", 4),
                                              solid(lava, "#ff9a2e", edge=1), depth=10)
            + solid(oval(0, -122, 30, 8), GOLD, depth=2, ink="#b8480f")
            + at(6, -156, solid(CLOUD, "#ffe9d9", edge=4), scale=0.46) + solid(oval(-34, -142, 5), ORANGE, depth=2))


# Ground, shore and sky

def rocks(colour):
    return (solid(rounded([(-34, 2), (-30, -26), (-8, -44), (16, -32), (22, 2)], 0.28), colour, depth=7)
            + solid(rounded([(8, 4), (12, -17), (30, -20), (38, 4)], 0.3), light(colour, 0.15)))


def crystals(colour):
    shard = solid("M0 -56L12 -42L8 0H-8L-12 -42Z", colour, fill("M0 -56L14 -42V2H1Z", dark(colour), 0.3), depth=2)
    return mirrored(at(9, 1, shard, turn=32, scale=0.7)) + at(0, 2, shard) + sparkle(-8, -42, 7)


def pond(water, bank, *floating):
    shape = "M-66 -28C-66 -52 -26 -56 4 -50C36 -56 68 -46 68 -26C68 -4 30 2 0 -3C-30 2 -66 -6 -66 -28Z"
    return (line(shape, dark(bank, 0.3), 15) + line(shape, bank, 12)
            + fill(shape, fade(dark(water, 0.12), light(water, 0.3)))
            + inside(shape, at(0, 3, line(shape, dark(water, 0.3), 6, 0.5)))
            + line("M-48 -24h18M-22 -14h24M34 -38h14", WHITE, 3, 0.7) + "".join(floating))


def duck():
    return at(
        12, -24, solid("M-8 -22l-13 4l12 4Z", ORANGE, depth=1, edge=1.2),
        solid("M-14 -6Q0 -14 12 -10L21 -16Q24 6 2 6Q-14 6 -14 -6Z" + oval(-3, -20, 10), "#ffe04a", depth=3, edge=1.6),
        fill(oval(-6, -22, 1.8), INK))


def lily(colour):
    return at(20, -26, solid(oval(0, 2, 18, 8), GREEN, depth=2, edge=1.2), at(0, -5, flower(colour), scale=0.52))


def boat():
    return at(14, -22, solid("M1 -44Q20 -30 21 -12H1Z", WHITE, depth=2, edge=1.4),
              solid("M-3 -36V-12H-17Z", GOLD, depth=2, edge=1.4), solid("M-23 -8H25Q18 6 0 6T-23 -8Z", RED, depth=3))


def carrot_bed():
    carrot = mirrored(at(0, -5, leaf(), turn=24, scale=0.55)) + solid(
        "M-8 2C-9 -11 9 -11 8 2Z", ORANGE, depth=2, edge=1.4)
    return (solid(box(-72, -46, 144, 48, 20), "#a8693c", line("M-58 -28H58M-58 -10H58", "#86492a", 6))
            + "".join(at(x, y, carrot) for y, xs in ((-30, (-48, -16, 16, 48)), (-11, (-32, 0, 32))) for x in xs))


def parasol():
    canopy = "M-52 -82C-48 -138 48 -138 52 -82" + "q-13 -9 -26 2q-13 -9 -26 1q-13 -10 -26 -1q-13 -11 -26 -2Z"
    gores = fill("M0 -126Q-26 -112 -26 -78H0ZM0 -126Q26 -112 26 -78H60V-126Z", WHITE)
    return (solid("M-34 -14H46L36 6H-46Z", MINT, line("M-16 -14l-10 20M6 -14l-10 20M28 -14l-10 20", WHITE, 6), depth=2)
            + at(8, -4, tube("M0 0V-126", CREAM, 4), solid(canopy, PINK, gores, depth=6), turn=-6))


def starfish():
    return at(0,
              -22,
              solid(star(31, 0.46, share=0.34), "#ff8a66"),
              fill(puffs(*((*polar(13, 72 * i), 2) for i in range(5))), CREAM),
              turn=14)


def beach_ball():
    gores = fill("M-4 -40Q-30 -30 -22 2H-40V-50Z", RED) + fill("M-4 -40Q-10 -14 0 4H18Q18 -26 -4 -40Z", GOLD) + fill(
        "M-4 -40Q20 -42 30 -20V-50Z", BLUE)
    return solid(oval(0, -22, 24), WHITE, gores, depth=6, ink="#6b5a9e") + gleam(-10, -35, 5)


def snowman():
    def snowball(y, radius):
        return solid(oval(0, y, radius, radius * 0.92), "#f7fbff", depth=8, ink="#6b8cc7")

    return (mirrored(tube("M28 -48L52 -68M44 -61L54 -57", BARK, 3, 1.2)) + snowball(-30, 37) + snowball(-80, 27)
            + tube("M-21 -61Q0 -51 21 -61M13 -56L18 -38", RED, 9)
            + solid("M-24 -94C-22 -128 22 -128 24 -94Q0 -101 -24 -94Z", BLUE) + solid(oval(0, -123, 7), WHITE, depth=2)
            + fill(puffs((-10, -84, 3), (10, -84, 3), (-2, -36, 3), (-2, -22, 3)), INK)
            + solid("M-1 -81L16 -76L-1 -73Z", ORANGE, depth=1, edge=1) + line("M-8 -70Q-1 -65 6 -69", INK, 1.8))


def cloud():
    return solid(CLOUD, "#fbfaff", depth=9, edge=2.5, ink="#a9a4e6")


def balloon():
    envelope = "M-12 -44C-70 -86 -40 -136 0 -136S70 -86 12 -44Z"
    return (line("M-11 -44L-9 -22M11 -44L9 -22", COCOA, 1.8) + solid(box(-13, -24, 26, 19, 5), TOFFEE, depth=3)
            + solid(envelope, PINK, fill(oval(0, -90, 29, 50), CREAM), fill(oval(0, -90, 11, 50), BLUE), depth=8)
            + gleam(-24, -116, 7))


def rainbow():
    bands = (line(f"M{-r} -12A{r} {r * 0.9} 0 0 1 {r} -12", colour, 8)
             for r, colour in zip((58, 51, 44, 37, 30), ("#ff7d94", "#ffb35c", "#ffe873", "#86e3a0", "#8fb8ff")))
    return "".join(bands) + mirrored(at(46, -9, cloud(), scale=0.46))


def moon():
    crescent = "M10 -128C-20 -110 -18 -56 46 -62C30 -14 -50 -22 -48 -80C-46 -110 -20 -130 10 -128Z"
    return (glow(0, -76, 60, LAMPLIGHT, 0.5) + solid(crescent, "#ffe270", depth=7)
            + line("M-35 -76q6 6 12 0M-20 -56q6 5 12 1", COCOA, 2.4) + fill(oval(-32, -63, 6, 4), PINK, 0.5)
            + at(0, -20, cloud(), scale=0.62) + sparkle(28, -100, 11, LAMPLIGHT))


def planet(colour):
    bands = line("M-40 -14Q0 -4 40 -14M-40 16Q0 26 40 16", light(colour, 0.45), 7)
    return at(0,
              -72,
              tube(oval(0, 0, 53, 14), GOLD, 5),
              solid(oval(0, 0, 35), colour, bands, depth=9),
              tube("M-53 0A53 14 0 0 0 53 0", GOLD, 5),
              gleam(-14, -22, 7),
              turn=-18) + sparkle(-38, -118, 8) + sparkle(36, -24, 6)


def fallen_star():
    return glow(0, -26, 34, LAMPLIGHT) + at(0, -25, gold_star(), scale=0.5, turn=-14)
