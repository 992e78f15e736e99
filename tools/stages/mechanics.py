"""How the generator puts each mechanic on a board. Every one is a function of the canvas."""

from functools import partial

from canvas import Misfit
from layout import CREATORS, FOODS, MIDDLE, Cell, Drop, Layer, ahead
from notation import BELTS
from stage_file import SPECIAL_GOALS

MOST_GOALS = 4
SHORTEST_BELT = 4
GOAL_PIECES = {"Line": "Line_X", "Cross": "Line_C", "Bomb": "Bomb", "Rainbow": "Rainbow"}


def set_goal(canvas, mechanic, kind, count=0):
    if mechanic in canvas.plan.goals:
        canvas.layout.goals[kind] = count


def shared(canvas, usual):
    """A count that is lower when the stage has another goal too."""
    return canvas.count(usual if len(canvas.plan.goals) == 1 else usual * 0.75)


def scatter(canvas, piece, least=3, most=6):
    points = canvas.stamp("dots", least, most)
    for point in points:
        canvas.cells[point].piece = piece
    return points


def near_middle(canvas, points):
    """The two of the points that lie just off the middle of the current."""
    across = 0 if canvas.layout.flow((0, 0))[0] == 0 else 1
    return sorted(points, key=lambda point: (abs(abs(point[across] - MIDDLE) - 1.6), point[1], point[0]))[:2]


# The playfield.

def warps(canvas):
    """Leads the left room into the right one, or the upper tier crosswise into the lower."""
    cells, layout = canvas.cells, canvas.layout
    if all(x != MIDDLE for x, _ in cells):
        entrances = sorted(p for p in layout.ends() if p[0] < MIDDLE)
        exits = sorted(p for p in layout.heads() if p[0] > MIDDLE)
    else:
        gap = next(row for row in range(MIDDLE - 1, MIDDLE + 2) if all(y != row for _, y in cells))
        entrances = sorted(p for p in cells if p[1] == gap - 1)
        exits = sorted((p for p in cells if p[1] == gap + 1), reverse=True)
    for pair, (entrance, exit_) in enumerate(zip(entrances, exits, strict=True), 1):
        cells[entrance].markers.append(Layer("Warp_In", pair))
        cells[exit_].markers.append(Layer("Warp_Out", pair))


def fountain(canvas):
    for (_, y), cell in canvas.cells.items():
        if y == MIDDLE:
            cell.blocker = Layer("Creator_Empty")


def creators(canvas, most_kinds):
    wanted = {kind for mechanic, kind in CREATED_FOR.items() if mechanic in canvas.plan}
    fitting = [name for name, kinds in CREATORS.items() if kinds and kinds <= wanted and len(kinds) <= most_kinds]
    creator = max(fitting, key=lambda name: len(CREATORS[name]))
    offsets = canvas.rng.choice([(1,), (2,), (0, 2), (1, 3)])
    heads = [point for point in canvas.layout.heads() if abs(point[0] - MIDDLE) in offsets]
    if len(heads) < 2:
        raise Misfit
    for x, y in heads:
        canvas.cells[x, max(y - 1, 0)] = Cell(blocker=Layer(creator))


def belts(canvas):
    room = {point for point, cell in canvas.cells.items() if cell.is_plain()}
    for point, arrow in canvas.stamp("belts", 7, 18, room).items():
        canvas.cells[point].belt = BELTS[arrow]
    if min(map(len, canvas.layout.belts())) < SHORTEST_BELT:
        raise Misfit


# Blockers.

def squares(canvas, kind):
    for point in canvas.stamp("squares", 8, 8, whole=True):
        canvas.cells[point].blocker = Layer(kind)


def jewel_trees(canvas):
    squares(canvas, "JewelTree")
    canvas.layout.settings["JewelTreeItem"] = canvas.rng.choice(
        [["Line_X", "Line_Y"] * 2, ["Line_X", "Bomb", "Line_Y", "Line_C"], ["Butterfly", "Bomb"] * 2])


def dotted(canvas, kind, most):
    for point in canvas.stamp("dots", 3, most):
        canvas.cells[point].blocker = Layer(kind)


