"""Turns a layout into the files that the game reads."""

import json

from layout import COLORS, CREATORS, DOWN, FOODS, LEFT, POINTS, RIGHT, SIDE, UP, ahead

RANDOM_COLOR = len(COLORS) + 1
CAKE_STRENGTH = 3
MOST_FOCUSED = 8

SPECIAL_GOALS = ["Line", "Cross", "Bomb", "Rainbow"]
PAIR_GOALS = ["Line_Line", "Bomb_Line", "Cross_Line", "Rainbow_Line", "Bomb_Bomb", "Bomb_Cross", "Rainbow_Bomb",
              "Cross_Cross", "Rainbow_Cross", "Rainbow_Rainbow"]
# Every other goal is of the family OrderN.
FAMILIES = {
    **dict.fromkeys([*SPECIAL_GOALS, *PAIR_GOALS, "TimeBomb"], "OrderS"),
    **dict.fromkeys(FOODS, "Food"),
    **{kind: kind for kind in ("Wafer", "Bear", "IceCream", "Jam")},
}

# A drop direction names the side that pieces come from.
DROP_DIRS = {DOWN: "U", UP: "D", RIGHT: "L", LEFT: "R"}
BELT_SIDES = {LEFT: "Left", UP: "Top", RIGHT: "Right", DOWN: "Bottom"}


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def index_of(point):
    return point[0] + SIDE * point[1]


def panel(kind, defence=-1, value=0, data=None):
    return {"paneltype": kind, "defence": defence, "value": value, "addData": data}


def belt_panels(layout):
    panels = {}
    for chain in layout.belts():
        for i, point in enumerate(chain):
            entering = layout.cells[chain[max(i - 1, 0)]].belt
            panels[point] = panel("ConveyerBelt", data=compact({
                "Type": "Start" if i == 0 else "End" if point == chain[-1] else "Mid",
                "Dir_In": BELT_SIDES[ahead((0, 0), entering, -1)],
                "Dir_Out": BELT_SIDES[layout.cells[point].belt],
                "WaropIndex": index_of(chain[0]),
            }))
    return panels


def blocker_panels(layout):
    panels = {}
    for point in POINTS:
        cell = layout.cells.get(point)
        if not cell or not cell.blocker or point in panels:
            continue
        kind = cell.blocker.kind
        if kind in ("Cake", "JewelTree"):
            for quarter, offset in zip("ABCD", [(0, 0), RIGHT, DOWN, (1, 1)]):
                panels[ahead(point, offset)] = panel(f"{kind}_{quarter}", CAKE_STRENGTH if kind == "Cake" else 1)
        elif kind in ("Cracker", "Ring"):
            panels[point] = panel(kind, COLORS.index(cell.color) + 1 if cell.color in COLORS else RANDOM_COLOR)
        else:
            panels[point] = panel(kind, cell.blocker.strength)
    return panels


def cell_members(layout):
    belts, blockers = belt_panels(layout), blocker_panels(layout)
    members = {"panels": [], "items": [], "colors": []}
    for point in POINTS:
        cell = layout.cells.get(point)
        layers = [panel("Default_Full" if cell else "Default_Empty")]
        if cell and cell.floor:
            layers.append(panel(cell.floor.kind, cell.floor.strength))
        layers += [panels[point] for panels in (belts, blockers) if point in panels]
        for marker in cell.markers if cell else []:
            layers.append(panel(marker.kind, value=marker.strength if marker.kind.startswith("Warp") else 0))
        members["panels"].append({"listinfo": layers})
        members["items"].append(cell.piece if cell and cell.holds_piece() else "None")
        members["colors"].append(cell.color if cell and cell.has_color() else "None")

    unusual = [index_of(p) for p, cell in layout.cells.items() if cell.piece != "Normal" and not cell.blocker]
    members["focus"] = sorted(unusual) if len(unusual) <= MOST_FOCUSED else []
    return members


def spawn_members(layout):
    """What has a creator comes only from there; the rest comes in along the whole edge."""
    created = {kind for cell in layout.cells.values() if cell.blocker
               for kind in CREATORS.get(cell.blocker.kind, ())}
    members = {"defaultSpawnLine": [True] * SIDE}
    for kind, drop in layout.drops.items():
        name = "food" if kind == "Food" else kind
        members.update({f"{name}_MaxExist": drop.most, f"{name}_Interval": drop.interval})
        if kind != "Bear":
            members.update({f"{name}_SpawnCnt": drop.batch, f"{name}SpawnLine": [kind not in created] * SIDE})
    if "Food" in layout.drops and "Food" not in created and layout.current in ("down", "upward"):
        # Along the sides a food is too hard to move.
        columns = [x for x, _ in layout.heads()]
        members["foodSpawnLine"] = [min(columns) < x < max(columns) for x in range(SIDE)]
    if layout.current != "down":
        members.update(isUseGravity=True, DropDirs=[[DROP_DIRS[layout.flow(point)]] for point in POINTS])
    return members


def goal_members(layout):
    goals = [{"type": FAMILIES.get(kind, "OrderN"), "kind": kind, "count": count}
             for kind, count in layout.goals.items()]
    return {"missionType": goals[0]["type"], **{f"is{goal['type']}Mission": True for goal in goals},
            "missionInfo": goals}


def stage_record(layout, moves, stars):
    return {
        **cell_members(layout),
        **spawn_members(layout),
        "appearColor": [color in layout.colors for color in COLORS],
        **{f"scoreStar{star}": score for star, score in enumerate(stars, 1)},
        "limit_Move": moves,
        **goal_members(layout),
        **layout.settings,
    }


def tutorial_text(layout):
    return '{"pages": [\n' + ",\n".join("  " + json.dumps(page) for page in layout.pages) + "]}\n"
