"""A layout in the making, with the means to find room on it."""

import library
from layout import DOWN, LEFT, RIGHT, SIDE, UP, ahead, lines_through

# Of a pattern, this share has to land on free cells for it to be recognised.
KEPT_SHARE = 0.8

# Patterns are drawn for falling pieces, and turned for the other currents.
TURNS = {
    "upward": lambda x, y: (x, SIDE - 1 - y),
    "rightward": lambda x, y: (y, x),
    "leftward": lambda x, y: (SIDE - 1 - y, x),
}


class Misfit(Exception):
    """The outline has no room for what the stage needs."""


class Canvas:
    """`effort` scales counts and strengths only, so that a stage keeps its looks while it is tuned."""

    def __init__(self, layout, plan, rng, effort):
        self.layout, self.plan, self.rng, self.effort = layout, plan, rng, effort
        self.cells = layout.cells

    def count(self, usual, least=1):
        count = max(least, round(usual * self.effort))
        return count if count < 20 else 5 * round(count / 5)

    def strength(self, weight, most):
        return max(1, min(most, round(weight * self.effort * most / 4)))

    def free(self):
        """The cells that can take a blocker or a piece. New pieces must always find a way in."""
        heads = self.layout.heads()
        return {point for point, cell in self.cells.items() if cell.is_plain() and point not in heads}

    def matchable(self):
        """The cells that can take a floor: a match must be able to reach them."""
        usable = {point for point, cell in self.cells.items() if not cell.is_permanent()}
        return {point for point in usable if not self.cells[point].belt and not self.cells[point].floor
                and any(usable.issuperset(line) for line in lines_through(point))}

    def stamp(self, group, least, most, room=None, whole=False):
        """Picks a pattern that fits into `room`, as {point: sign}."""
        room = self.free() if room is None else room
        turn = TURNS.get(self.layout.current) if group != "belts" else None
        choices = []
        for drawn in library.patterns(group):
            shifts = [{ahead(point, DOWN, rows): sign for point, sign in drawn.items()} for rows in (0, -1, 1)]
            choices.append([{turn(*p) if turn else p: sign for p, sign in shift.items()} for shift in shifts])
        choices += [[pattern] for pattern in self.contours(group)]
        self.rng.shuffle(choices)
        for pattern in (shift for shifts in choices for shift in shifts):
            kept = {point: sign for point, sign in pattern.items() if point in room}
            if least <= len(kept) <= most and len(kept) >= len(pattern) * (1 if whole else KEPT_SHARE):
                return kept
        raise Misfit

    def weights(self, group, least, most, room=None):
        return {point: int(sign) for point, sign in self.stamp(group, least, most, room).items()}

    def contours(self, group):
        """The patterns that follow the outline itself."""
        if group == "floors":
            depth = self.depths(lambda point: [ahead(point, way) for way in (UP, DOWN, LEFT, RIGHT)])
            return [{point: min(steps, 3) for point, steps in depth.items()},
                    {point: 2 for point, steps in depth.items() if steps == 1},
                    {point: min(steps - 1, 3) for point, steps in depth.items() if steps > 1}]
        if group == "walls":
            fed = {self.layout.source(p): p for p, cell in self.cells.items() if not cell.is_permanent()}
            height = self.depths(lambda point: [fed.get(point)])
            return [{point: rows + 1 - steps for point, steps in height.items() if steps <= rows}
                    for rows in (2, 3)]
        return []

    def depths(self, neighbours):
        """For each cell, the steps through `neighbours` that lead off the playfield."""
        depth, steps = {}, 0
        while inner := self.cells.keys() - depth.keys():
            steps += 1
            depth.update({p: steps for p in inner if any(other not in inner for other in neighbours(p))})
        return depth
