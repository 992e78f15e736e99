"""The glossy confectionery look, lit from the top left. Defaults suit a shape about 80 units wide."""

from kit.palette import INK, PINK, SHADOW, WHITE
from kit.svg import blur, circle, clipped, ellipse, group, line, linear, path, place, radial


def shadow(d, drop=4, softness=2, opacity=0.45):
    return place(path(d, SHADOW, opacity=opacity, filter=blur(softness)), y=drop)


def glow(d, colour=WHITE, width=8, softness=2.5, opacity=1):
    return path(d, colour, stroke=colour, stroke_width=width, opacity=opacity, filter=blur(softness))


def lit(tone):
    return radial((0, tone.light), (0.5, tone.base), (1, tone.dark), centre=(0.36, 0.26), radius=0.85)


def _rim(d, colour, x, y, opacity):
    """The sliver of a shape that a copy of it, moved by x and y, leaves uncovered."""
    outside = path("M-2000 -2000H2000V2000H-2000Z" + d, colour, fill_rule="evenodd", opacity=opacity)
    return place(outside, x=x, y=y)


def candy(d, tone, *decoration, outline=2.4, depth=5, fill=None):
    """A plump outlined body. The decoration is clipped to it and shaded with it."""
    shading = (
        _rim(d, tone.dark, -depth * 0.3, -depth, 0.55),
        _rim(d, tone.light, -depth * 0.1, -depth * 0.32, 0.4),
        _rim(d, WHITE, depth * 0.2, depth * 0.4, 0.6),
    )
    return group(
        path(d, tone.line, stroke=tone.line, stroke_width=2 * outline),
        path(d, fill or lit(tone)),
        clipped(d, *decoration, *shading),
    )


def shine(x, y, rx, ry, turn=-35, opacity=0.95):
    return ellipse(x, y, rx, ry, linear((0, WHITE, opacity), (1, WHITE, opacity * 0.45)), turn)


def sparkle(x, y, size, colour=WHITE):
    return place(
        path("M0 -1Q.14 -.14 1 0Q.14 .14 0 1Q-.14 .14 -1 0Q-.14 -.14 0 -1Z", colour), x=x, y=y, scale=size
    )


def piping(d, tone, width, outline=2):
    """A round glossy rod that follows a path."""
    return group(
        line(d, tone.line, width + 2 * outline),
        line(d, tone.dark, width),
        place(line(d, tone.base, width * 0.7), x=-width * 0.08, y=-width * 0.1),
        place(line(d, tone.light, width * 0.24), x=-width * 0.16, y=-width * 0.2),
    )


def face(x=0, y=0, scale=1, mouth="M-5 7Q0 13 5 7"):
    """Bright eyes, pink cheeks and a smile, about 44 units wide."""
    side = group(
        ellipse(17, 7, 5, 3.2, PINK.base, opacity=0.6),
        ellipse(11, -1, 4, 5.2, INK),
    )
    glints = (circle(eye - 1.2, -3, 1.7, WHITE) for eye in (-11, 11))
    return place(side, place(side, flip=True), *glints, line(mouth, INK, 2.4), x=x, y=y, scale=scale)
