"""Pieces with faces: the bear, the chameleon, the jelly monster and the ghost."""

from board.cell import haloed, lifted, sprite
from board.pieces import SPECTRUM, emblem
from kit import shapes
from kit.gloss import candy, face, piping, shine, sparkle
from kit.palette import CREAM, GOLD, INK, PIECE_TONES, PINK, WHITE, Tone, mix
from kit.svg import circle, clipped, ellipse, group, line, linear, mirrored, path, place, rect

SPOOK = Tone(WHITE, "#f4f2ff", "#b3aeea", "#4b3f94")
# How far the monster's mouth is open, and how it squashes, in each frame of a bite.
BITE = [(0.6, 1.0), (1.0, 0.97), (0.0, 1.07)]


def coat(colour):
    """Markings that tell the animals apart in grey. Red and yellow, the darkest and lightest, go plain."""
    tone, rows = PIECE_TONES[colour], range(-48, 50, 16)
    if colour == "green":
        return line("".join(f"M{x} -50Q{x * 1.5} 0 {x} 50" for x in range(-39, 40, 13)), tone.line, 5.5, opacity=0.6)
    if colour == "blue":
        return line("".join(f"M-49 {y}" + "q7 9 14 0" * 7 for y in rows), tone.light, 2.6)
    if colour == "purple":
        return line("".join(f"M{x - 50} -50l100 100M{x + 50} -50l-100 100" for x in range(-72, 73, 18)), tone.line, 3)
    if colour == "orange":
        return group(*(circle(x + y % 32 / 2, y * 0.8, 4.2, CREAM.base) for x in rows for y in rows))
    return ""


def badge(colour, x, y, scale):
    tone = PIECE_TONES[colour]
    icing = linear((0.3, WHITE), (1, mix(WHITE, tone.light, 0.6)))
    return emblem(colour, x, y, scale, icing, stroke=tone.line, stroke_width=2 / scale)


def bear(colour):
    tone = PIECE_TONES[colour]
    pale = mix(tone.light, WHITE, 0.55)
    mask = ellipse(0, -11, 21, 13.5, tone.base) + ellipse(0, -5.5, 11.5, 9, pale)
    ear = candy(shapes.disc(22, -33, 10.5), tone, circle(22, -33, 5.5, pale), depth=2)
    arm = candy(shapes.oval(27, 13, 9, 10), tone, coat(colour), depth=3)
    foot = candy(shapes.oval(23, 35, 10, 8.5), tone, ellipse(23, 35, 5.5, 4, pale), depth=2)
    return group(
        mirrored(ear, arm),
        candy(shapes.oval(0, 19, 24, 22), tone, coat(colour)),
        mirrored(foot),
        candy(shapes.oval(0, -14, 29, 23.5), tone, coat(colour), mask, depth=3.5),
        badge(colour, 0, 25, 0.42),
        mirrored(ellipse(13, -16, 3.4, 4.4, INK), line("M0 -7Q1 -1 5 -3.5", INK, 1.7)),
        *(circle(x - 1, -17.6, 1.4, WHITE) for x in (-13, 13)),
        ellipse(0, -9, 4, 2.8, INK),
        shine(-13, -28, 8, 3.4, -22),
    )


def chameleon(colour, changing=False):
    tone = PIECE_TONES[colour]
    crest = zip(((-8, -29), (3, -30), (14, -27), (23, -21), (30, -13), (35, -3)), SPECTRUM)
    bands = (place(rect(-10 + 8 * i, -50, 8, 100, t.base), turn=12) for i, t in enumerate(SPECTRUM))
    skin = group(*bands) if changing else coat(colour)
    pupil = line("M-23 -17a2 2 0 1 1 2 2a4.5 4.5 0 1 1 4.5 -4.5", INK, 1.8)
    if not changing:
        pupil = circle(-23.5, -17, 4.8, INK) + circle(-25, -18.8, 1.7, WHITE)
    return group(
        *(circle(x, y, 6, t.base, stroke=t.line, stroke_width=1.8) for (x, y), t in crest),
        piping("M30 4C44 22 34 41 20 39C8 37 9 23 19 24C24 25 23 30 20 30", tone, 8, 2.2),
        piping("M-13 12L-17 28L-23 30M1 14L-1 29L-6 31", tone, 7.5, 2.2),
        candy("M-18 -8C-14 -34 34 -34 35 4C35 22 -18 26 -18 -8Z", tone, skin, depth=4),
        badge(colour, 15, -4, 0.28 if changing else 0.38),
        candy("M-45 -3C-45 -20 -32 -30 -14 -40C-4 -34 0 -18 -4 -5C-9 12 -45 13 -45 -3Z", tone, coat(colour), depth=4),
        circle(-22, -17, 10, WHITE, stroke=tone.line, stroke_width=2.2),
        pupil,
        line("M-43 -1Q-31 5 -20 -1", tone.line, 2.2),
    )


