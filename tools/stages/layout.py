"""A stage as the tools see it: cells, goals and rules, without the move limit and the star scores."""

from dataclasses import dataclass, field

SIDE = 9
MIDDLE = SIDE // 2
POINTS = [(x, y) for y in range(SIDE) for x in range(SIDE)]
DOWN, UP, LEFT, RIGHT = (0, 1), (0, -1), (-1, 0), (1, 0)

COLORS = ["RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"]
FOODS = ["StrawberryCake", "ChocolatePiece", "MintCake", "Parfait", "WhiteCake", "Hamburger"]
CAGES = {"Lolly_Cage", "Ice_Cage", "Bottle_Cage"}
COLORLESS = {"Rainbow", "Donut", "Spiral", "Ghost", "BonusCross", "BonusBomb"}

# What each creator hands out. "Sprial" is how stage files spell it.
CREATORS = {
    "Creator_Empty": set(),
    "Creator_Food": {"Food"},
    "Creator_Sprial": {"Spiral"},
    "Creator_TimeBomb": {"TimeBomb"},
    "Creator_Key": {"Key"},
    "Creator_Food_Sprial": {"Food", "Spiral"},
    "Creator_Food_TimeBomb": {"Food", "TimeBomb"},
    "Creator_Sprial_TimeBomb": {"Spiral", "TimeBomb"},
    "Creator_Key_Food": {"Key", "Food"},
    "Creator_Key_TimeBomb": {"Key", "TimeBomb"},
}
PERMANENT = {"Fixed_Block", "IceCream_Creator", "JewelTree", *CREATORS}

# The way that pieces move through the cell at (x, y).
CURRENTS = {
    "down": lambda x, y: DOWN,
    "upward": lambda x, y: UP,
    "rightward": lambda x, y: RIGHT,
    "leftward": lambda x, y: LEFT,
    "counter": lambda x, y: DOWN if x <= MIDDLE else UP,
    "fountain": lambda x, y: UP if y < MIDDLE else DOWN,
    "inward": lambda x, y: RIGHT if x < MIDDLE else LEFT if x > MIDDLE else DOWN,
}


def ahead(point, way, steps=1):
    return point[0] + way[0] * steps, point[1] + way[1] * steps


@dataclass
class Layer:
    kind: str
    # A cracker's or a ring's is its colour, and a warp's the number of its pair.
    strength: int = 1


@dataclass
class Cell:
    piece: str = "Normal"
    color: str = "Rnd"
    floor: Layer | None = None
    blocker: Layer | None = None
    markers: list[Layer] = field(default_factory=list)
    belt: tuple[int, int] | None = None

    def holds_piece(self):
        return not self.blocker or self.blocker.kind in CAGES

    def has_color(self):
        return self.holds_piece() and self.piece not in COLORLESS and not self.piece.startswith("Misson_Food")

    def is_permanent(self):
        return bool(self.blocker) and self.blocker.kind in PERMANENT

    def is_plain(self):
        return self.piece == "Normal" and not (self.blocker or self.markers or self.belt)

    def marker(self, kind):
        return next((marker for marker in self.markers if marker.kind == kind), None)


@dataclass
class Drop:
    """How a kind of piece keeps arriving: `batch` of them every `interval` moves, up to `most` on the board."""

    most: int
    interval: int
    batch: int = 1


@dataclass
class Layout:
    # Holes are left out.
    cells: dict[tuple[int, int], Cell] = field(default_factory=dict)
    colors: list[str] = field(default_factory=list)
    current: str = "down"
    # The game counts the goals that follow from the board, so theirs is 0 here.
    goals: dict[str, int] = field(default_factory=dict)
    drops: dict[str, Drop] = field(default_factory=dict)
    # Further members of the stage file.
    settings: dict = field(default_factory=dict)
    pages: list[dict] = field(default_factory=list)

    def flow(self, point):
        return CURRENTS[self.current](*point)

    def source(self, point):
        """The cell that feeds this one, over any holes; None at the edge where new pieces come in."""
        if warp := self.cells[point].marker("Warp_Out"):
            return next(p for p, cell in self.cells.items() if Layer("Warp_In", warp.strength) in cell.markers)
        for steps in range(1, SIDE):
            if (upstream := ahead(point, self.flow(point), -steps)) in self.cells:
                return upstream
        return None

    def heads(self):
        """The cells that new pieces arrive in."""
        def is_head(source):
            return not source or (self.cells[source].blocker or Layer("")).kind in CREATORS

        return [p for p, cell in self.cells.items() if not cell.is_permanent() and is_head(self.source(p))]

    def ends(self):
        """The cells that pieces come to rest in."""
        sources = {self.source(point) for point in self.cells}
        return [p for p, cell in self.cells.items() if p not in sources and not cell.is_permanent()]

    def refilled(self, is_open):
        """The cells that new pieces reach, straight or by slipping round a corner, through open cells."""
        def feeders(point):
            way = self.flow(point)
            beside = [ahead(ahead(point, way, -1), way[::-1], side) for side in (-1, 1)]
            return [self.source(point)] + [other for other in beside if self.flow(other) == way]

        waiting = {point: feeders(point) for point, cell in self.cells.items() if is_open(cell)}
        reached = set(self.heads()) & set(waiting)
        while more := {p for p in waiting.keys() - reached if reached.intersection(waiting[p])}:
            reached |= more
        return reached

    def belts(self):
        """Each belt's cells, from its start to its end."""
        following = {p: ahead(p, cell.belt) for p, cell in self.cells.items() if cell.belt}
        chains = [[start] for start in following if start not in following.values()]
        for chain in chains:
            while following[chain[-1]] in following:
                chain.append(following[chain[-1]])
        return chains


def lines_through(point):
    """Every row or column of three that the point lies in."""
    return [[ahead(point, way, first + i) for i in range(3)] for way in (RIGHT, DOWN) for first in (-2, -1, 0)]
