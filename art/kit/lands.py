"""The ten lands in the order of the journey: their colours and what stands in them."""

from dataclasses import dataclass

from kit.scenery import (LAMPLIGHT, balloon, barrel_cactus, beach_ball, boat, bush, cactus, cake, candy_cane,
                         carrot_bed, castle, cherry, chocolate_bar, cloud, cluster, cottage, crystals, doughnut, duck,
                         fallen_star, fence, flowers, gumdrop, ice_cream, lantern, lighthouse, lily, lollipop,
                         marshmallow, moon, mushroom, mushroom_house, palm, parasol, pine, planet, pond, pumpkin,
                         pyramid, rainbow, rocket, rocks, snowman, starfish, tree, volcano, windmill)
from kit.sweets import (BLUE, CREAM, GOLD, GREEN, HEART, MINT, ORANGE, PINK, PURPLE, RED, ROSE, SKY, WHITE, at, dark,
                        fill, gleam, glow, light, line, oval, polar, puffs, solid, sparkle)

STAGES_PER_LAND = 30
PROP_KINDS = ("landmark", "tall_a", "tall_b", "small_a", "small_b", "flat")


@dataclass(frozen=True)
class Land:
    name: str
    ground: str
    road: str
    hedge: str
    sky: tuple  # from the zenith to the horizon
    far: str  # the most distant hills
    litter: str  # what lies about on the ground
    props: tuple  # one drawing for each of PROP_KINDS
    is_night: bool = False

    def prop(self, kind):
        return self.props[PROP_KINDS.index(kind)]


LANDS = (
    Land("meadow", "#97dd62", "#ffe9b5", "#55bd4c", ("#58b8ff", "#a8e2ff", "#fff3dc"), "#9fd3e8", "grass",
         (windmill(), tree(GREEN), tree("#ffa8cc", WHITE), bush("#4fc04a", RED), flowers(
             PINK, WHITE, BLUE), pond("#58c4ff", "#c4f08c", duck()))),
    Land("orchard", "#d3dc5e", "#fff0cc", "#f2a13a", ("#74c6f5", "#d4efe6", "#ffe2a8"), "#f0c08c", "grass", (cottage(
        "#ffedc9", "#f2644a"), tree("#6cc53c", RED), tree("#ffb236", "#f2602e"), pumpkin(), fence(), carrot_bed())),
    Land("candy", "#ffb9d9", "#fff7ea", "#f783c0", ("#b79cff", "#ffc9ea", "#fff0e0"), "#dcaaf2", "sprinkles",
         (cake(), lollipop(PURPLE), candy_cane(), cluster(
             gumdrop(GREEN), gumdrop(GOLD), gumdrop(BLUE)), doughnut(), pond("#ff6fae", CREAM, cherry(18, -30)))),
    Land("beach", "#ffe7a8", "#e8b077", "#4fd0ec", ("#38b0f7", "#9be6ff", "#fff8dc"), "#36bfe8", "pebbles",
         (lighthouse(), palm(GREEN), parasol(), starfish(), beach_ball(), pond("#36cdeb", "#fffaf0", boat()))),
    Land("desert", "#f9bd6b", "#fff0cf", "#e88a4a", ("#ff9a8a", "#ffcf96", "#fff3c4"), "#ee9c7e", "pebbles",
         (pyramid(), cactus(), palm("#9cc43c"), rocks("#d9794a"), barrel_cactus(),
          pond("#3ccfd6", "#9fd65c", lily(WHITE)))),
    Land("mushroom", "#4a6bab", "#cfc2f5", "#358c9e", ("#231c5e", "#4a3f9e", "#b072c2"), "#5a4aa3", "fireflies",
         (mushroom_house(), mushroom("#b86ef5"), lantern(), cluster(mushroom(PINK), mushroom(ORANGE), mushroom(SKY)),
          crystals(MINT), pond("#4fe3e0", "#6f8fd1", lily(ROSE))), True),
    Land("snow", "#e6f3ff", "#a9d6f7", "#eaf2ff", ("#6fa8f2", "#bfdfff", "#ffe9f2"), "#a9c2f0", "flakes",
         (cottage("#c9834f", "#f7fbff"), pine(), snowman(), crystals("#8fdcff"), bush(
             "#f7fbff", RED), pond("#8fdcff", WHITE, sparkle(26, -28, 11)))),
    Land("cocoa", "#b0714a", "#ffdfae", "#7d4429", ("#8a3a6b", "#f2785c", "#ffd08a"), "#a8504f", "sprinkles",
         (volcano(), chocolate_bar(), ice_cream(), cluster(marshmallow(CREAM), marshmallow(ROSE), marshmallow(ROSE)),
          rocks("#6e3a22"), pond("#ff9d2e", "#6e3a22", at(20, -22, marshmallow(CREAM), scale=0.24, turn=14)))),
    Land("clouds", "#b3d9ff", "#fff6fb", "#f3efff", ("#84b4ff", "#d9ccff", "#ffe3ee"), "#f5e6ff", "flakes",
         (castle(), balloon(), tree("#e0c2ff", LAMPLIGHT, CREAM), at(
             0, -18, cloud(), scale=0.6), at(0, -26, solid(HEART, PINK), gleam(-14, -11, 6), scale=0.9), rainbow())),
    Land("starry", "#46369c", "#ffe9a8", "#7253cc", ("#140f45", "#35258a", "#9a4fb8"), "#4f35a3", "stars",
         (rocket(), moon(), planet("#ff86b8"), crystals("#d699ff"), fallen_star(),
          pond("#4a7df0", "#7d6bdb", sparkle(22, -26, 12, LAMPLIGHT), sparkle(-16, -34, 7))), True),
)


def litter(land, chance):
    """One of the little things that lie on a land's ground, picked by the random generator `chance`."""
    tone = dark(land.ground, 0.16)
    if land.litter == "grass":
        if chance.random() < 0.6:
            return line("M-6 0L-9 -7M0 0V-10M6 0L9 -7", tone, 2.8)
        return fill(puffs(*((*polar(4.2, 72 * i), 3) for i in range(5))), chance.choice(
            (WHITE, WHITE, ROSE))) + fill(oval(0, 0, 2.4), GOLD)
    if land.litter == "sprinkles":
        return at(0,
                  0,
                  line("M-4 0H4", chance.choice((WHITE, LAMPLIGHT, SKY, PINK, MINT)), 4.4, 0.85),
                  turn=chance.uniform(0, 180))
    if land.litter == "pebbles":
        if chance.random() < 0.5:
            return line("M-14 0q7 -6 14 0t14 0", tone, 2.4, 0.55)
        return fill(oval(0, 1, 5, 3.6) + oval(10, 4, 3, 2), tone, 0.7) + fill(oval(-0.5, 0, 4, 2.6),
                                                                              light(land.ground, 0.6))
    if land.litter == "fireflies":
        if chance.random() < 0.5:
            return line("M-6 0L-9 -7M0 0V-10M6 0L9 -7", light(land.ground, 0.2), 2.6)
        return glow(0, 0, 13, "#e6ff8c", 0.6) + fill(oval(0, 0, 2.2), "#fbffd6")
    if land.litter == "flakes":
        return glow(0, 0, 11, tone, 0.3) + sparkle(0, 0, chance.uniform(4, 8))
    return sparkle(0, 0, chance.uniform(3, 8), chance.choice((WHITE, LAMPLIGHT, SKY)))
