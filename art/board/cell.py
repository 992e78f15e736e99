"""What all board drawings share. They are drawn round the origin, and a cell spans -50 to 50."""

from kit.palette import SHADOW, WHITE
from kit.svg import circle, define, document, group, line, polar, tag

CELL = 70.3


def sprite(*children, width=100, height=100, cell=CELL):
    view = (-width / 2, -height / 2, width, height)
    return document(round(width * cell / 100, 2), round(height * cell / 100, 2), *children, view=view)


def _backed(children, colour, softness, strength, drop=0):
    """Lays a drawing over its own blurred silhouette."""
    silhouette = define(
        "filter",
        tag("feGaussianBlur", stdDeviation=softness, **{"in": "SourceAlpha"}),
        tag("feOffset", dy=drop),
        tag("feComponentTransfer", tag("feFuncA", type="linear", slope=strength), result="shape"),
        tag("feFlood", flood_color=colour),
        tag("feComposite", operator="in", in2="shape"),
        filterUnits="userSpaceOnUse",
        x=-110,
        y=-110,
        width=220,
        height=220,
    )
    return group(*children, filter=silhouette) + group(*children)


def lifted(*children):
    """Casts the soft shadow of something that stands on the board."""
    return _backed(children, SHADOW, 1.3, 0.55, drop=2.6)


def haloed(*children, colour=WHITE, strength=3.4):
    """Rims a drawing with the light that marks a piece as special."""
    return _backed(children, colour, 2.4, strength)


def outlined(d, colour, edge, width, outline=2.2):
    return line(d, edge, width + 2 * outline) + line(d, colour, width)


def centred(count, step):
    """The places of `count` things in a row round zero."""
    return [(i - (count - 1) / 2) * step for i in range(count)]


def studs(count, radius, size, fill, turn=0, **attributes):
    return group(
        *(circle(*polar(radius, turn + 360 * i / count), size, fill, **attributes) for i in range(count))
    )
