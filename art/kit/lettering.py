"""The logos' letters, drawn as centre lines on a baseline at y = 0 with small letters 60 high."""

from kit.sweets import WHITE, at, box, dark, fill, line, mirrored, oval, plump
from kit.treasure import leaf

BOWL = oval(30, -30, 30)
# Each letter's path and width.
LETTERS = {
    "V": ("M0 -112Q14 -44 42 2Q70 -44 84 -116", 66),
    "a": (BOWL + "M60 -60V-8Q60 0 66 0", 64),
    "c": ("M50 -52A30 30 0 1 0 50 -8", 48),
    "d": (BOWL + "M60 -96V0", 60),
    "e": ("M2 -27L58 -35C54 -70 0 -70 0 -30C0 2 36 8 54 -7", 56),
    # The game's logo is so fat that it needs a taller "e" to keep the eye open.
    "E": ("M2 -30C30 -26 62 -32 62 -52C60 -84 -2 -80 -2 -32C-2 6 36 14 60 1", 60),
    "i": ("M0 -60V0M0 -92v.1", 0),
    "k": ("M0 -96V0M40 -60L4 -30L42 0", 42),
    "l": ("M0 -100V-14Q0 0 12 0", 10),
    "m": ("M0 0V-60M0 -36C0 -68 44 -68 44 -36V0M44 -36C44 -68 88 -68 88 -36V0", 88),
    "n": ("M0 0V-60M0 -32C0 -69 52 -69 52 -32V0", 52),
    "o": (BOWL, 60),
    "p": (BOWL + "M0 -60V34", 60),
    "r": ("M0 0V-60M0 -28Q4 -62 34 -60", 28),
    "u": ("M52 -60V0M52 -28C52 9 0 9 0 -28V-60", 52),
    "w": ("M0 -60L19 0L41 -52L63 0L82 -60", 82),
}


def set_word(word, gap):
    """Yields each letter's path, width and centre, with the word centred on x = 0."""
    x = -(sum(LETTERS[letter][1] + gap for letter in word) - gap) / 2
    for letter in word:
        path, width = LETTERS[letter]
        yield path, width, x + width / 2
        x += width + gap


def wordmark(word, colour):
    return "".join(at(x - width / 2, 0, line(path, colour, 19)) for path, width, x in set_word(word, 30))


def game_logo():
    """"Velmorra" in fat jelly letters along an arch, about 700 across."""
    colours = ("#ff4d8d", "#ff9330", "#ffcf2e", "#62d13a", "#ff4468", "#38b0ff", "#b06bff", "#ff6fb1")
    letters = list(zip(set_word("VElmorra", 35), colours))

    def layer(draw, drop=0):
        return "".join(at(x, x * x / 2600 + drop, at(-width / 2, 0, draw(path, colour)), turn=x / 24)
                       for (path, width, x), colour in letters)

    def jelly(path, colour):
        extent = fill(box(-20, -136, 130, 160), "none")
        return (at(0, 4, line(path, dark(colour, 0.5), 32)) + line(path, dark(colour, 0.5), 32)
                + plump(line(path, colour, 27) + extent, colour, 7)
                + at(-4, -5, line(path, WHITE, 6, 0.75, "13 10 0.1 400")))

    def backing(colour, width, drop):
        return layer(lambda path, _: line(path, colour, width), drop)

    sprig = mirrored(at(0, 0, leaf(), turn=62, scale=1.1)) + at(0, 0, leaf(), scale=0.9)
    return (backing("#5a2580", 72, 13) + backing("#5a2580", 72, 0) + backing("#f7b6cf", 60, 8)
            + backing("#fffaf0", 60, 0) + layer(jelly) + at(60, -71, sprig, turn=4))
