"""Panels, buttons, gauges and the other furniture of the screens."""

from kit.sweets import (BLUE, CREAM, GOLD, GREEN, GREY, MINT, PINK, PURPLE, RED, SKY, TOFFEE, WHITE, at, blurred, box,
                        centred, dark, drips, fade, fill, gleam, glow, halo, inside, light, line, mirrored, oval,
                        picture, polar, puffs, rays, rounded, solid, sparkle, star, tube)

COLOURS = {"green": GREEN, "blue": BLUE, "pink": PINK, "gold": "#ffb81f", "grey": GREY, "purple": PURPLE}
SHADOW = "#3a1a3f"


def slab(x, y, w, h, radius, colour, lip):
    """A glossy block on a thick lower lip."""
    face = box(x, y, w, h - lip, radius)
    return (blurred(1.3, fill(box(x - 1, y + 3, w + 2, h, radius + 1), SHADOW, 0.3))
            + line(box(x, y, w, h, radius), dark(colour, 0.56), 4) + fill(box(x, y, w, h, radius), dark(colour, 0.27))
            + fill(face, fade(light(colour, 0.3), colour, dark(colour, 0.07)))
            + line(box(x + 1.2, y + 1.2, w - 2.4, h - lip - 2.4, radius - 1),
                   fade((WHITE, 0.75), (WHITE, 0.05), (WHITE, 0.25)), 2))


def button(colour):
    return picture(96, 76, slab(4, 3, 88, 66, 27, colour, 7),
                   fill(box(11, 8, 74, 24, 20), fade((WHITE, 0.45), (WHITE, 0.06))), gleam(19, 16, 6.5, -42),
                   border=(36, 32, 36, 40))


def round_button(colour, *extra):
    return picture(88, 92, slab(4, 3, 80, 82, 40, colour, 6),
                   fill(oval(44, 25, 28, 18), fade((WHITE, 0.45), (WHITE, 0.03))), gleam(23, 19, 7, -45), *extra)


def plate(size, radius, frame, lip, colour=TOFFEE):
    """A cream face in a coloured frame."""
    w = size - 8
    face = box(4 + frame, 3 + frame, w - 2 * frame, w - 2 - 2 * frame - lip, radius - frame)
    side = radius + 6
    return picture(size,
                   size,
                   slab(4, 3, w, w - 2, radius, light(colour, 0.12), lip),
                   line(face, dark(colour, 0.25), 2.5),
                   fill(face, fade("#fffbf0", "#ffefd2")),
                   inside(face, at(0, 2, line(face, WHITE, 4, 0.8))),
                   border=(side, side, side, side + lip + 2))


def hollow(w, h, radius, colour):
    shape = box(2, 2, w - 4, h - 6, radius)
    return picture(w, h, at(0, 2, fill(shape, WHITE, 0.7)), fill(shape, colour),
                   inside(shape, blurred(1.5, at(0, 2, line(shape, dark(colour, 0.25), 5, 0.6)))),
                   line(shape, dark(colour, 0.22), 1.5), border=(radius + 4, radius + 2, radius + 4, radius + 4))


def card(colour, edge):
    return picture(72, 76, line(box(3, 3, 66, 69, 19), dark(edge, 0.2), 3), fill(box(3, 3, 66, 69, 19), edge),
                   fill(box(4, 4, 64, 62, 18), fade(light(colour, 0.6), colour)), border=(26, 26, 26, 32))


def ribbon(colour):
    tail = (solid(rounded([(-146, 26), (-88, 26), (-88, 90), (-146, 90), (-128, 58)], 0.1), dark(colour, 0.16), depth=4)
            + fill("M-114 72H-87V91Z", dark(colour, 0.6)))
    band = slab(-116, 4, 232, 72, 15, colour, 5) + fill(box(-110, 9, 220, 28, 11), fade((WHITE, 0.35), (WHITE, 0.03)))
    trim = line("M-102 13H102M-102 63H102", light(colour, 0.7), 1.6, 0.7)
    return picture(300, 96, at(150, 0, mirrored(tail), band, trim), border=(70, 0, 70, 0))


