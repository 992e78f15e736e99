"""The six sweets, and the special pieces that matches make of them."""

from board.cell import haloed, lifted, outlined, sprite, studs
from kit import shapes
from kit.gloss import candy, lit, shine, sparkle
from kit.palette import CREAM, GOLD, INK, ORANGE, PIECE_TONES, PINK, SHADOW, WHITE, YELLOW, Tone, mix
from kit.svg import around, circle, ellipse, group, line, linear, mirrored, path, place, polar, radial, rect

SHAPES = {
    "red": "M-4 38C-22 26 -43 9 -43 -13C-43 -39 -11 -46 0 -24C11 -46 43 -39 43 -13C43 9 22 26 4 38Q0 40.5 -4 38Z",
    "yellow": shapes.star(5, 53, 26.5, 14, 4, y=2),
    "green": "M0 -39C31 -39 38 -32 38 -1S31 37 0 37S-38 30 -38 -1S-31 -39 0 -39Z",
    "blue": "M4 -43C14 -28 35 -14 35 9C35 29 19 41 0 41S-35 29 -35 9C-35 -14 -14 -28 -4 -43Q0 -48 4 -43Z",
    "purple": shapes.polygon(6, 46, 8, turn=30, y=-1),
    "orange": shapes.disc(0, -1, 40),
}
# Sharper than the sweets themselves, so that they still differ when small.
EMBLEMS = SHAPES | {"green": shapes.box(-35, -36, 70, 70, 11), "purple": shapes.polygon(6, 46, 2, turn=30, y=-1)}
# x, y, radii and turn of each sweet's highlight.
HIGHLIGHTS = {
    "red": (-24, -21, 11, 6.5, -38),
    "yellow": (-7, -19, 10, 4.5, -62),
    "green": (-19, -23, 11, 5.5, -28),
    "blue": (-15, -9, 13, 5.5, -56),
    "purple": (-16, -25, 10, 5, -28),
    "orange": (-17, -22, 12.5, 7, -38),
}
SPECTRUM = [PIECE_TONES[colour] for colour in ("red", "orange", "yellow", "green", "blue", "purple")]
PEARL = Tone(WHITE, "#ffc4e6", "#f07ac0", "#93246c")
CRYSTAL = Tone(WHITE, "#e9e4ff", "#9d8fd6", "#3a2470")


def _facets(outline_points, inner, tone):
    """Cuts a gem: faces from the outline to a table of the same shape, lit by where they look."""
    faces = []
    for a, b in zip(outline_points, outline_points[1:] + outline_points[:1]):
        facing = (-0.5 * (a[0] + b[0]) - (a[1] + b[1])) / 90
        corners = [a, b, (b[0] * inner, b[1] * inner), (a[0] * inner, a[1] * inner)]
        faces.append(
            path(shapes.polyline(corners), WHITE if facing > 0 else tone.line, opacity=abs(facing) * 0.36)
        )
    return group(*faces)


def _relief(colour):
    tone = PIECE_TONES[colour]
    if colour == "purple":
        table = path(shapes.polygon(6, 26, 3, turn=30), linear(tone.base, mix(tone.base, tone.light, 0.55)))
        return _facets([polar(48, 30 + 60 * i) for i in range(6)], 0.54, tone) + table
    if colour == "yellow":
        ridge = path(shapes.polyline([(0, 0), polar(54, 0), polar(27, 36)]), tone.dark, opacity=0.36)
        return place(around(5, ridge), y=2)
    if colour == "green":
        dimple = linear((0, tone.dark, 0.55), (1, tone.light, 0.75))
        return place(path(SHAPES[colour], dimple), scale=0.58)
    # Light that has passed through the jelly gathers at the far side.
    return ellipse(6, 20, 23, 15, radial((0, tone.light, 0.7), (1, tone.light, 0)), turn=-18)


def sweet(colour, *decoration, tone=None):
    x, y, rx, ry, turn = HIGHLIGHTS[colour]
    body = candy(SHAPES[colour], tone or PIECE_TONES[colour], *(decoration or [_relief(colour)]))
    return group(body, shine(x, y, rx, ry, turn), ellipse(x - 1, y - 1, rx * 0.55, ry * 0.5, WHITE, turn))


