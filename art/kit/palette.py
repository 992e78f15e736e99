"""The game's colours."""

from typing import NamedTuple


class Tone(NamedTuple):
    """One material, from its lit side to its outline."""

    light: str
    base: str
    dark: str
    line: str


RED = Tone("#ff8f9c", "#f5254a", "#b80c36", "#750823")
YELLOW = Tone("#fffbc2", "#ffdf30", "#f7ab08", "#a86400")
GREEN = Tone("#c2f77e", "#52cc2e", "#219628", "#125c1c")
BLUE = Tone("#a5ecff", "#22a4fa", "#1266d9", "#0b3a8f")
PURPLE = Tone("#e2a8ff", "#a63ff0", "#7020c4", "#40107d")
ORANGE = Tone("#ffd48a", "#ff8c1a", "#e85a06", "#913304")
PINK = Tone("#ffcbe2", "#ff6fae", "#e23685", "#931a55")
MINT = Tone("#dcfff2", "#6fe8c4", "#27b596", "#126b5d")
CREAM = Tone("#ffffff", "#fff3da", "#f5d5a2", "#a8672e")
TOFFEE = Tone("#fad08c", "#dd9648", "#b0652a", "#6e3814")
COCOA = Tone("#b87a52", "#7d452a", "#542a18", "#31160c")
GOLD = Tone("#fff6b8", "#ffcb38", "#de8d10", "#87500a")
STEEL = Tone("#ffffff", "#c6d0e4", "#8592b3", "#414a6b")
ICE = Tone("#ffffff", "#cdf2ff", "#84cdf2", "#3d84bd")
NIGHT = Tone("#7a6cb0", "#3e3470", "#221b48", "#120d2b")

# In the order of the game's colour numbers.
PIECE_TONES = {"red": RED, "yellow": YELLOW, "green": GREEN, "blue": BLUE, "purple": PURPLE, "orange": ORANGE}

WHITE = "#ffffff"
INK = "#34163f"
SHADOW = "#1c0b3d"


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in channels).hex()
