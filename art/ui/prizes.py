"""The coloured icons: money, stars, boxes and the doors to other screens."""

from kit.sweets import (BISCUIT, BLUE, COCOA, CREAM, GOLD, GREEN, GREY, HEART, INK, PINK, PURPLE, RED, ROSE, SKY,
                        TOFFEE, WHITE, at, box, centred, dark, fade, fill, gleam, line, mirrored, oval, picture,
                        rounded, solid, star, tube)
from kit.treasure import chest, coin, coin_heap, coin_stack, flower, gift, gold_star, leaf, water_drop


def stacks(*spots):
    return "".join(at(x, y, coin_stack(count)) for x, y, count in spots)


def bag(colour):
    sack = "M-22 -22H22C52 0 54 44 24 44H-24C-54 44 -52 0 -22 -22Z"
    neck = "M-34 -34Q0 -24 34 -34Q30 -22 20 -16H-20Q-30 -22 -34 -34Z"
    return (at(0, -33, coin_heap(), scale=0.66) + solid(sack, colour, depth=8) + solid(neck, colour, depth=3)
            + tube("M-22 -16Q0 -10 22 -16", GOLD, 5, 1.5) + at(0, 16, coin(), scale=0.6) + gleam(-28, 6, 8, -60, 0.5))


def coin_piles():
    def leaning(x, y):
        return at(x, y, coin(), scale=0.72, turn=12)

    yield at(0, -6, stacks((-12, 24, 3)), leaning(16, 15), scale=1.3)
    yield at(0, -2, stacks((-8, 20, 6), (-26, 32, 2)), leaning(22, 19), scale=1.15)
    yield stacks((0, 22, 8), (-36, 32, 5), (36, 32, 4), (-14, 43, 2)) + leaning(20, 30)
    yield at(-4, 4, bag(TOFFEE)) + stacks((36, 44, 2))
    yield at(0, 2, bag(PURPLE)) + stacks((-39, 43, 4), (39, 44, 3))
    yield at(0, 6, chest("#c9733a", True), scale=0.95)
    yield stacks((-40, 26, 7), (40, 26, 7)) + at(0, 6, chest(RED, True), scale=0.9) + stacks((-38, 46, 2), (38, 46, 3))


def winged_box():
    wing = solid("M30 4C36 -24 62 -36 80 -34Q82 -20 70 -15Q76 -4 61 1Q62 14 30 14Z", WHITE,
                 line("M46 -6L68 -15M46 4L60 1", "#b9c4ee", 2), ink="#7d86c9")
    return mirrored(wing) + at(0, 2, gift(PURPLE, GOLD), scale=0.8)


def shop():
    awning = "M-34 -40H34L46 -12" + "a11.5 11 0 0 1 -23 0" * 4 + "Z"
    return (solid(box(-37, -14, 74, 56, 6), BISCUIT) + solid(box(-28, -4, 56, 30, 5), "#8a4f2e", depth=2, edge=1)
            + at(0, 13, coin(), scale=0.52) + solid(box(-43, 27, 86, 15, 5), TOFFEE, depth=3)
            + solid(awning, RED, fill("M-17 -40H0V2H-23V-12ZM17 -40H40L50 2H23V-12Z", CREAM), depth=4))


def calendar():
    return (solid(box(-38, -34, 76, 76, 13), CREAM, fill(box(-40, -36, 80, 24), RED), ink="#9c3a3a")
            + mirrored(tube("M18 -41V-28", "#e8ecf7", 6)) + at(0, 15, gift(BLUE, GOLD), scale=0.43))


def potted_flower():
    return (tube("M0 14V-14", GREEN, 5) + mirrored(at(1, 10, leaf(), turn=58, scale=0.95))
            + at(0, -22, flower("#ff86b8", petals=6), scale=1.08) + solid("M-21 16H21L16 44H-16Z", "#e8763c")
            + solid(box(-26, 10, 52, 13, 5), "#f58d4e", depth=3))


def extra_moves(colour):
    arrow = "M19 10A21 21 0 1 1 13 -17"
    return (solid(oval(0, 0, 43), colour, depth=8, edge=2.5) + gleam(-22, -28, 9)
            + at(0, 0, line(arrow, WHITE, 7), fill(rounded([(28, -27), (27, -3), (4, -8)], 0.12), WHITE),
                 line("M-9 0H7M-1 -8V8", WHITE, 5.5), scale=1.15))


def extra_time():
    """A stopwatch on the blue of the extra moves, with a plus: a timed stage's continue gives seconds."""
    return (solid(oval(0, 0, 43), BLUE, depth=8, edge=2.5) + gleam(-22, -28, 9)
            + fill(box(-6, -31, 12, 9, 3), WHITE) + line("M14 -22l5 -5", WHITE, 5)
            + line(oval(-2, 5, 21), WHITE, 6.5) + line("M-2 -6V5L6 11", WHITE, 5)
            + line("M29 -29H41M35 -35V-23", WHITE, 5.5))


