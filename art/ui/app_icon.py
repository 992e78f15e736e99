"""The window's icon."""

from kit.mascot import head
from kit.sweets import BLUE, WHITE, at, box, centred, halo, rays, solid, sparkle


def sprites():
    tile = box(-122, -122, 244, 244, 56)
    scene = rays(190, 12, halo((WHITE, 0.6), (WHITE, 0.1))) + at(0, 34, head("open", "laugh"), scale=1.22, turn=-6)
    yield "app_icon", centred(128, 128, solid(tile, BLUE, scene, depth=6, edge=4), sparkle(88, -84, 18), zoom=0.5)
