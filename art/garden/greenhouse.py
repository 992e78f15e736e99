"""The greenhouse: a domed roof, one storey for each row of plants, and the lawn it stands on."""

from kit import scenery
from kit.mascot import pim
from kit.sweets import (BISCUIT, BLUE, CLOUD, CREAM, GOLD, GREEN, HEART, MINT, PINK, PURPLE, RED, ROSE, SKY, TOFFEE,
                        WHITE, at, box, centred, dark, drips, fade, fill, gleam, inside, light, line, mirrored, oval,
                        picture, polar, puffs, solid, tube)
from kit.treasure import flower, leaf

FRAME_INK, LAWN = "#c98f5e", "#7fd45a"
STOREY = 290
ARCH = "M-122 116V-30C-122 -96 -64 -116 0 -116S122 -96 122 -30V116Z"


def icing(x, y, width, height, depths, colour):
    return solid(f"M{x} {y}h{width}v{height}" + drips(x, y + height, width, depths) + "Z", colour, depth=4, edge=1.6)


def sprinkles(y, half, step):
    colours = (WHITE, GOLD, SKY, WHITE, MINT)
    return "".join(
        at(x, y + 2 * (i % 2), line("M-3 0H3", colours[i % 5], 2.6), turn=i * 67)
        for i, x in enumerate(range(-half, half, step)))


def dome(radius, height, panes):
    """Glass between cream ribs, standing on the origin."""

    def meridian(x):
        return f"M{x:.1f} 0C{x:.1f} {-height * 0.62} {x * 0.5:.1f} {-height} 0 {-height}"

    def between(left, right):
        return meridian(left) + f"C{right * 0.5:.1f} {-height} {right:.1f} {-height * 0.62} {right:.1f} 0Z"

    edges = [polar(radius, -90 + 180 * i / panes)[0] for i in range(panes + 1)]
    glass = "".join(
        fill(between(left, right), fade(light(colour, 0.75), colour))
        for left, right, colour in zip(edges, edges[1:], (ROSE, "#bfeeff") * panes))
    whole = between(-radius, radius)
    hoop = f"M{-radius} {-height * 0.52}Q0 {-height * 0.3} {radius} {-height * 0.52}"
    ribs = "".join(map(meridian, edges[1:-1])) + hoop
    shine = line(f"M{-radius * 0.72} {-height * 0.36}Q{-radius * 0.62} {-height * 0.72} {-radius * 0.3} {-height * 0.86}",
                 WHITE, radius / 14, 0.7)
    return glass + inside(whole, shine, tube(ribs, CREAM, 5, 1.3, FRAME_INK)) + tube(whole, CREAM, 8, 1.6, FRAME_INK)


def roof():
    turret = at(-226, -44, dome(66, 84, 5), at(0, -96, solid(oval(0, 0, 11), MINT, depth=4), gleam(-3, -4, 4)))
    finial = (tube("M0 -214V-244", GOLD, 6) + solid(oval(0, -218, 26, 9), GOLD, depth=3)
              + at(0, -262, solid(HEART, RED), gleam(-13, -9, 6), scale=0.9))
    cornice = solid(box(-306, -48, 612, 50, 10), BISCUIT, depth=5, ink=FRAME_INK)
    topping = icing(-312, -54, 624, 16, (10, 22, 12, 26, 9, 18, 24, 11) * 3, PINK) + sprinkles(-46, 296, 26)
    return picture(640, 296, at(0, -44, dome(176, 172, 7)), mirrored(turret), finial, cornice, topping,
                   view=(-320, -292, 640, 296))


def pane():
    """Pale, so that each row can give it a tint."""
    hills = fill("M-130 70Q-70 24 -10 64T130 50V120H-130Z", "#d5e6dc") + fill("M-130 96Q0 56 130 92V120H-130Z", "#c3dccd")
    clouds = at(-62, -42, fill(CLOUD, WHITE), scale=0.55) + at(76, -4, fill(CLOUD, WHITE), scale=0.4)
    streaks = fill("M-60 -120h34L-130 60V0ZM-12 -120h10L-130 104V86Z", WHITE, 0.35)
    return centred(248, 236, fill(ARCH, fade("#dfe6ee", WHITE)), inside(ARCH, hills, clouds, streaks))


def window_frame():
    bars = "M-122 -30H122M-44 116V-30M44 116V-30M-44 -30C-44 -84 44 -84 44 -30M0 -70V-116M-32 -58L-84 -94M32 -58L84 -94"
    return centred(264, 252, inside(ARCH, line(ARCH, "#8a6a9a", 22, 0.14), line(bars, WHITE, 3.5, 0.8)),
                   tube(ARCH, CREAM, 9, 1.6, FRAME_INK), at(0, -114, flower(PINK), scale=0.5))


