"""Machines and signs: creators, warps, exits, arrows and the marks that point at a cell."""

from board import foods, obstacles
from board.cell import centred, lifted, outlined, sprite
from board.pieces import sweet
from kit import shapes
from kit.gloss import candy, glow
from kit.palette import BLUE, CREAM, GOLD, GREEN, ICE, PINK, RED, STEEL, TOFFEE, WHITE, Tone
from kit.svg import around, circle, ellipse, group, line, linear, mirrored, path, place, radial, rect

CREATORS = [
    "food",
    "spiral",
    "time_bomb",
    "key",
    "food spiral",
    "food time_bomb",
    "spiral time_bomb",
    "key food",
    "key time_bomb",
]
ARROW_TURNS = {"down": 0, "left": 90, "up": 180, "right": 270}
EDGE_HEIGHT = 40


def _sample(kind):
    if kind == "food":
        return foods.served(foods.strawberry_cake)
    if kind == "spiral":
        return obstacles.spiral()
    if kind == "key":
        return obstacles.key("orange", GOLD)
    return obstacles.time_bomb("orange") + obstacles.clock_hands()


def creator(*samples):
    """A dispenser whose window shows what it gives."""
    scale = (0.5, 0.42, 0.3)[len(samples) - 1]
    shown = (
        place(sample, x=x, y=-16, scale=scale)
        for sample, x in zip(samples, centred(len(samples), 88 * scale))
    )
    return lifted(
        candy(shapes.rounded([(-26, 30), (26, 30), (19, 46), (-19, 46)], 3), STEEL, outline=2, depth=3),
        candy(shapes.box(-46, -46, 92, 84, 16), BLUE),
        rect(-40, -41, 80, 50, linear(ICE.base, WHITE), 12, stroke=BLUE.line, stroke_width=2),
        *shown,
        mirrored(line("M22 20h13M22 27h10", BLUE.line, 2.6, opacity=0.6)),
        circle(0, 23.6, 9, STEEL.base, stroke=BLUE.line, stroke_width=2),
    )


def creator_handle():
    return candy(shapes.disc(0, 0, 12), GOLD, outline=1.6, depth=2) + candy(
        shapes.box(-15, -4, 30, 8, 4), RED, outline=1.5, depth=2
    )


def warp(tone, entrance):
    """An entrance gathers light from above; an exit spills it below."""
    beam = linear((0, tone.light, 0), (1, tone.light, 0.85))
    light = place(path("M-44 -20H44L38 0H-38Z", beam), turn=0 if entrance else 180)
    mouth = ellipse(0, -0.5, 34, 4.2, radial((0, WHITE if not entrance else tone.line), (1, tone.dark)))
    chevrons = (
        outlined(f"M{x - 5} {-15 if entrance else 10}l5 5l5 -5", WHITE, tone.line, 2.6, 1.2)
        for x in (-28, 28)
    )
    return group(light, candy(shapes.oval(0, 0, 45, 8.5), tone, outline=1.8, depth=2), mouth, *chevrons)


def _arrow(tone):
    return candy(
        shapes.rounded([(-12, -30), (12, -30), (12, -2), (29, -2), (0, 33), (-29, -2), (-12, -2)], 5),
        tone,
        depth=4,
    )


def food_exit():
    rail = candy(shapes.box(-38, -3, 76, 8, 4), GREEN, outline=1.6, depth=2)
    badge = candy(shapes.disc(0, 1, 15), GREEN, outline=1.8, depth=2)
    return rail + badge + place(_arrow(CREAM._replace(line=GREEN.line)), y=1, scale=0.35)


def bear_start():
    toes = (circle(x, y, 2.9, TOFFEE.line) for x, y in ((-9, -1), (-3.5, -6), (3.5, -6), (9, -1)))
    rail = candy(shapes.box(-40, 1, 80, 9, 4.5), TOFFEE, outline=1.6, depth=2)
    return group(
        rail,
        candy(shapes.oval(0, 0, 18, 13), CREAM, outline=1.8, depth=2),
        *toes,
        ellipse(0, 4, 6.5, 5, TOFFEE.line),
    )


def mark_focus():
    sight = shapes.disc(0, 0, 36) + "M0 -45V-28M0 45V28M-45 0H-28M45 0H28"
    return outlined(sight, GOLD.base, GOLD.line, 4.5, 1.8)


def hole():
    frame = shapes.box(-42, -42, 84, 84, 10)
    return path(
        frame, "#1c1440", fill_opacity=0.35, stroke=STEEL.dark, stroke_width=3, stroke_dasharray="8 8"
    ) + line("M-12 -12L12 12M12 -12L-12 12", STEEL.dark, 4)


def sprites():
    yield "creator_empty", sprite(creator(sweet("red"), sweet("yellow"), sweet("blue")))
    for kinds in map(str.split, CREATORS):
        yield "_".join(("creator", *kinds)), sprite(creator(*map(_sample, kinds)))
    yield "creator_handle", sprite(creator_handle(), width=34.2, height=34.2)
    yield "warp_in", sprite(warp(PINK, entrance=True), height=EDGE_HEIGHT)
    yield "warp_out", sprite(
        warp(Tone(WHITE, "#5ff0f5", "#18a5c9", "#0b5377"), entrance=False), height=EDGE_HEIGHT
    )
    yield "food_exit", sprite(food_exit(), height=EDGE_HEIGHT)
    yield "bear_start", sprite(bear_start(), height=EDGE_HEIGHT)
    for direction, turn in ARROW_TURNS.items():
        yield f"arrow_{direction}", sprite(lifted(place(_arrow(ICE._replace(line=BLUE.line)), turn=turn)))
    yield "mark_select", sprite(
        around(4, outlined("M-45 -22V-33Q-45 -45 -33 -45H-22", WHITE, GOLD.dark, 5, 1.8))
    )
    yield "mark_hint", sprite(glow(shapes.box(-36, -36, 72, 72, 18), GOLD.light, 6, 4.5, 0.85))
    yield "mark_focus", sprite(mark_focus())
    yield "hole", sprite(hole())