def emblem(colour, x, y, scale, fill=WHITE, **attributes):
    """A colour's shape as a flat badge, so that every coloured thing reads in grey."""
    return place(path(EMBLEMS[colour], fill, **attributes), x=x, y=y, scale=scale)


def _stripe(y, width, tone):
    return rect(
        -60, y - width / 2, 120, width, WHITE, stroke=mix(tone.dark, tone.line, 0.3), stroke_width=1.8
    )


def pointer(distance, tone):
    tip = shapes.rounded([(0, -7), (11, 5), (-11, 5)], 2.5)
    return place(path(tip, WHITE, stroke=tone.line, stroke_width=2.2), y=-distance)


def striped(colour, upright=False):
    tone, turn = PIECE_TONES[colour], 90 if upright else 0
    stripes = place(*(_stripe(y, 9.5, tone) for y in (-19, 0, 19)), turn=turn)
    return haloed(place(sweet(colour, stripes), scale=0.9), colour=tone.light) + around(
        2, pointer(41.5, tone), turn=90 - turn
    )


def crossed(colour):
    tone = PIECE_TONES[colour]
    cross = line("M-50 -50L50 50M50 -50L-50 50", mix(tone.dark, tone.line, 0.3), 13.5) + line(
        "M-50 -50L50 50M50 -50L-50 50", WHITE, 10
    )
    return haloed(place(sweet(colour, cross), scale=0.88), colour=tone.light) + around(
        4, pointer(50, tone), turn=45
    )


def spark(x, y, scale=1):
    flame = path(shapes.star(7, 14, 6.5, 1.5), YELLOW.base, stroke=ORANGE.dark, stroke_width=1.8)
    return place(flame, circle(0, 0, 4, WHITE), x=x, y=y, scale=scale)


def shell(tone, *badge):
    """A round bomb with a lit fuse."""
    cap = candy(shapes.box(-11, -46, 22, 16, 4), GOLD, outline=2, depth=3)
    ball = candy(shapes.disc(0, 0, 37), tone)
    return group(
        outlined("M12 -33Q19 -47 33 -36", CREAM.base, INK, 4, 1.8),
        place(place(cap, turn=22), ball, shine(-19, -21, 10, 4.5, -44), *badge, x=-3, y=5, scale=0.98),
        spark(34, -33, 0.88),
    )


def bomb(colour):
    tone = PIECE_TONES[colour]
    casing = Tone(tone.base, mix(tone.dark, tone.line, 0.3), tone.line, mix(tone.line, SHADOW, 0.7))
    rim = path(SHAPES[colour], WHITE, stroke=WHITE, stroke_width=16)
    drawing = shell(casing, place(rim, sweet(colour), x=1, y=3, scale=0.56))
    return haloed(drawing, colour=GOLD.light, strength=6)


def _swirl(radius):
    blade = (
        f"M0 0Q{-radius * 0.55} {-radius * 0.5} 0 {-radius}L{radius} {-radius}L{radius * 0.866} {-radius / 2}"
    )
    x, y = polar(radius * 0.743, 12.3)
    blade += f"Q{x:.2f} {y:.2f} 0 0Z"
    fills = [radial((0, tone.light), (0.55, tone.base), centre=(0.2, 1), radius=1) for tone in SPECTRUM]
    outline = f"M0 0Q{-radius * 0.55} {-radius * 0.5} 0 {-radius}"
    blades = (place(path(blade, fill), turn=60 * i) for i, fill in enumerate(fills))
    return group(*blades, around(6, line(outline, WHITE, 2.4)))


def rainbow():
    volume = circle(
        0, 0, 41, radial((0.7, PINK.line, 0), (1, PINK.line, 0.3), centre=(0.42, 0.38), radius=0.66)
    )
    ball = candy(shapes.disc(0, 0, 39), CRYSTAL, _swirl(42), volume, depth=1.5)
    heart = circle(0, 0, 17, radial((0.3, WHITE), (1, WHITE, 0))) + sparkle(0, 0, 19)
    return group(
        haloed(ball), heart, shine(-19, -23, 12, 5.5, -40), sparkle(34, -34, 13), sparkle(-37, 33, 8)
    )