def pillar():
    shaft = box(-13, -10, 26, STOREY + 20)
    stripes = "".join(f"M-14 {y}l28 -18v16l-28 18Z" for y in range(0, STOREY + 40, 36))
    shading = fill(box(5, -10, 8, STOREY + 20), "#8a1f4d", 0.16) + fill(box(-8, -10, 4, STOREY + 20), WHITE, 0.6)
    vine = "".join(
        at(x, y, leaf(), turn=turn, scale=0.55) + at(x, y, leaf(light(GREEN, 0.2)), turn=turn + 70, scale=0.45)
        for x, y, turn in ((-2, 48, -80), (3, 122, 20), (-3, 196, -100)))
    stem = tube("M13 20Q-22 50 -13 62M13 104Q8 126 -13 140M13 172Q-4 196 -13 212", GREEN, 3, 1.2)
    return picture(56, STOREY, line(shaft, "#b5487a", 3), fill(shaft, WHITE), inside(shaft, fill(stripes, PINK), shading),
                   stem, vine, at(3, 122, flower(WHITE), scale=0.42), view=(-28, 0, 56, STOREY))


def shelf():
    waffle = line("".join(f"M{x} 14l44 44M{x} 58l44 -44" for x in range(-350, 320, 22)), dark(TOFFEE, 0.12), 1.6, 0.6)
    return picture(640, 76, fill(box(-300, 58, 600, 18), fade(("#5a2a3a", 0.3), ("#5a2a3a", 0))),
                   solid(box(-312, 14, 624, 48, 12), "#eeb06a", waffle, depth=5, ink="#8f5526"),
                   solid(box(-317, 2, 634, 20, 10), CREAM, depth=4, edge=1.6, ink=FRAME_INK), view=(-320, 0, 640, 76))


def blind():
    """A striped cloth, let down over a window that is not yet in use."""
    cloth = "M-122 84V-30C-122 -96 -64 -116 0 -116S122 -96 122 -30V84" + "a17.43 15 0 0 1 -34.86 0" * 7 + "Z"
    stripes = fill("".join(box(-122 + 69.7 * i, -120, 34.86, 230) for i in range(4)), "#c9a8f2")
    shade = fill(box(-130, -120, 260, 230), fade(("#57249c", 0.25), ("#57249c", 0), ("#57249c", 0.08)))
    return centred(248, 236, fill(ARCH, "#57407e", 0.55), fill(cloth, "#f3e9ff"), inside(cloth, stripes, shade),
                   line(cloth, "#8a63c4", 2.5))


def bushes(*spots):
    return "".join(at(x, y, scenery.bush(colour, berry), scale=size) for x, y, size, colour, berry in spots)


def footing():
    bricks = "".join(
        solid(box(x + 34 * (row % 2), 2 + 26 * row, 64, 23, 6), "#a9683c", depth=3, edge=1)
        for row in range(2) for x in range(-338, 300, 68))
    wall = box(-302, -4, 604, 62)
    lawn = fill("M-320 52Q0 36 320 52V200H-320Z", fade(LAWN, LAWN, (LAWN, 0)))
    garden = (bushes((-280, 74, 1.2, GREEN, PINK), (276, 76, 1.25, GREEN, GOLD), (-186, 70, 0.8, MINT, WHITE))
              + at(190, 84, scenery.flowers(PINK, WHITE, BLUE)) + at(-104, 88, scenery.flowers(GOLD, PURPLE, ROSE)))
    return picture(640, 200, fill(wall, "#6e3a20"), inside(wall, bricks), lawn, garden,
                   at(44, 72, pim(), scale=0.52), view=(-320, 0, 640, 200))


def hedge():
    """For a bottom corner of the screen."""
    back = scenery.thicket("#3fae4a", (10, 52, 48), (86, 72, 50), (156, 112, 42), (212, 142, 32))
    front = scenery.thicket(GREEN, (-6, 112, 44), (60, 128, 44), (128, 146, 38))
    blossoms = "".join(at(x, y, flower(colour), scale=size) for x, y, colour, size in (
        (164, 94, PINK, 0.55), (204, 124, WHITE, 0.4), (12, 26, GOLD, 0.45), (140, 122, ROSE, 0.36)))
    return picture(250, 136, back, front, blossoms)


def sprites():
    yield "roof", roof()
    yield "pane", pane()
    yield "window_frame", window_frame()
    yield "pillar", pillar()
    yield "shelf", shelf()
    yield "blind", blind()
    yield "footing", footing()
    yield "hedge", hedge()
    yield "balloon", picture(92, 144, scenery.balloon(), view=(-46, -141, 92, 144))