def wall(canvas, mechanic, kind, goal, strongest):
    """As the first goal it is a big wall, else a small one."""
    least, most = (13, 26) if canvas.plan.goals[0] == mechanic else (6, 14)
    for point, weight in canvas.weights("walls", least, most).items():
        canvas.cells[point].blocker = Layer(kind, canvas.strength(weight, strongest))
    set_goal(canvas, mechanic, goal)


def crackers(canvas):
    wall(canvas, "cracker", "Cracker", "Cracker", 1)
    for (x, y), cell in canvas.cells.items():
        if cell.blocker and cell.blocker.kind == "Cracker":
            cell.color = canvas.layout.colors[(abs(x - MIDDLE) + y) % 4]


def bottles(canvas):
    wall(canvas, "bottle", "Bottle_Cage", "Bottle", 3)
    canvas.layout.drops["Key"] = Drop(most=2, interval=3)


def candy_trees(canvas):
    wall(canvas, "candy tree", "S_Tree", "S_Tree", 5)
    canvas.layout.settings["S_Tree_SettingType"] = "Easy"


# Pieces.

def obstacles(canvas, mechanic, piece):
    is_goal = mechanic in canvas.plan.goals
    for point in canvas.stamp("walls", 6, 14):
        canvas.cells[point].piece = piece
    canvas.layout.drops[piece] = Drop(most=12, interval=1, batch=2) if is_goal else Drop(most=7, interval=2)
    set_goal(canvas, mechanic, piece, shared(canvas, 32))


def time_bombs(canvas):
    scatter(canvas, "TimeBomb", 3, 6 if "time bomb" in canvas.plan.goals else 4)
    canvas.layout.settings["TimeBomb_FirstCount"] = 18
    canvas.layout.drops["TimeBomb"] = Drop(most=2, interval=5)
    set_goal(canvas, "time bomb", "TimeBomb")


def visitors(canvas, piece, drop):
    scatter(canvas, piece)
    canvas.layout.drops[piece] = drop


def mysteries(canvas):
    visitors(canvas, "Mystery", Drop(most=5, interval=2))
    # Blockers that came out of one would count for a goal in place of those on the board.
    is_tidy = any(goal in canvas.plan.goals for goal in ("bread", "lolly cage", "ice cage"))
    rows = ["Mystery_Candy"] if is_tidy else ["Mystery_Easy", "Mystery_Candy", "Mystery_Special"]
    canvas.layout.settings["Mystery_SettingType"] = canvas.rng.choice(rows)


def monsters(canvas):
    for point in near_middle(canvas, canvas.stamp("dots", 3, 6)):
        canvas.cells[point].piece = "JellyMon"


def ghosts(canvas):
    for point in scatter(canvas, "Ghost", 3, 4):
        canvas.cells[point].blocker = Layer("Ice_Cage", 2)


def treasure(canvas):
    for pieces in (["Bomb", "Line_Y", "Line_C"], ["Line_X", "Rainbow", "Bomb"]):
        for point, weight in canvas.weights("dots", 4, 6).items():
            canvas.cells[point].piece = pieces[weight - 1]


def pairs(canvas):
    """The two pieces wait in ice, one over the other, in two places."""
    goal = canvas.plan.pair
    free, layout = canvas.free(), canvas.layout
    feet = near_middle(canvas, [p for p in layout.ends() if {p, ahead(p, layout.flow(p), -1)} <= free])
    if len(feet) < 2:
        raise Misfit
    for foot in feet:
        for steps, name in enumerate(goal.split("_")):
            cell = canvas.cells[ahead(foot, layout.flow(foot), -steps)]
            cell.piece, cell.blocker = GOAL_PIECES[name], Layer("Ice_Cage", 2 - steps)
    layout.goals[goal] = 1


