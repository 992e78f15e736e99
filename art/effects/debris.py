"""What flies off a piece or a blocker."""

from board.cell import sprite
from kit import shapes
from kit.gloss import candy, piping, shine
from kit.palette import COCOA, CREAM, GOLD, GREEN, ICE, MINT, NIGHT, PIECE_TONES, PINK, RED, STEEL, TOFFEE, WHITE
from kit.palette import Tone, mix
from kit.svg import circle, group, line, path, rect

SHARDS = (
    shapes.rounded([(-38, 26), (-8, -42), (40, 12), (12, 38)], 8),
    shapes.rounded([(-40, -18), (18, -38), (38, 30), (-14, 20)], 8),
)
CHUNK = shapes.rounded([(-38, -12), (-12, -38), (30, -30), (40, 10), (14, 38), (-28, 28)], 14)
SPLINTER = shapes.rounded([(-16, 8), (4, -46), (18, 2), (-2, 46)], 4)
DROP = "M-44 0C-20 -10 -4 -26 16 -26A26 26 0 0 1 16 26C-4 26 -20 10 -44 0Z"
LEAF = "M-42 0Q0 -44 42 0Q0 44 -42 0Z"


def blend(first, second, amount):
    return Tone(*(mix(a, b, amount) for a, b in zip(first, second)))


def bit(d, tone, *decoration):
    return candy(d, tone, *decoration, outline=3.5, depth=8)


def glossy(d, tone):
    return bit(d, tone, path("M-60 40L10 -60H-60Z", WHITE, opacity=0.35))


def crumb(tone, crust):
    holes = (circle(x, y, 5, tone.dark) for x, y in ((-12, 8), (12, 16), (8, -4)))
    return bit(CHUNK, tone, *holes, line("M-40 -16L-14 -40L34 -32", crust, 20))


def waffle(tone):
    return bit(SHARDS[1], tone, line("M-12 -50V50M16 -50V50M-50 -14H50M-50 12H50", tone.dark, 7))


def candy_cane(d):
    return piping(d, CREAM, 20, 3) + line(d, RED.base, 18, stroke_dasharray="11 13", stroke_linecap="butt")


def lolly():
    swirl = line("M0 0a6 6 0 0 1 12 0a13 13 0 0 1 -26 0a20 20 0 0 1 40 0", PINK.dark, 7)
    return bit(shapes.disc(0, 0, 36), CREAM, swirl)


def strawberry():
    seeds = (circle(x, y, 3, GOLD.light) for x, y in ((-14, -4), (12, -6), (0, 10), (-8, 22), (14, 12)))
    body = bit("M0 42C-44 18 -42 -30 0 -28C42 -30 44 18 0 42Z", RED, *seeds)
    return body + path(shapes.star(5, 20, 8, 2, 2, y=-28), GREEN.dark)


def cog():
    return bit(shapes.star(8, 46, 30, 7, 5), STEEL) + circle(0, 0, 11, STEEL.line)


def padlock():
    shackle = piping("M-16 -4V-20A16 16 0 0 1 16 -20", GOLD, 10)
    return shackle + bit(shapes.box(-28, -6, 56, 46, 10), GOLD, circle(0, 14, 7, GOLD.line))


def bits():
    for colour, tone in PIECE_TONES.items():
        for number, shard in enumerate(SHARDS, 1):
            yield f"shard_{colour}_{number}", glossy(shard, tone)
    for layer in range(5):
        yield f"crumb_{layer + 1}", crumb(blend(CREAM, TOFFEE, layer / 4), blend(TOFFEE, COCOA, layer / 4).base)
    for layer, tone in enumerate((CREAM, TOFFEE, COCOA), 1):
        yield f"wafer_{layer}", waffle(tone)
    for name, tone in (("pink", PINK), ("mint", MINT), ("cream", CREAM)):
        yield f"drop_{name}", bit(DROP, tone, shine(14, -10, 12, 6, 0))
    yield "ice_splinter", glossy(SPLINTER, ICE)
    yield "ice_chunk", glossy(SHARDS[0], ICE)
    yield "glass_splinter", group(glossy(SPLINTER, blend(MINT, ICE, 0.4)), opacity=0.85)
    yield "glass_chunk", group(glossy(SHARDS[0], blend(MINT, ICE, 0.4)), opacity=0.85)
    yield "cork", bit(shapes.box(-34, -18, 68, 36, 9), TOFFEE)
    yield "padlock", padlock()
    yield "cane", candy_cane("M-32 8L32 -8")
    yield "lolly", lolly()
    yield "strawberry", strawberry()
    yield "sponge", bit(CHUNK, CREAM, rect(-50, -50, 100, 42, PINK.base), rect(-50, -10, 100, 9, WHITE))
    yield "donut", bit(CHUNK, TOFFEE, path("M-50 -50H50V0Q30 14 14 0T-18 2T-50 0Z", COCOA.base))
    yield "liquorice", piping("M-32 18C-30 -34 34 -34 30 6C28 26 0 26 0 8", NIGHT, 15, 3)
    yield "cog", cog()
    yield "leaf", bit(LEAF, blend(MINT, GREEN, 0.4), line("M-36 0H26", MINT.line, 4))
    yield "sprinkle", rect(-44, -15, 88, 30, WHITE, 15)


def sprites():
    for name, drawing in bits():
        yield name, sprite(drawing, cell=36)
