"""The picture of the difficulty curve."""

from statistics import mean

from curriculum import LESSONS, STAGES, themes

WIDTH, HEIGHT = 1280, 460
LEFT, RIGHT, TOP, BOTTOM = 60, 24, 64, 48
# The mean takes in this many stages on each side.
SMOOTHING = 10
INK, FAINT = "#33304a", "#e3e1ec"
DOTS = {"stage": "#8d9bd8", "lesson": "#2fa86b", "Gold": "#f0b01c", "Hell": "#de4257"}


def place(number, rate):
    return (round(LEFT + (WIDTH - LEFT - RIGHT) * number / STAGES[-1], 1),
            round(TOP + (HEIGHT - TOP - BOTTOM) * (1 - rate), 1))


def text(x, y, words, anchor="middle", size=14):
    return f'<text x="{x}" y="{y}" text-anchor="{anchor}" font-size="{size}">{words}</text>'


def line(points, color, width):
    path = " ".join(f"{x},{y}" for x, y in points)
    return f'<polyline points="{path}" fill="none" stroke="{color}" stroke-width="{width}"/>'


def dot(x, y, kind):
    return f'<circle cx="{x}" cy="{y}" r="{2.5 if kind == "stage" else 4.5}" fill="{DOTS[kind]}"/>'


def axes():
    for percent in range(0, 101, 25):
        start, end = place(0, percent / 100), place(STAGES[-1], percent / 100)
        yield line([start, end], FAINT, 1) + text(LEFT - 8, start[1] + 5, f"{percent}%", "end")
    for number in range(20, STAGES.stop, 20):
        yield text(place(number, 0)[0], HEIGHT - BOTTOM + 22, number)


def legend(plays):
    yield text(LEFT, 34, f"The bot's wins in {plays} plays of each stage", "start", 20)
    for i, kind in enumerate(DOTS):
        x = WIDTH - 540 + 90 * i
        yield dot(x, 29, kind) + text(x + 10, 34, kind, "start")
    yield line([(WIDTH - 190, 29), (WIDTH - 165, 29)], INK, 3)
    yield text(WIDTH - 158, 34, f"mean of {2 * SMOOTHING + 1} stages", "start")


def curve_svg(rates, plays):
    def trend(number):
        return mean(rates[other] for other in STAGES if abs(other - number) <= SMOOTHING)

    def kind_of(number):
        return themes().get(number, "lesson" if number in LESSONS.values() else "stage")

    return "\n".join([
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" '
        f'fill="{INK}"><rect width="100%" height="100%" fill="white"/>',
        *axes(),
        *legend(plays),
        line([place(n, rates[n]) for n in STAGES], "#c6cdee", 1),
        *(dot(*place(n, rates[n]), kind_of(n)) for n in STAGES),
        line([place(n, trend(n)) for n in STAGES], INK, 3),
        "</svg>\n"])