def foods(canvas):
    layout = canvas.layout
    for point in layout.ends():
        canvas.cells[point].markers.append(Layer("FoodArrive"))
    kinds = canvas.rng.sample(FOODS, 2)
    total = max(2, shared(canvas, 4))
    layout.goals.update({kinds[0]: (total + 1) // 2, kinds[1]: total // 2})
    layout.drops["Food"] = Drop(most=3, interval=2)
    heads = [point for point in layout.heads() if canvas.cells[point].is_plain()]
    for point, kind in zip(near_middle(canvas, heads), kinds):
        canvas.cells[point].piece = f"Misson_Food{FOODS.index(kind) + 1}"


def bears(canvas):
    nests = [point for point in canvas.layout.ends() if canvas.cells[point].is_plain() and point[1] > MIDDLE + 1]
    if len(nests) < 3:
        raise Misfit
    for point in nests:
        canvas.cells[point].markers.append(Layer("JellyBearStart"))
    for point in near_middle(canvas, nests):
        canvas.cells[point].piece = "JellyBear"
    canvas.layout.drops["Bear"] = Drop(most=4, interval=1)
    canvas.layout.goals["Bear"] = shared(canvas, 11)


# Floors.

def magic_cells(canvas):
    for point in canvas.stamp("walls", 6, 12, canvas.free() & canvas.matchable()):
        canvas.cells[point].floor = Layer("MagicColor")


def wafers(canvas):
    for point, weight in canvas.weights("floors", 20, 65, canvas.matchable()).items():
        canvas.cells[point].floor = Layer("Wafer_floor", canvas.strength(weight, 3))
    canvas.layout.goals["Wafer"] = 0


def jam(canvas):
    room = canvas.matchable()
    if any(not cell.is_permanent() and not cell.floor and p not in room for p, cell in canvas.cells.items()):
        raise Misfit
    for point in canvas.stamp("walls", 6, 14, canvas.free() & room):
        canvas.cells[point].floor = Layer("Jam")
    canvas.layout.goals["Jam"] = 0


# Goals that need nothing on the board.

def specials(canvas):
    usual = {"Line": 9, "Cross": 2.5, "Bomb": 3.5, "Rainbow": 1.6}
    for kind in canvas.rng.sample(SPECIAL_GOALS, 2 if len(canvas.plan.goals) == 1 else 1):
        canvas.layout.goals[kind] = shared(canvas, usual[kind])


def colors(canvas):
    most = min(MOST_GOALS - len(canvas.layout.goals), 3 if len(canvas.plan.goals) == 1 else 2)
    for color in canvas.layout.colors[:canvas.rng.randint(max(1, most - 1), most)]:
        canvas.layout.goals[color.title()] = shared(canvas, 55)


CREATED_FOR = {"food": "Food", "spiral": "Spiral", "time bomb": "TimeBomb", "bottle": "Key"}

# In the order in which they are laid: what needs most room comes first.
MECHANICS = {
    "warp": warps,
    "fountain": fountain,
    "creator": partial(creators, most_kinds=1),
    "twin creator": partial(creators, most_kinds=2),
    "belt": belts,
    "cake": partial(squares, kind="Cake"),
    "jewel tree": jewel_trees,
    "pair": pairs,
    "bear": bears,
    "bread": partial(wall, mechanic="bread", kind="Bread_Block", goal="Bread", strongest=5),
    "ice cream": partial(wall, mechanic="ice cream", kind="IceCream_Block", goal="IceCream", strongest=3),
    "candy tree": candy_trees,
    "cracker": crackers,
    "bottle": bottles,
    "ice cage": partial(wall, mechanic="ice cage", kind="Ice_Cage", goal="IceCage", strongest=3),
    "lolly cage": partial(wall, mechanic="lolly cage", kind="Lolly_Cage", goal="LollyCage", strongest=3),
    "stone": partial(dotted, kind="Fixed_Block", most=5),
    "source": partial(dotted, kind="IceCream_Creator", most=4),
    "ring": partial(dotted, kind="Ring", most=6),
    "donut": partial(obstacles, mechanic="donut", piece="Donut"),
    "spiral": partial(obstacles, mechanic="spiral", piece="Spiral"),
    "time bomb": time_bombs,
    "mystery": mysteries,
    "chameleon": partial(visitors, piece="Chameleon", drop=Drop(most=6, interval=1)),
    "butterfly": partial(scatter, piece="Butterfly", least=4),
    "monster": monsters,
    "ghost": ghosts,
    "treasure": treasure,
    "magic": magic_cells,
    "wafer": wafers,
    "jam": jam,
    "food": foods,
    "specials": specials,
    "colors": colors,
}
