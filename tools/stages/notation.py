"""Reads the hand-drawn stages of drawn/. README.md explains how they are written."""

import random
import re
from functools import cache
from pathlib import Path

from layout import COLORS, CREATORS, DOWN, LEFT, RIGHT, SIDE, UP, Cell, Drop, Layer, Layout, lines_through

HOLE, PLAIN = ".", "+"
COLOR_LETTERS = dict(zip("rygbpo", COLORS))
PIECES = {
    "=": "Line_X", "|": "Line_Y", "x": "Line_C", "*": "Bomb", "@": "Rainbow", "%": "Butterfly",
    "d": "Donut", "s": "Spiral", "e": "JellyBear", "t": "TimeBomb", "?": "Mystery", "c": "Chameleon",
    "m": "JellyMon", "h": "Ghost", "k": "Key",
}
FLOORS = {"w": "Wafer_floor", "j": "Jam", "~": "MagicColor"}
BLOCKERS = {
    "L": "Lolly_Cage", "I": "Ice_Cage", "O": "Bottle_Cage", "B": "Bread_Block", "C": "Cracker", "R": "Ring",
    "T": "S_Tree", "M": "IceCream_Block", "S": "IceCream_Creator", "#": "Fixed_Block", "K": "Cake",
    "J": "JewelTree",
}
MARKERS = {"E": "FoodArrive", "N": "JellyBearStart", "[": "Warp_In", "]": "Warp_Out"}
BELTS = {"v": DOWN, "^": UP, "<": LEFT, ">": RIGHT}
CREATED = {"f": "Food", "s": "Spiral", "t": "TimeBomb", "k": "Key"}


def read_cell(word):
    cell = Cell()
    for sign, digit in re.findall(r"(\{\w*\}|.)(\d?)", word):
        strength = int(digit or 1)
        if sign in COLOR_LETTERS:
            cell.color = COLOR_LETTERS[sign]
        elif sign in PIECES:
            cell.piece = PIECES[sign]
        elif sign == "f":
            cell.piece = f"Misson_Food{strength}"
        elif sign in FLOORS:
            cell.floor = Layer(FLOORS[sign], strength)
        elif sign in BLOCKERS:
            cell.blocker = Layer(BLOCKERS[sign], strength)
        elif sign in MARKERS:
            cell.markers.append(Layer(MARKERS[sign], strength))
        elif sign in BELTS:
            cell.belt = BELTS[sign]
        elif sign.startswith("{"):
            kinds = {CREATED[letter] for letter in sign[1:-1]}
            cell.blocker = Layer(next(name for name, made in CREATORS.items() if made == kinds))
        elif sign != PLAIN:
            raise ValueError(f"'{sign}' in '{word}' stands for nothing")
    return cell


class Drawing:
    """Rows of words, placed in the middle of the board."""

    def __init__(self, rows):
        if len({len(row) for row in rows}) != 1:
            raise ValueError("the rows differ in length")
        self.left, self.top = (SIDE - len(rows[0])) // 2, (SIDE - len(rows)) // 2
        self.words = {(self.left + x, self.top + y): word
                      for y, row in enumerate(rows) for x, word in enumerate(row) if word != HOLE}

    def find(self, place):
        """The cell at "column,row" of the drawing, or all that carry a sign."""
        if "," not in place:
            return [list(point) for point, word in self.words.items() if place in word]
        x, y = map(int, place.split(","))
        return [[self.left + x, self.top + y]]


def read_page(text, drawing):
    index, *clauses = text.split(";")
    page = {"text": int(index)}
    for verb, *words in map(str.split, clauses):
        if verb in ("light", "swap"):
            points = [point for word in words for point in drawing.find(word)]
            cells = points if verb == "light" else [{"at": point, "touch": True} for point in points]
            page.setdefault("cells", []).extend(cells)
        elif verb == "seeds":
            page["seeds"] = [COLOR_LETTERS[letter] for letter in words]
        elif verb == "point":
            page["targets"] = [{"element": words[0], "arrow": True}]
            if words[0] in ("Goals", "Moves", "Score"):
                page.update(arrowBottom=True, talkBox=20)
        else:
            raise ValueError(f"a page cannot '{verb}'")
    return page


def fix_colors(layout, rng):
    """Gives every piece a colour, and none a line, so that a tutorial's move works on every seed."""
    def color_at(point):
        return layout.cells[point].color if point in layout.cells else None

    for point, cell in layout.cells.items():
        if cell.color != "Rnd" or not cell.has_color():
            continue
        pairs = [[color_at(other) for other in line if other != point] for line in lines_through(point)]
        cell.color = rng.choice([color for color in layout.colors if [color, color] not in pairs])


def read_stage(number, lines):
    drawing = Drawing([line.split() for line in lines if line.startswith(" ")])
    layout = Layout({point: read_cell(word) for point, word in drawing.words.items()})
    for key, text in (line.split(maxsplit=1) for line in lines if not line.startswith(" ")):
        words = text.split()
        if key == "colors":
            layout.colors = [COLOR_LETTERS[letter] for letter in words]
        elif key == "goals":
            layout.goals = {kind: int(count or 0) for kind, count in re.findall(r"(\w+) ?(\d*)", text)}
        elif key == "current":
            layout.current = text
        elif key == "drops":
            layout.drops[words[0]] = Drop(**{name: int(n) for name, n in zip(words[1::2], words[2::2])})
        elif key == "set":
            layout.settings[words[0]] = int(words[1]) if words[1].isdigit() else words[1]
        elif key == "page":
            layout.pages.append(read_page(text, drawing))
        else:
            raise ValueError(f"'{key}' is no property")
    if any(isinstance(cell, dict) for page in layout.pages for cell in page.get("cells", [])):
        fix_colors(layout, random.Random(number))
    return layout


@cache
def drawn_stages():
    stages = {}
    for file in sorted((Path(__file__).parent / "drawn").glob("*.txt")):
        _, *parts = re.split(r"^stage (\d+).*$", file.read_text(encoding="utf-8"), flags=re.MULTILINE)
        for number, text in zip(map(int, parts[::2]), parts[1::2]):
            try:
                stages[number] = read_stage(number, [line for line in text.splitlines() if line.strip()])
            except (KeyError, ValueError) as error:
                raise ValueError(f"{file.name}, stage {number}: {error}") from error
    return stages