def bar(colour):
    return picture(40, 22, fill(box(0, 0, 40, 22, 11), fade(light(colour, 0.35), colour, dark(colour, 0.2))),
                   line("M10 6H30", WHITE, 4, 0.55), border=(12, 0, 12, 0))


def toggle(colour, knob_x):
    return picture(104, 56, line(box(4, 5, 96, 46, 23), dark(colour, 0.5), 4),
                   fill(box(4, 5, 96, 46, 23), fade(dark(colour, 0.25), colour, light(colour, 0.2))),
                   solid(oval(knob_x, 28, 23), CREAM, ink="#a8652e"), gleam(knob_x - 8, 17, 7))


def panels():
    yield "panel", plate(168, 50, 11, 9)
    yield "panel_pink", plate(168, 50, 11, 9, PINK)
    yield "panel_small", plate(96, 28, 5, 5)
    yield "well", hollow(64, 64, 20, "#f5dcb4")
    yield "well_dark", hollow(52, 44, 18, "#8a4f2e")
    yield "card", card("#fffaf0", "#ecc48c")
    yield "card_gold", card("#ffe88c", "#f5ad26")
    yield "card_blue", card("#d5efff", "#7dbff0")
    yield "card_pink", card("#ffdfec", "#f793bb")
    for name in ("pink", "blue", "gold", "purple", "green"):
        yield f"ribbon_{name}", ribbon(COLOURS[name])
    yield "bubble", picture(96, 96, slab(4, 3, 88, 86, 30, "#ffd9e7", 5), fill(box(7, 6, 82, 75, 27), WHITE),
                            border=(38, 38, 38, 44))
    yield "bubble_tail", picture(44, 40, fill("M5 0H39V9Q28 28 10 35Q15 22 5 9Z", WHITE),
                                 line("M39 11Q28 28 10 35Q15 22 6 11", dark("#ffd9e7", 0.56), 2.4))
    icing = "M0 44Q0 0 48 0H492Q540 0 540 44" + drips(0, 44, 540, (30, 12, 22, 9, 14, 8, 15, 10, 24, 12, 32)) + "Z"
    sprinkles = (at(24 + 29 * i, 33 + (i * 7) % 5, line("M-4 0H4", (WHITE, GOLD, SKY, MINT)[i % 4], 4.5), turn=i * 67)
                 for i in range(18))
    yield "panel_icing", picture(548, 84, at(4, 3, solid(icing, "#ff9cc4", *sprinkles, depth=6)))


def controls():
    for name, colour in COLOURS.items():
        yield f"button_{name}", button(colour)
        yield f"round_{name}", round_button(colour)
    cross = "M31 28L57 54M57 28L31 54"
    yield "button_close", round_button(RED, at(0, 2, line(cross, dark(RED, 0.45), 14)), line(cross, WHITE, 10))
    yield "toggle_on", toggle(GREEN, 77)
    yield "toggle_off", toggle("#c9b49c", 27)
    yield "check_box", picture(52, 52, line(box(5, 5, 42, 42, 12), "#b9763c", 6),
                               fill(box(5, 5, 42, 42, 12), fade("#f0d7b0", "#fffaf0", WHITE)))
    yield "check_mark", picture(60, 56, tube("M11 30L24 43L49 12", GREEN, 12))
    yield "off_slash", picture(72, 72, line("M14 14L58 58", WHITE, 14), tube("M14 14L58 58", RED, 7, 1))
    yield "gauge_back", picture(48, 30, line(box(2, 2, 44, 26, 13), "#5e2f18", 3),
                                fill(box(2, 2, 44, 26, 13), fade("#66351d", "#9a5c36")), border=(16, 0, 16, 0))
    yield "gauge_fill", bar(GREEN)
    for name in ("pink", "gold", "blue"):
        yield f"gauge_fill_{name}", bar(COLOURS[name])
    for name, colour in (("red", RED), ("green", GREEN), ("blue", BLUE)):
        yield f"badge_{name}", picture(44, 44, line(box(4, 4, 36, 36, 17), dark(colour), 7.5),
                                       line(box(4, 4, 36, 36, 17), WHITE, 5),
                                       fill(box(4, 4, 36, 36, 17), fade(light(colour, 0.2), dark(colour, 0.15))),
                                       border=(21, 0, 21, 0))
    for name, colour in (("sale_tag", RED), ("rosette", "#ffb81f")):
        yield name, centred(96, 96, solid(star(47, 0.8, 12, 0.3), colour), line(oval(0, 0, 32), WHITE, 2, 0.7, "1 5"))
    yield "page_dot", centred(20, 20, fill(oval(0, 0, 8), WHITE))


