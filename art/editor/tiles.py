"""The grounds of the palette. They are as dark as the board, which the pieces were drawn for."""

from kit.palette import GOLD
from kit.svg import document, linear, path, rect

SIDE = 48


def _plate(fill, edge, width):
    inner = SIDE - width
    plate = rect(width / 2, width / 2, inner, inner, fill, 12, stroke=edge, stroke_width=width)
    return document(SIDE, SIDE, plate, border=(16, 16, 16, 16))


def sprites():
    yield "tile", _plate(linear("#5a43a8", "#46318f"), "#35236f", 2)
    yield "tile_selected", _plate(linear("#8a6fe6", "#6a4fc9"), GOLD.base, 5)
    yield "fold_out", _plate("#24123a", GOLD.base, 3)
    yield "more", document(14, 14, path("M12 2V12H2Z", GOLD.light, stroke=GOLD.light, stroke_width=2))
