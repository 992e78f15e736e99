"""Builds a stage from its plan, an outline and patterns. The same arguments always give the same stage."""

import random

import library
from canvas import Canvas, Misfit
from curriculum import CURRENTS, plans
from layout import COLORS, MIDDLE, SIDE, Cell, Layout
from mechanics import MECHANICS

# The settings of the tuner's dial, easiest first: the number of colours, and the effort.
LEVELS = [(4, 0.7), (4, 1.0), (4, 1.4), (5, 0.65), (5, 0.85), (5, 1.1), (5, 1.4), (5, 1.8), (6, 1.1), (6, 1.5)]
USUAL_LEVEL = 5

# With fewer pieces in play a board is shuffled all the time.
LEAST_OPEN_CELLS = 30
ATTEMPTS = 400


def outlines_for(plan):
    if "warp" in plan:
        shapes = library.shapes("twins") + library.shapes("tiers")
    elif "counter" in plan:
        shapes = library.shapes("twins")
    else:
        shapes = library.shapes("whole")
    if "sideways" in plan or "fountain" in plan:
        shapes = [shape for shape in shapes if all((x, SIDE - 1 - y) in shape for x, y in shape)]
    if "fountain" in plan:
        shapes = [shape for shape in shapes if (MIDDLE - 2, 0) in shape and all((x, MIDDLE) in shape for x, _ in shape)]
    return random.Random("outlines").sample(shapes, len(shapes))


def current_for(plan, rng):
    current = next((mechanic for mechanic in plan.extras if mechanic in CURRENTS), "down")
    return rng.choice(["leftward", "rightward"]) if current == "sideways" else current


def require_playable(layout):
    lasting = layout.refilled(lambda cell: not cell.is_permanent())
    if len(lasting) < sum(not cell.is_permanent() for cell in layout.cells.values()):
        raise Misfit
    if len(layout.refilled(lambda cell: not cell.blocker and cell.piece not in ("Donut", "Spiral"))) < LEAST_OPEN_CELLS:
        raise Misfit


def generate(number, variant, level):
    """A variant is another outline and other patterns for the same plan; a level keeps the looks."""
    plan = plans()[number]
    outlines = outlines_for(plan)
    color_count, effort = LEVELS[level]
    for attempt in range(ATTEMPTS):
        rng = random.Random(f"stage {number} {variant} {attempt}")
        # Stages go through the outlines in turn, and try each a few times before they take another.
        outline = outlines[(number + 37 * (variant + attempt // 5)) % len(outlines)]
        colors = rng.sample(COLORS, len(COLORS))[:color_count]
        layout = Layout({point: Cell() for point in outline}, colors, current_for(plan, rng))
        canvas = Canvas(layout, plan, rng, effort)
        try:
            for name, lay in MECHANICS.items():
                if name in plan:
                    lay(canvas)
            require_playable(layout)
        except Misfit:
            continue
        return layout
    raise ValueError(f"stage {number}: no outline has room for {plan}")
