"""The gold of one pass through the map, for a player who plays like the bot and neither buys nor watches ads."""

from aims import Aim
from curriculum import STAGES, table

STAGES_A_DAY = 10
GIFT_OF_GOLD = "1"
# A continue should be a treat, not a way past every loss.
STAGES_FOR_A_CONTINUE = (2, 5)


def prices(kind):
    return [int(price) for _, name, _, price in table("8_buyprice") if name == kind]


def income(results):
    """{source: gold}"""
    def gold_of_a_win(line):
        paid = sum(wins * sum(prices("star")[:stars]) for stars, wins in enumerate(line["stars"], 1))
        return paid / max(line["wins"], 1)

    gifts = table("14_daily_gift")
    days = (gifts[day % len(gifts)] for day in range(len(STAGES) // STAGES_A_DAY))
    return {
        "stars": round(sum(map(gold_of_a_win, results.values()))),
        "gold boxes": sum(int(row[2]) for row in table("2_goldbox")),
        "special stages": sum(int(row[3]) for row in table("15_specialstage")),
        f"daily gifts, at {STAGES_A_DAY} stages a day": sum(int(row[5]) for row in days if row[1] == GIFT_OF_GOLD),
    }


def economy_aims(results):
    sources = income(results)
    gold = sum(sources.values())
    losses = sum(line["plays"] / max(line["wins"], 1) - 1 for line in results.values())
    continues, packs = gold // prices("continue")[0], gold // prices("item")[1]
    fewest, most = STAGES_FOR_A_CONTINUE
    return [Aim(f"Gold pays for a continue every {fewest} to {most} stages", fewest <= len(STAGES) / continues <= most,
                f"{gold} gold ({'; '.join(f'{name} {amount}' for name, amount in sources.items())}): "
                f"{continues} continues or {packs} packs of boosters, against {losses:.0f} losses")]