def _jaws(tone, gape):
    if not gape:
        return line("M-13 15Q-6 21 0 16Q6 21 13 15", tone.line, 3)
    top, wide, bottom = 9 - 6 * gape, 15 + 10 * gape, 24 + 20 * gape
    mouth = f"M{-wide} {top}Q0 {top + 3} {wide} {top}C{wide} {bottom} {-wide} {bottom} {-wide} {top}Z"
    fang = rect(3, top - 4, 9, 11.5, WHITE, 3.5)
    inside = clipped(mouth, ellipse(0, bottom * 0.8, 12, 8, PINK.base), mirrored(fang))
    return path(mouth, INK) + inside + line(mouth, tone.line, 2)


def monster(colour, gape=0.2, squash=1.0, full=False):
    tone = PIECE_TONES[colour]
    body = "M0 -35C26 -35 36 -16 37 6C38 20 46 30 40 37C34 43 26 37 20 39C10 44 -10 44 -20 39"
    body += "C-26 37 -34 43 -40 37C-46 30 -38 20 -37 6C-36 -16 -26 -35 0 -35Z"
    if full:
        body, gape = shapes.oval(0, 6, 43, 37), 0
    horn = candy("M14 -29Q26 -33 29 -42Q38 -31 29 -18Z", CREAM._replace(line=tone.line), outline=2, depth=2)
    eye = badge(colour, 15.5, -12, 0.33) + circle(15, -11, 5.6, INK) + circle(13.6, -13, 2.1, WHITE)
    if not gape:
        eye = line("M7 -4Q14 -14 21 -4", INK, 3.6) + ellipse(27, 9, 8, 6, tone.light)
    crown = shapes.rounded([(-15, -25), (-19, -45), (-8, -37), (0, -49), (8, -37), (19, -45), (15, -25)], 2)
    mask = ellipse(0, 6, 28, 21, tone.base)
    drawing = group(mirrored(horn), candy(body, tone, coat(colour), mask), mirrored(eye), _jaws(tone, gape))
    drawing += shine(-14, -29, 6, 2.2, -20)
    if not gape:
        drawing += badge(colour, 0, 32, 0.24) if full else badge(colour, 0, -23, 0.24)
    if full:
        crowned = place(drawing, candy(crown, GOLD, outline=1.8, depth=2), y=1, scale=0.94)
        return haloed(crowned, colour=GOLD.light) + sparkle(39, -26, 10)
    return lifted(group(drawing, transform=f"translate(0 42) scale({squash} {2 - squash}) translate(0 -42)"))


def ghost(lean=0, arms=0, look="calm"):
    hem = "Q33 42 24 35Q18 30 13 37Q7 45 1 37Q-4 30 -10 37Q-16 44 -22 36Q-26 31 -31 35Q-38 38 -35 26"
    body = candy(f"M-32 -8C-32 -52 32 -52 32 -8Q32 14 36 30{hem}Q-32 10 -32 -8Z", SPOOK)
    arm = place(candy(shapes.oval(7, 0, 10, 6.5), SPOOK, depth=2), x=27, y=4, turn=25 - arms)
    cheek = ellipse(19, -1, 5.5, 3.5, PINK.base, opacity=0.6)
    shout = ellipse(0, 7, 8, 10, INK) + ellipse(0, 12, 5, 4, PINK.base)
    faces = {
        "calm": face(0, -9, 1.12, "M-5 7Q0 15 5 7Z"),
        "blink": mirrored(line("M8 -10Q12 -5 17 -10", INK, 2.8), cheek) + line("M-5 0Q0 6 5 0", INK, 2.6),
        "boo": mirrored(line("M18 -19L8 -13L18 -9", INK, 3.2), cheek) + shout,
    }
    return haloed(place(mirrored(arm), body, faces[look], turn=lean, scale=0.97), colour="#a9f3ff")


def sprites():
    for colour in PIECE_TONES:
        yield f"bear_{colour}", sprite(lifted(bear(colour)))
        yield f"chameleon_{colour}", sprite(lifted(chameleon(colour)))
        yield f"chameleon_{colour}_change", sprite(haloed(chameleon(colour, changing=True)))
        yield f"monster_{colour}", sprite(monster(colour))
        yield f"monster_{colour}_full", sprite(monster(colour, full=True))
        for frame, (gape, squash) in enumerate(BITE, 1):
            yield f"monster_{colour}_eat_{frame}", sprite(monster(colour, gape, squash))
    yield "ghost", sprite(ghost())
    yield "ghost_burst", sprite(ghost(arms=70, look="boo"))
    for frame, (lean, look) in enumerate(((-4, "calm"), (-6, "blink"), (0, "blink"), (4, "calm")), 1):
        yield f"ghost_idle_{frame}", sprite(ghost(lean, 15, look))
    for frame, (lean, arms) in enumerate(((-7, 70), (0, 35), (7, 70), (0, 90)), 1):
        yield f"ghost_play_{frame}", sprite(ghost(lean, arms, "boo"))
