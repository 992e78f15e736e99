"""The brush of the screens, the mascot and the lands: outlines go in, plump shaded SVG comes out.

An outline is SVG path data that runs clockwise, so adding two of them gives their union. What the brush
shares with the rest of the kit is passed on from here, so that a drawing needs one import.
"""

import colorsys

from kit.gloss import sparkle
from kit.palette import mix
from kit.shapes import box, drips, oval
from kit.svg import clipped as inside
from kit.svg import document as picture
from kit.svg import define, linear, mirrored, polar, radial

WHITE, CREAM, BISCUIT, TOFFEE, COCOA = "#ffffff", "#fff6e3", "#f7d9a8", "#d98b45", "#7a4226"
PINK, ROSE, RED, ORANGE, GOLD = "#ff5c9d", "#ffb3d1", "#f5405a", "#ff9330", "#ffc928"
GREEN, MINT, BLUE, SKY, PURPLE = "#5fcb35", "#6fe0bd", "#38a4f8", "#a5e0ff", "#a262ee"
GREY, INK = "#b3aebd", "#4a2238"


def light(colour, share=0.4):
    return mix(colour, "#fffdf2", share)


def dark(colour, share=0.4, dimming=0.78):
    """A deeper tone. Yellows lean to red and greens to blue, which keeps shadows from going muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)))
    if saturation == 0:
        hue = 0.68
    hue += share * (-0.09 if 0.04 < hue < 0.19 else 0.07 if 0.19 <= hue < 0.7 else 0)
    rgb = colorsys.hsv_to_rgb(hue, min(1, saturation + share * 0.6), value * (1 - share * dimming))
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in rgb)


def centred(width, height, *parts, zoom=1):
    """A picture drawn round the origin."""
    w, h = width / zoom, height / zoom
    return picture(width, height, *parts, view=(-w / 2, -h / 2, w, h))


# Outlines

def rounded(points, share=0.2):
    """A polygon whose corners are rounded over a share of each side."""
    def towards(a, b):
        return f"{a[0] + (b[0] - a[0]) * share:.2f} {a[1] + (b[1] - a[1]) * share:.2f}"

    corners = (f"{towards(p, points[i - 1])}Q{p[0]:.2f} {p[1]:.2f} {towards(p, points[(i + 1) % len(points)])}"
               for i, p in enumerate(points))
    return "M" + "L".join(corners) + "Z"


def curve(points):
    """A smooth open line through the points."""
    padded = [points[0], *points, points[-1]]
    path = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        path += (f"C{b[0] + (c[0] - a[0]) / 6:.1f} {b[1] + (c[1] - a[1]) / 6:.1f} "
                 f"{c[0] - (d[0] - b[0]) / 6:.1f} {c[1] - (d[1] - b[1]) / 6:.1f} {c[0]:.1f} {c[1]:.1f}")
    return path


def star(radius, inner=0.54, tips=5, share=0.24):
    return rounded([polar(radius * (inner if i % 2 else 1), 180 * i / tips) for i in range(2 * tips)], share)


def puffs(*circles):
    return "".join(oval(*circle) for circle in circles)


HEART = "M0 -11C7 -27 28 -21 27 -4C26 9 10 19 0 25C-10 19 -26 9 -27 -4C-28 -21 -7 -27 0 -11Z"
DROP = "M0 -29C7 -16 21 -5 21 8A21 20 0 0 1 -21 8C-21 -5 -7 -16 0 -29Z"
LEAF = "M0 0C-14 -10 -11 -27 0 -36C11 -27 14 -10 0 0Z"
CLOUD = puffs((-42, 8, 21), (-14, -8, 29), (22, -2, 24), (46, 11, 18)) + box(-44, 4, 92, 25, 6)


# Paints

def _stops(colours):
    """Evenly spread stops; a stop is a colour or (colour, opacity)."""
    pairs = (stop if isinstance(stop, tuple) else (stop,) for stop in colours)
    return [(index / (len(colours) - 1), *pair) for index, pair in enumerate(pairs)]


def fade(*colours):
    return linear(*_stops(colours))


def halo(*colours):
    return radial(*_stops(colours))


def _filter(content, margin=30):
    start, size = f"-{margin}%", f"{100 + 2 * margin}%"
    return define("filter", content, x=start, y=start, width=size, height=size, color_interpolation_filters="sRGB")


def _rim(result, dx, dy, colour, opacity):
    return (f'<feOffset in="soft" dx="{dx:.2f}" dy="{dy:.2f}" result="moved"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="moved" operator="out" result="{result}"/>')


def plump(content, colour, depth):
    """Rounds a flat drawing off: light along its upper left edge, shade along its lower right."""
    is_pale = min(int(colour[i:i + 2], 16) for i in (1, 3, 5)) > 150
    shade = dark(colour, 0.3, 0.3 if is_pale else 0.78)
    effect = _filter(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth * 0.4:.2f}" result="soft"/>'
                     + _rim("shade", -depth * 0.35, -depth, shade, 0.7)
                     + _rim("shine", depth * 0.2, depth * 0.55, light(colour, 0.8), 0.6)
                     + '<feMerge><feMergeNode in="shine"/><feMergeNode in="shade"/></feMerge>'
                     '<feComposite in2="SourceGraphic" operator="atop"/>')
    return f'<g filter="{effect}">{content}</g>'


# Marks

def fill(outline, paint, opacity=1):
    return f'<path d="{outline}" fill="{paint}" fill-opacity="{opacity}"/>'


def line(path, paint, width, opacity=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<path d="{path}" fill="none" stroke="{paint}" stroke-width="{width}" stroke-opacity="{opacity}"{dashes}/>'


def at(x, y, *parts, scale=1, turn=0, flip=False, opacity=1):
    return (f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({-scale if flip else scale} {scale})" '
            f'opacity="{opacity}">{"".join(parts)}</g>')


def blurred(radius, *parts):
    effect = _filter(f'<feGaussianBlur stdDeviation="{radius}"/>', 50)
    return f'<g filter="{effect}">{"".join(parts)}</g>'


def solid(outline, colour, *pattern, depth=5, edge=2, ink=None):
    """A rounded object with an outline in its own dark tone; `pattern` is painted on its surface."""
    surface = fill(outline, fade(light(colour, 0.3), colour, dark(colour, 0.06, 0.3)))
    if pattern:
        surface += inside(outline, *pattern)
    border = line(outline, ink or dark(colour, 0.52), 2 * edge) if edge else ""
    return border + plump(surface, colour, depth)


def tube(path, colour, width, edge=2, ink=None):
    return (line(path, ink or dark(colour, 0.52), width + 2 * edge) + line(path, dark(colour, 0.12), width)
            + at(-width * 0.08, -width * 0.1, line(path, light(colour, 0.15), width * 0.62)))


def gleam(x, y, size, turn=-35, opacity=0.85):
    return at(x, y, fill(oval(0, 0, size, size * 0.48), WHITE, opacity), turn=turn)


def glow(x, y, radius, colour, opacity=0.8):
    return fill(oval(x, y, radius), halo((colour, opacity), (colour, opacity * 0.4), (colour, 0)))


def ground_shadow(x, y, rx, ry=None, opacity=0.3):
    shade = "#2b1a4d"
    return fill(oval(x, y, rx, ry or rx * 0.26), halo((shade, opacity), (shade, opacity * 0.8), (shade, 0)))


def rays(radius, count, paint):
    step = 360 / count
    return fill("".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*polar(radius, step * (i - 0.25)),
                                                                 *polar(radius, step * (i + 0.25)))
                        for i in range(count)), paint)
