"""Every plant's three pictures, framed so that its foot stands in the middle of the pot."""

from kit.svg import document
from plants import bakery, clumps, flowers, trees, vines
from plants.parts import STAGES

SIZES = ((112, 116), (136, 144), (160, 172))
# The room under the origin, for the rounded foot and its outline.
HEEL = 5

# Image name: its drawing, and how far right of the pot's centre `PlantPositionData` puts each picture.
PLANTS = {
    "Cherry Pop": (vines.cherry_pop, (1.4, 0, 10)),
    "Candy Canes": (clumps.candy_canes, (-3.2, -11, -3)),
    "Tulip Candy": (flowers.tulip_candy, (-3.2, -11, 3)),
    "Gummy Hearts": (vines.gummy_hearts, (3, -6, -3)),
    "Marshmallow": (clumps.marshmallow, (0, -3, -5)),
    "Sour Watermelon": (vines.sour_watermelon, (0, 3, -7)),
    "Gummy Rings": (trees.gummy_rings, (1.4, -13.66, 0)),
    "Jello Tree": (trees.jello_tree, (1.4, -8, 0)),
    "Whistle Candy": (flowers.whistle_candy, (1.4, -8, 0)),
    "Rainbow Sticks": (clumps.rainbow_sticks, (0, 3, -3)),
    "Macaron Tree": (bakery.macaron_tree, (0, -3, -12)),
    "Pop Head": (flowers.pop_head, (0, 1.68, -9.5)),
    "Flower Mint": (flowers.flower_mint, (0, -3, 4)),
    "Ice Rockets": (flowers.ice_rockets, (0, -3, 4)),
    "Choco Bar": (clumps.choco_bar, (0, -11, 11)),
    "Ice Mint": (flowers.ice_mint, (0, -16, 16)),
    "Pudding Bonsai": (trees.pudding_bonsai, (0, 1.8, -3)),
    "Donut Tree": (bakery.donut_tree, (0, -5, -3.13)),
    "Gummy Bonsai": (trees.gummy_bonsai, (0, 5, 0)),
    "Choco Marshmallow": (clumps.choco_marshmallow, (0, 8, 3)),
    "Mint Lollipop": (clumps.mint_lollipop, (0, -4.5, 0)),
    "Jelly bean Tree": (trees.jelly_bean_tree, (0, -3, 3)),
    "Cotton Candy": (trees.cotton_candy, (0, 0, 10)),
    "Choco Truffle": (bakery.choco_truffle, (1.4, 21, -10.5)),
    "Candy Apple": (trees.candy_apple, (-3, 5.5, 0)),
    "Fruit Icepop": (trees.fruit_icepop, (1.4, 3, -10.5)),
    "Cheesecake Tree": (bakery.cheesecake_tree, (1.4, 0, 0)),
    "Toffee Forest": (trees.toffee_forest, (1.4, -3, 0)),
    "Mocha Choco": (bakery.mocha_choco, (0, 2, -1.5)),
    "Corn and Cherry": (flowers.corn_and_cherry, (0, -3, 0)),
    "Strawberry Donut": (vines.strawberry_donut, (0, 10.8, -3.13)),
    "Cookie Tree": (bakery.cookie_tree, (0, -2.7, 17.45)),
}


def picture(draw, stage, shift):
    width, height = SIZES[stage]
    view = (-width / 2 + 2 * min(shift, 0), HEEL - height, width + 2 * abs(shift), height)
    return document(*view[2:], draw(stage), view=view)


def sprites():
    for name, (draw, shifts) in PLANTS.items():
        for stage, shift in zip(STAGES, shifts):
            yield f"{name}{stage + 1}", picture(draw, stage, shift)