def rainbow_aura():
    ray = path(
        shapes.wedge(74, -8, 8),
        radial((0, WHITE), (0.5, WHITE, 0.7), (0.95, WHITE, 0), centre=(0.5, 1), radius=1),
    )
    return circle(0, 0, 70, radial((0.4, "#fff3b0", 0.7), (1, "#ffb8f0", 0))) + around(10, ray)


def butterfly(colour, spread=1):
    tone = PIECE_TONES[colour]
    upper = "M2 -2C4 -30 30 -46 41 -36C50 -24 40 2 2 5Z"
    lower = "M2 2C26 -2 42 10 37 27C31 44 6 38 2 2Z"
    wing = group(
        candy(lower, tone, circle(23, 21, 6, tone.light), depth=4),
        candy(upper, tone, emblem(colour, 26, -18, 0.23), depth=4),
    )
    body = candy(shapes.oval(0, 7, 5, 20), CREAM._replace(line=tone.line), outline=2, depth=2)
    head = circle(0, -15, 8, lit(CREAM), stroke=tone.line, stroke_width=2)
    feeler = line("M2 -21Q4 -32 10 -36", tone.line, 2.2) + circle(10, -36, 3, GOLD.base, stroke=tone.line)
    wings = group(mirrored(wing), transform=f"scale({spread * 0.97:.2f} {0.9 + 0.1 * spread})")
    return haloed(
        wings, mirrored(feeler), body, head, mirrored(circle(3, -15.5, 1.6, INK)), colour=tone.light
    )


def _medal():
    return candy(shapes.disc(0, 0, 20), GOLD, outline=2, depth=3) + sparkle(0, 0, 16)


def bonus_cross():
    arrow = shapes.rounded([(0, -58), (16, -36), (7, -36), (7, 0), (-7, 0), (-7, -36), (-16, -36)], 2.5)
    return haloed(around(4, candy(arrow, PEARL, depth=3), turn=45), _medal(), colour=PINK.light)


def bonus_bomb():
    return haloed(shell(PEARL, studs(12, 29, 1.8, WHITE), _medal()), colour=PINK.light)


def question_mark(edge, x=0, y=0, scale=1):
    hook = "M-11 -11C-11 -26 12 -26 12 -12C12 -3 0 -4 0 6"
    return place(outlined(hook + "M0 20v.1", WHITE, edge, 8.5, 2.6), x=x, y=y, scale=scale)


def any_colour(d):
    """A shape filled with every colour, for a choice left to chance."""
    return candy(
        d, CRYSTAL, *(path(shapes.wedge(80, 60 * i, 60 * i + 60), t.base) for i, t in enumerate(SPECTRUM))
    )


def sprites():
    for colour in PIECE_TONES:
        yield f"normal_{colour}", sprite(lifted(sweet(colour)))
        yield f"line_x_{colour}", sprite(striped(colour))
        yield f"line_y_{colour}", sprite(striped(colour, upright=True))
        yield f"line_c_{colour}", sprite(crossed(colour))
        yield f"bomb_{colour}", sprite(bomb(colour))
        yield f"butterfly_{colour}", sprite(butterfly(colour))
        for frame, spread in enumerate((0.82, 0.6, 0.38), 1):
            yield f"butterfly_{colour}_{frame}", sprite(butterfly(colour, spread))
    yield "rainbow", sprite(rainbow())
    yield "rainbow_aura", sprite(rainbow_aura(), width=150, height=150)
    yield "bonus_cross", sprite(bonus_cross())
    yield "bonus_bomb", sprite(bonus_bomb())
    chance = any_colour(shapes.polygon(4, 50, 14)) + question_mark(INK, scale=0.85)
    yield "normal_random", sprite(lifted(chance))
    yield "mark_random", sprite(place(chance, x=26, y=26, scale=0.48))
