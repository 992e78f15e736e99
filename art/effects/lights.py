"""Glows, rings, beams and blasts. The white ones are tinted by the effects that use them."""

from board.cell import sprite
from board.pieces import SPECTRUM
from kit import shapes
from kit.gloss import sparkle
from kit.palette import BLUE, GOLD, ORANGE, PIECE_TONES, PINK, WHITE, YELLOW, mix
from kit.svg import around, blur, circle, ellipse, group, line, linear, path, place, radial, rect

# Sprites that are shown several cells wide get more pixels.
LARGE = 170


def halo(colour, radius=49, core=WHITE):
    return circle(0, 0, radius, radial((0, core), (0.25, colour, 0.85), (0.6, colour, 0.25), (1, colour, 0)))


def ring(colour, edge=WHITE):
    """A shock wave: a crisp front with its light trailing inside."""
    stops = (0.5, colour, 0), (0.8, colour, 0.45), (0.88, edge, 1), (0.92, edge, 1), (1, colour, 0)
    return circle(0, 0, 49, radial(*stops))


def rays(count):
    fade = linear((0, WHITE, 0), (0.7, WHITE, 0.8), (1, WHITE, 1))
    return around(count, path("M0 0L-6 -49H6Z", fade)) + halo(WHITE, 24)


def puff():
    lobes = ((-20, 8, 21), (0, -14, 25), (22, 4, 21), (3, 17, 22))
    shaded = radial((0, WHITE), (0.7, WHITE), (1, "#d9d2ee"), centre=(0.4, 0.32), radius=0.7)
    return group(*(circle(x, y, radius, shaded) for x, y, radius in lobes), circle(0, 0, 20, WHITE))


def fireball():
    layers = ((47, 31, PINK.dark, 0), (43, 28, ORANGE.base, 0), (33, 21, YELLOW.base, 15), (22, 14, WHITE, 0))
    return group(*(place(path(shapes.star(12, o, i, 3, 3), fill), turn=turn) for o, i, fill, turn in layers))


def spectrum_ring():
    bands = (
        circle(0, 0, 45 - 2.6 * i, "none", stroke=tone.base, stroke_width=3, opacity=1 - 0.09 * i)
        for i, tone in enumerate(SPECTRUM)
    )
    front = circle(0, 0, 47, "none", stroke=WHITE, stroke_width=1.2)
    return group(*bands, front, filter=blur(0.6))


def beam(tone):
    """A spindle of light with a white core."""
    across = radial((0, WHITE), (0.22, WHITE), (0.42, tone.light), (0.62, tone.base, 0.8), (1, tone.base, 0))
    return ellipse(0, 0, 99, 24, across)


def shot(tone):
    """A comet that flies upwards."""
    tail = linear((0, tone.light), (0.35, tone.base, 0.8), (1, tone.base, 0))
    core = linear((0, WHITE), (0.4, WHITE, 0.9), (1, WHITE, 0))
    return group(
        place(halo(tone.base, 48), y=-45),
        path("M-23 -45A23 26 0 0 1 23 -45Q18 10 0 98Q-18 10 -23 -45Z", tail),
        path("M-13 -47A13 16 0 0 1 13 -47Q9 -10 0 50Q-9 -10 -13 -47Z", core),
        sparkle(0, -48, 40),
    )


def sweep_burst():
    """The middle of a bomb's sweep: it points along the four ways that the shots take."""
    return group(
        halo(BLUE.base),
        place(sparkle(0, 0, 30, BLUE.light), turn=45),
        sparkle(0, 0, 49, BLUE.light),
        sparkle(0, 0, 40),
        circle(0, 0, 24, "none", stroke=WHITE, stroke_width=1, opacity=0.8),
    )


def sprites():
    yield "glow", sprite(halo(WHITE))
    yield "ring", sprite(ring(WHITE), cell=LARGE)
    yield "rays", sprite(rays(12), cell=LARGE)
    yield "puff", sprite(puff())
    yield "sparkle", sprite(place(halo(WHITE, 26), opacity=0.7), sparkle(0, 0, 48), cell=44)
    yield "star", sprite(path(shapes.star(5, 50, 25, 10, 3, y=2), WHITE), cell=32)
    yield "dot", sprite(circle(0, 0, 46, WHITE), cell=16)
    yield "streak", sprite(path("M-48 0L34 -7A8 7 0 0 1 34 7Z", WHITE), height=20)
    yield "band", sprite(rect(-50, -20, 100, 40, linear((0, WHITE, 0), (0.5, WHITE), (1, WHITE, 0))), height=40, cell=24)
    yield "fireball", sprite(halo(GOLD.base), fireball(), cell=1.5 * LARGE)
    yield "spectrum_ring", sprite(spectrum_ring(), cell=1.5 * LARGE)
    yield "sweep_burst", sprite(sweep_burst(), cell=LARGE)
    yield "bolt", sprite(line("M12 -42L-14 2H12L-12 42", WHITE, 9), width=50, cell=44)
    for colour, tone in PIECE_TONES.items():
        yield f"ring_{colour}", sprite(ring(tone.base, mix(tone.light, WHITE, 0.4)))
        yield f"beam_{colour}", sprite(beam(tone), width=200, height=50)
        yield f"shot_{colour}", sprite(shot(tone), height=200, cell=52)
        yield f"spark_{colour}", sprite(halo(tone.base), sparkle(0, 0, 46, tone.light), sparkle(0, 0, 32), cell=52)
