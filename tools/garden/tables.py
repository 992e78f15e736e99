#!/usr/bin/env python3
"""Writes the garden's four tables from one curve: `tables.py resources/Table`.

Each plant yields almost twice what the one before it does. Its yield doubles where its picture changes, and
an upgrade costs what it earns back in a time that rises from seconds to days. Only sowing and every fifth
level take time to grow, so that the levels between can be bought in one go.
"""

import sys
from pathlib import Path

LEVELS = 40
PICTURE_CHANGES = (10, 30)
GROWING_SECONDS = {1: 10, 5: 30, 10: 120, 15: 300, 20: 600, 25: 1200, 30: 2400, 35: 3600, 40: 7200}

# The name is also the picture's. The number is the count of cleared stages that the plant needs.
PLANTS = [
    ("Cherry Pop", 0, "Glossy cherry lollipops that ripen in pairs."),
    ("Candy Canes", 1, "Striped crooks that shoot up like reeds."),
    ("Tulip Candy", 3, "Boiled-sugar tulips that chime in the wind."),
    ("Gummy Hearts", 6, "Soft hearts that nod from an arching stem."),
    ("Marshmallow", 10, "Pastel puffs on bulrush stalks."),
    ("Sour Watermelon", 14, "Sugared slices on a curly vine."),
    ("Gummy Rings", 19, "Peach rings tossed over every twig."),
    ("Jello Tree", 24, "It wobbles whenever somebody walks past."),
    ("Whistle Candy", 30, "Its hollow blooms hum at dawn."),
    ("Rainbow Sticks", 36, "A fan of twisted canes, one of each colour."),
    ("Macaron Tree", 43, "A topiary with very good manners."),
    ("Pop Head", 50, "Round cake pops that smile at the sun."),
    ("Flower Mint", 58, "Daisies with peppermint swirls for faces."),
    ("Ice Rockets", 66, "Three-stage lollies, forever about to lift off."),
    ("Choco Bar", 75, "A cactus of chocolate squares, half unwrapped."),
    ("Ice Mint", 84, "Cones of mint ice that never melt."),
    ("Pudding Bonsai", 94, "A century of pruning, topped with caramel."),
    ("Donut Tree", 104, "Its fruit falls already glazed."),
    ("Gummy Bonsai", 115, "A gnarled trunk under clouds of gumdrops."),
    ("Choco Marshmallow", 126, "Toadstools with dipped chocolate caps."),
    ("Mint Lollipop", 138, "Green spirals that unfurl like ferns."),
    ("Jelly bean Tree", 150, "No two beans on it taste the same."),
    ("Cotton Candy", 163, "A cloud that took root."),
    ("Choco Truffle", 176, "Dark truffles in frilled golden cups."),
    ("Candy Apple", 190, "Apples that shine like stained glass."),
    ("Fruit Icepop", 204, "A palm with frozen fruit for fronds."),
    ("Cheesecake Tree", 218, "It grows by the slice."),
    ("Toffee Forest", 232, "A grove of firs, dripping with toffee."),
    ("Mocha Choco", 246, "Little cups of mocha, crowned with cream."),
    ("Corn and Cherry", 260, "Wafer cones and candy corn, a cherry on each."),
    ("Strawberry Donut", 275, "Pink rings among strawberry blossom."),
    ("Cookie Tree", 290, "The oldest tree of the garden, still warm."),
]


def tidy(amount):
    """A whole number of at most three significant digits."""
    return round(float(f"{amount:.3g}"))


def rates(plant):
    def boost(level):
        return 2 ** sum(level >= change for change in PICTURE_CHANGES)

    return [tidy(1.9**plant * level * 1.04 ** (level - 1) * boost(level)) for level in range(1, LEVELS + 1)]


def upgrade_prices(plant):
    def payback_seconds(level):
        return 15 * 1.27 ** (level - 1) * (1 + plant / 8)

    return [tidy(rate / level * payback_seconds(level)) for level, rate in enumerate(rates(plant), 1)]


def growing_times(plant):
    return [round(GROWING_SECONDS.get(level, 0) * (1 + plant / 10)) for level in range(1, LEVELS + 1)]


def sowing_price(plant):
    return tidy(1.9**plant * 15 * (plant + 1) ** 2.5) if plant else 0


def tables():
    yield "16_garden", [
        f"{i}|{name}|{description}|{stages}|{sowing_price(i)}|{name}"
        for i, (name, stages, description) in enumerate(PLANTS)
    ]
    for name, values in (
        ("17_garden_plantingTime", growing_times),
        ("18_garden_airRate", rates),
        ("19_garden_upgradeAir", upgrade_prices),
    ):
        yield name, ["|".join(map(str, [i, *values(i), ""])) for i in range(len(PLANTS))]


if __name__ == "__main__":
    for table, lines in tables():
        Path(sys.argv[1], f"{table}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