def hud():
    yield "hud_plate", plate(96, 28, 5, 5)
    yield "hud_tray", plate(112, 42, 6, 5)
    for name, colour in (("hud_moves", PINK), ("hud_moves_low", "#f5362e")):
        frill = puffs(*((*polar(66, 22.5 * i), 15) for i in range(16))) + oval(0, 0, 66)
        yield name, centred(172, 176, at(0, 4, blurred(1.5, fill(frill, SHADOW, 0.35))),
                            solid(frill, CREAM, ink="#a8652e"), solid(oval(0, 0, 64), colour, depth=9),
                            fill(oval(0, -31, 45, 28), fade((WHITE, 0.4), (WHITE, 0))), gleam(-37, -38, 10, -46))
    yield "hud_level", picture(64, 48, slab(4, 3, 56, 38, 19, BLUE, 4), border=(26, 0, 26, 0))
    for name, colour in (("hud_slot", PINK), ("hud_slot_armed", GOLD), ("hud_slot_locked", GREY)):
        yield name, centred(100, 104, slab(-46, -49, 92, 94, 46, colour, 5), line(oval(0, -4, 36), dark(colour, 0.3),
                                                                                  3),
                            fill(oval(0, -4, 36), fade(light(colour, 0.68), WHITE)))
    yield "hud_cover", centred(96, 96, fill(oval(0, 0, 47), "#33204d", 0.6))


# The window that a rim rings fills all but its outer RIM units, and cuts the rim's inside away, so the
# band lies wholly outside the window: square within, round without.
RIM = 9


def spotlight_rim():
    size = 72
    hole = f"M{RIM} {RIM}v{size - 2 * RIM}h{size - 2 * RIM}v{2 * RIM - size}Z"

    def ring(inset, radius):
        return box(inset, inset, size - 2 * inset, size - 2 * inset, radius) + hole

    return picture(size, size,
                   blurred(2.2, fill(ring(2.5, 11), "#ffcf3a", 0.75)),
                   fill(ring(4.5, 8), fade("#fff4a8", "#ffd23f", "#ffb21c")),
                   line(box(4.5, 4.5, size - 9, size - 9, 8), "#e08a10", 1.2),
                   line(box(7.4, 7.4, size - 14.8, size - 14.8, 2), WHITE, 1.3, 0.9),
                   border=(26, 26, 26, 26))


def lights():
    yield "white", picture(8, 8, fill(box(0, 0, 8, 8), WHITE), border=(2, 2, 2, 2))
    yield "white_round", picture(48, 48, fill(box(0, 0, 48, 48, 20), WHITE), border=(22, 22, 22, 22))
    yield "white_circle", centred(64, 64, fill(oval(0, 0, 31), WHITE))
    yield "white_fade", picture(8, 64, fill(box(0, 0, 8, 64), fade(WHITE, (WHITE, 0))), border=(2, 0, 2, 0))
    yield "shadow", picture(112, 112, blurred(7, fill(box(20, 20, 72, 72, 26), SHADOW, 0.55)), border=(54, 54, 54, 54))
    yield "glow", centred(96, 96, glow(0, 0, 48, WHITE, 1))
    yield "sparkle", centred(48, 48, glow(0, 0, 16, WHITE), sparkle(0, 0, 23))
    yield "rays", centred(200, 200, rays(99, 12, halo(WHITE, (WHITE, 0.6), (WHITE, 0))), glow(0, 0, 55, WHITE))
    yield "mask_window", picture(64, 64, blurred(1.5, fill(box(4, 4, 56, 56, 12), WHITE)), border=(22, 22, 22, 22))
    yield "mask_frame", spotlight_rim()
    yield "spinner", centred(80, 80,
                             *(fill(oval(*polar(29, 36 * i), 3.5 + i / 2), WHITE, 0.2 + i * 0.088) for i in range(10)))


def sprites():
    for group in (panels, controls, hud, lights):
        yield from group()
