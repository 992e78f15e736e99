"""Outlines, as SVG path data."""

import math

from kit.svg import polar


def _point(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def polyline(points):
    return "M" + "L".join(map(_point, points))


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.2f} {y:.2f}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def disc(x, y, radius):
    return oval(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    radius = min(radius, width / 2, height / 2)
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (
        f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
        f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}Z"
    )


def rounded(points, *radii):
    """A polygon whose corners are rounded by each of `radii` in turn."""

    def towards(corner, other, distance):
        share = min(0.5, distance / math.dist(corner, other))
        return _point([a + (b - a) * share for a, b in zip(corner, other)])

    corners = []
    for index, corner in enumerate(points):
        radius = radii[index % len(radii)]
        before, after = points[index - 1], points[(index + 1) % len(points)]
        corners.append(f"{towards(corner, before, radius)}Q{_point(corner)} {towards(corner, after, radius)}")
    return "M" + "L".join(corners) + "Z"


def polygon(sides, radius, rounding=0, turn=0, x=0, y=0):
    return rounded([polar(radius, turn + 360 * i / sides, x, y) for i in range(sides)], rounding)


def star(points, outer, inner, tip=0, notch=0, x=0, y=0):
    corners = [polar(inner if i % 2 else outer, 180 * i / points, x, y) for i in range(2 * points)]
    return rounded(corners, tip, notch)


def scalloped(lobes, radius, x=0, y=0):
    """A circle of round lobes that spring from `radius`."""
    bulge = 1.15 * radius * math.sin(math.pi / lobes)
    points = (_point(polar(radius, 360 * (i + 0.5) / lobes, x, y)) for i in range(lobes + 1))
    return "M" + f"A{bulge:.2f} {bulge:.2f} 0 0 1 ".join(points) + "Z"


def wedge(radius, start, end):
    """A slice round the origin, between two clock angles."""
    large = int(end - start > 180)
    return f"M0 0L{_point(polar(radius, start))}A{radius} {radius} 0 {large} 1 {_point(polar(radius, end))}Z"


def drips(x, y, width, depths):
    """The lower edge of running icing, from right to left; it continues a path that ends at (x + width, y)."""
    step = width / len(depths)
    return "".join(f"C{x + step * (i + 0.7):.1f} {y - 2} {x + step * (i + 0.95):.1f} {y + depth} "
                   f"{x + step * (i + 0.5):.1f} {y + depth}S{x + step * (i + 0.3):.1f} {y - 2} {x + step * i:.1f} {y}"
                   for i, depth in reversed(list(enumerate(depths))))
