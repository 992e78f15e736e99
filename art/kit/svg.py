"""SVG as plain strings. Keywords become attributes: `stroke_width=2` is `stroke-width="2"`.

Gradients, clips and filters return a `url(#id)`; `document` adds the definitions that its body uses.
"""

import hashlib
import math
import re

_definitions = {}


def _text(value):
    return f"{round(value, 3):.10g}" if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    written = "".join(
        f' {key.replace("_", "-")}="{_text(value)}"' for key, value in attributes.items() if value is not None
    )
    return f"<{name}{written}>{''.join(children)}</{name}>"


def define(name, *children, **attributes):
    key = "d" + hashlib.sha1(tag(name, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[key] = tag(name, *children, id=key, **attributes)
    return f"url(#{key})"


def _collect(markup, found):
    for key in re.findall(r"url\(#(\w+)\)", markup):
        if key in _definitions and key not in found:
            found[key] = _definitions[key]
            _collect(found[key], found)
    return found


def document(width, height, *children, view=None, border=None):
    """A whole sprite. `view` is (x, y, width, height) in drawing units; `border` marks a nine-slice."""
    body = "".join(children)
    return tag(
        "svg",
        tag("defs", *_collect(body, {}).values()),
        body,
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=" ".join(map(_text, view or (0, 0, width, height))),
        data_border=border and " ".join(map(_text, border)),
        stroke_linejoin="round",
        stroke_linecap="round",
    )


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(*children, x=0, y=0, scale=1, turn=0, flip=False, **attributes):
    """Mirrors, scales and turns (clockwise, in degrees) about the origin, then moves to x, y."""
    transform = f"translate({x:.3f} {y:.3f}) rotate({turn:.3f}) scale({-scale if flip else scale} {scale})"
    return group(*children, transform=transform, **attributes)


def around(count, *children, turn=0):
    """Repeats a drawing evenly round the origin."""
    return group(*(place(*children, turn=turn + 360 * i / count) for i in range(count)))


def mirrored(*children):
    return group(*children, place(*children, flip=True))


def path(d, fill, **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    return path(d, "none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, turn=0, **attributes):
    transform = f"rotate({turn} {x} {y})" if turn else None
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, transform=transform, **attributes)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **attributes)


def _stops(stops):
    """Colours spread evenly, or (offset, colour) or (offset, colour, opacity) each."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1)):
    return define("linearGradient", *_stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def blur(amount):
    effect = tag("feGaussianBlur", stdDeviation=amount)
    return define("filter", effect, x="-50%", y="-50%", width="200%", height="200%")


def clipped(d, *children):
    return group(*children, clip_path=define("clipPath", tag("path", d=d)))


def polar(radius, degrees, x=0, y=0):
    """A point on a clock face: 0 degrees is straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))