def padlock():
    return (tube("M-13 0V-12A13 13 0 0 1 13 -12V0", "#dfe3f0", 7) + solid(box(-22, -5, 44, 34, 9), GOLD)
            + fill(oval(0, 8, 5) + box(-2.5, 8, 5, 13, 2), COCOA) + gleam(-13, 2, 4))


def television():
    return (tube("M-14 -40L0 -26L16 -42", GREY, 3) + solid(box(-42, -28, 84, 64, 16), PURPLE)
            + solid(box(-32, -19, 64, 45, 10), SKY, depth=3, edge=1.5, ink=dark(PURPLE))
            + solid(rounded([(-10, -12), (17, 3), (-10, 18)]), WHITE, depth=2, edge=1.5, ink=dark(BLUE)))


def clipboard():
    rows = (line(f"M-20 {y}l4 4l7 -8", GREEN, 4) + line(f"M-1 {y}H19", TOFFEE, 4) for y in (-12, 5, 22))
    return (solid(box(-34, -37, 68, 80, 10), TOFFEE) + fill(box(-27, -28, 54, 63, 5), CREAM) + "".join(rows)
            + solid(box(-15, -43, 30, 15, 6), BLUE, depth=3))


def stopwatch():
    return (solid(box(-7, -31, 14, 10, 3), GOLD, depth=2) + solid(oval(0, 3, 26), BLUE) + fill(oval(0, 3, 19), WHITE)
            + line("M0 -9V3L8 8", INK, 3.5))


def finger():
    hand = (box(-11, 0, 22, 70, 11) + box(8, 33, 19, 40, 9.5) + box(24, 38, 18, 40, 9) + box(39, 45, 16, 36, 8)
            + "M-11 50H55V72Q55 94 42 100H2Q-14 90 -31 66C-38 54 -24 46 -11 62Z")
    return (solid(hand, WHITE, depth=6, edge=2.5, ink="#5d4a8f") + line("M10 42V56M26 46V58M41 52V61", "#9a8fc7", 2.2)
            + solid(box(-4, 96, 52, 17, 7), PINK, depth=3, edge=2.5))


def sprites():
    yield "coin", centred(64, 64, coin())
    for size, pile in enumerate(coin_piles(), 1):
        yield f"gold_0{size}", centred(128, 116, pile)
    # A hollow pressed into the surface, where a star will sit: shaded under its top edge.
    empty = at(0, 4, line(star(54), "#a97b52", 6), fill(star(54), fade("#9f7550", "#c49c70")),
               at(0, 3.5, fill(star(47), fade("#c29a6e", "#e6cba2"))))
    for suffix, size in (("", 44), ("_big", 140)):
        yield f"star{suffix}", centred(size, size, gold_star(), zoom=size / 108)
        yield f"star{suffix}_empty", centred(size, size, empty, zoom=size / 108)
    yield "water", centred(52, 64, water_drop())
    for name, is_open in (("Goldbox1", False), ("Goldbox2", True)):
        yield name, centred(180, 200, at(0, 16, gift(PINK, GOLD, is_open)), zoom=1.42)
    yield "gift", centred(104, 112, at(0, 3, gift(PINK, GOLD)))
    yield "chest", centred(116, 128, at(0, 8, chest("#c9733a")))
    yield "chest_open", centred(116, 128, at(0, 8, chest("#c9733a", True)))
    yield "reward_box", centred(168, 96, winged_box())
    for step, (colour, ribbon) in enumerate(((GREEN, CREAM), (BLUE, GOLD), (PURPLE, ROSE), (GOLD, RED)), 1):
        stars = (at(22 * i - 11 * (step - 1), 41, gold_star(), scale=0.25) for i in range(step))
        yield f"step{step}", centred(104, 112, at(0, 0, gift(colour, ribbon), scale=0.94), *stars)
    crossed = line(oval(0, 0, 40) + "M-28 -28L28 28", WHITE, 13) + tube(oval(0, 0, 40) + "M-28 -28L28 28", RED, 7, 1)
    icons = {
        "shop": shop(), "calendar": calendar(), "garden": potted_flower(), "mission": clipboard(),
        "extra_moves": extra_moves(PINK), "extra_time": extra_time(), "video": television(),
        "no_ads": at(0, 0, television(), scale=0.7) + crossed,
        "free_coin": at(-3, -1, television(), scale=0.92) + at(26, 26, coin(), scale=0.66),
        "package": at(-17, -4, gift(BLUE, GOLD), scale=0.58) + at(17, 13, gift(RED, CREAM), scale=0.56)
        + at(-22, 30, coin(), scale=0.46),
    }
    for name, icon in icons.items():
        yield name, centred(96, 96, icon)
    yield "lock", centred(56, 64, padlock())
    yield "timer", centred(60, 68, stopwatch())
    yield "heart", centred(64, 60, solid(HEART, RED), gleam(-14, -11, 6))
    yield "finger", picture(100, 124, at(39, 5, finger()))
    yield "arrow", centred(
        76, 88,
        solid(rounded([(-14, -39), (14, -39), (14, -2), (37, -2), (0, 43), (-37, -2), (-14, -2)], 0.14), GOLD,
              edge=2.5), line("M-6 -30V-4", WHITE, 4, 0.7))
