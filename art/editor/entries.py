"""One picture for each palette entry that the board draws from several, or has no picture for."""

from board import blocks, creatures, large_blocks, markers, obstacles, pieces
from board.cell import CELL, lifted, sprite
from kit.palette import GOLD, PIECE_TONES, WHITE
from kit.svg import circle, define, document, group, linear, path, place, rect, tag

# The colour whose shape stands for each kind of piece while its colour is left to chance.
SHAPES = {
    "line_x": "green",
    "line_y": "green",
    "line_c": "green",
    "bomb": "orange",
    "butterfly": "blue",
    "monster": "blue",
    "bear": "blue",
    "time_bomb": "orange",
    "mystery": "orange",
    "chameleon": "green",
    "key": "green",
}


def _in_every_colour(drawing):
    """Keeps a drawing's light and shade, and runs its hue through the pieces' colours."""
    whiten = define("filter", tag("feColorMatrix", values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  0 0 0 1 0"))
    silhouette = define("mask", group(drawing, filter=whiten))
    order = ("red", "red", "orange", "yellow", "green", "blue", "purple", "purple")
    spectrum = linear(*(PIECE_TONES[colour].base for colour in order), start=(0.1, 0), end=(0.9, 0.4))
    wash = rect(0, 0, CELL, CELL, spectrum, mask=silhouette, style="mix-blend-mode:color")
    return group(drawing, wash, style="isolation:isolate")


def _gravity_start():
    flag = path("M-7 15V-15L15 -7L-7 1", WHITE, stroke=WHITE, stroke_width=5)
    return lifted(circle(0, 0, 30, GOLD.dark, stroke=WHITE, stroke_width=5), flag)


def sprites():
    board = {
        name: drawing
        for module in (blocks, creatures, large_blocks, markers, obstacles, pieces)
        for name, drawing in module.sprites()
    }
    shrunk = place(board["normal_random"], x=CELL * 0.18, y=CELL * 0.18, scale=0.64)
    yield "normal_random", document(CELL, CELL, shrunk)
    plain = rect(3, 3, CELL - 6, CELL - 6, "#35287d", 8, stroke="#cbbcf5", stroke_width=3)
    yield "cell", document(CELL, CELL, plain, shrunk)
    yield "cell_bare", document(CELL, CELL, plain)
    for kind, colour in SHAPES.items():
        drawing = _in_every_colour(board[f"{kind}_{colour}"])
        yield f"{kind}_random", document(CELL, CELL, drawing, board["mark_random"])
    for index, quarter in enumerate("abcd"):
        view = (CELL * (index % 2), CELL * (index // 2), CELL, CELL)
        yield f"jewel_tree_{quarter}", document(CELL, CELL, board["jewel_tree"], view=view)
    yield "ice_cream_source", document(CELL, CELL, board["ice_cream_source_base"], board["ice_cream_source"])
    yield "gravity_start", sprite(_gravity_start())
