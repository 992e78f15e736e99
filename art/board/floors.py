"""What lies under the pieces: tiles, the outline, wafers, jam, magic cells and belts."""

from board.cell import centred, sprite
from board.pieces import SPECTRUM
from kit import shapes
from kit.gloss import candy, piping, sparkle
from kit.palette import CREAM, GOLD, MINT, NIGHT, TOFFEE, WHITE, Tone
from kit.svg import around, circle, document, group, line, linear, path, place, polar, radial, rect

JAM = Tone("#ffc2e6", "#fb74c0", "#d43f99", "#93246c")
# Vanilla, caramel and chocolate, by the hits that are left.
WAFERS = {
    1: Tone("#fffaf0", "#fbe9c4", "#e3c28a", "#a97f45"),
    2: Tone("#f7cd8e", "#dfa257", "#b97632", "#7a4618"),
    3: Tone("#b98058", "#8d5532", "#63361d", "#381b0c"),
}
RUBBER = "#27304a"
STRAIGHT = "M-52 0H52"
CORNER = "M-50 0A50 50 0 0 1 0 50"


def tile(top, bottom):
    return rect(-51, -51, 102, 102, "#271d5e") + rect(-48.8, -48.8, 97.6, 97.6, linear(top, bottom), 9)


def border_band():
    """Seen across: a cream piping between toffee edges that fade out, for the mesh has no smoothing."""
    half = [
        (0, TOFFEE.line, 0),
        (0.1, TOFFEE.line),
        (0.17, TOFFEE.dark),
        (0.25, TOFFEE.base),
        (0.33, CREAM.base),
    ]
    stops = [*half, (0.5, WHITE), *((1 - offset, *paint) for offset, *paint in reversed(half))]
    return document(16, 12, rect(0, 0, 16, 12, linear(*stops)))


def wafer(hits, counted=True):
    """The corners stay visible round any piece, so a drop of cream in one counts each hit."""
    tone = WAFERS[hits]
    pits = (
        rect(x - 7, y - 7, 14, 14, linear(tone.dark, tone.base), 3)
        for x in centred(5, 18.5)
        for y in centred(5, 18.5)
    )
    drop = candy(shapes.disc(0, 0, 5.5), CREAM._replace(line=tone.line), outline=1.4, depth=1)
    drops = (place(drop, x=x, y=y) for x, y in ((-39, 39), (39, 39), (39, -39))[:hits] if counted)
    return group(candy(shapes.box(-47.5, -47.5, 95, 95, 8), tone, *pits, outline=1.3, depth=2.5), *drops)


def jam():
    puddle = "M-39 -47Q-28 -50 -18 -47T2 -47T22 -47T39 -47Q48 -47 47 -38Q50 -28 47 -18T47 2T47 22T47 38Q48 47 39 47"
    puddle += (
        "Q28 50 18 47T-2 47T-22 47T-39 47Q-48 47 -47 38Q-50 28 -47 18T-47 -2T-47 -22T-47 -38Q-48 -47 -39 -47Z"
    )
    seeds = (
        circle(*polar(radius, 47 * i), 1.7, JAM.line, opacity=0.5)
        for i, radius in enumerate((44, 52, 30, 50, 18, 48, 40, 54, 26, 41, 12, 49))
    )
    body = candy(puddle, JAM, *seeds, outline=1, depth=3)
    return body + line("M-40 -27Q-41 -40 -28 -40M-20 -40h2", WHITE, 3.2, opacity=0.8)


def magic_color():
    frame = shapes.box(-44.5, -44.5, 89, 89, 11)
    spectrum = linear(*(tone.base for tone in SPECTRUM), end=(1, 1))
    return group(
        path(frame, spectrum, opacity=0.5),
        path(frame, radial((0, WHITE, 0.8), (1, WHITE, 0.1))),
        line(frame, WHITE, 9),
        line(frame, spectrum, 6),
        around(4, sparkle(-39, -39, 10)),
    )


def _chevrons(corner, colour, **attributes):
    chevron = line("M-5 -14L6 0L-5 14", colour, 7, **attributes)
    if corner:
        return place(*(place(place(chevron, y=-50), turn=turn) for turn in (20, 47, 74)), x=-50, y=50)
    return group(*(place(chevron, x=x) for x in centred(3, 33.3)))


def belt(corner):
    course = CORNER if corner else STRAIGHT
    layers = ((MINT.line, 99), (MINT.base, 95), (MINT.dark, 85), (NIGHT.line, 81), ("#4d5878", 77))
    slats = line(course, RUBBER, 77, stroke_dasharray="2 9.2" if corner else "2 10.5", stroke_linecap="butt")
    bed = (line(course, colour, width, stroke_linecap="butt") for colour, width in layers)
    # A piece hides the middle of its cell, so the rails show the way as well.
    tick = line("M-2.5 -3L2 0L-2.5 3", WHITE, 2.2)
    if corner:
        ticks = place(*(place(place(tick, y=-95), turn=turn) for turn in range(7, 90, 15)), x=-50, y=50)
    else:
        ticks = group(*(place(tick, x=x, y=y) for x in centred(4, 25) for y in (-45, 45)))
    return group(*bed, slats, _chevrons(corner, "#8f9cc2"), ticks)


def belt_portal():
    light = rect(-15, -48, 30, 96, radial((0.3, GOLD.light, 0.9), (1, GOLD.base, 0)))
    posts = (candy(shapes.disc(0, y, 6), GOLD, outline=1.6, depth=2) for y in (-42, 42))
    return group(light, piping("M0 -42V42", GOLD, 6, 1.6), *posts)


def sprites():
    yield "tile_0", sprite(tile("#372b7d", "#322672"))
    yield "tile_1", sprite(tile("#463995", "#40338a"))
    yield "border_band", border_band()
    for hits in WAFERS:
        yield f"wafer_{hits}", sprite(wafer(hits))
    yield "jam", sprite(jam())
    yield "magic_color", sprite(magic_color())
    yield "belt_straight", sprite(belt(corner=False))
    yield "belt_corner", sprite(belt(corner=True))
    yield "belt_arrow", sprite(_chevrons(False, GOLD.light))
    yield "belt_arrow_corner", sprite(_chevrons(True, GOLD.light))
    yield "belt_portal", sprite(belt_portal(), width=31.3)
