"""White symbols for buttons. Each is (filled outline, stroked path, detail cut in shade)."""

from kit.sweets import WHITE, at, box, centred, fill, line, oval, polar, puffs, rounded, star

SHADE = "#3d2a63"
SKY_CLOUD = puffs((-13, 5, 10), (-1, -4, 14), (13, 5, 10)) + box(-13, 3, 26, 12)
GEAR = "M" + "L".join("{:.1f} {:.1f}".format(*polar(radius, 45 * i + angle)) for i in range(8)
                      for radius, angle in ((15, -15), (21, -8), (21, 8), (15, 15))) + "Z"
SCREEN = box(-21, -15, 42, 30, 6)

GLYPHS = {
    "pause": (box(-14, -17, 9, 34, 3) + box(5, -17, 9, 34, 3), "", ""),
    "play": (rounded([(-13, -21), (22, 0), (-13, 21)], 0.15), "", ""),
    "retry": ("M20 -20V-4H4Z", "M15 7A16 16 0 1 1 11 -11", ""),
    "home": ("M0 -20L21 0H15V18H6V5H-6V18H-15V0H-21Z", "", ""),
    "map": ("M-20 -13L-7 -18L7 -13L20 -18V13L7 18L-7 13L-20 18Z", "", "M-7 -12V8M7 -8V12"),
    "next": ("M1 -17L20 0L1 17V6H-18V-6H1Z", "", ""),
    "back": ("M-1 -17V-6H18V6H-1V17L-20 0Z", "", ""),
    "skip": ("M-19 -14L-1 0L-19 14ZM2 -14L20 0L2 14Z", "", ""),
    "gear": (GEAR, "", oval(0, 0, 4) + oval(0, 0, 1.5)),
    "menu": ("", "M-16 -13H16M-16 0H16M-16 13H16", ""),
    "music": (oval(-12, 13, 7, 6) + oval(10, 9, 7, 6) + "M-7 -15L17 -20V9H15V-11L-5 -7V13H-7Z", "", ""),
    "sound": ("M-21 -6H-13L-2 -16V16L-13 6H-21Z", "M7 -5Q10 0 7 5M15 -13Q25 0 15 13", ""),
    "bell": ("M-18 11Q-12 5 -12 -4C-12 -22 12 -22 12 -4Q12 5 18 11Z" + oval(0, 17, 4, 3) + oval(0, -19, 2), "", ""),
    "globe": (oval(0, 0, 20), "", oval(0, 0, 8, 19) + "M-18 -7H18M-18 7H18"),
    "info": (oval(0, -15, 4), "M-4 -2H1V16M-6 17H7", ""),
    "help": (oval(0, 18, 3), "M-10 -10C-9 -22 12 -21 11 -9C10 -2 0 -3 0 6", ""),
    "alert": (oval(0, 16, 3.5) + "M-4 -18H4L2 4H-2Z", "", ""),
    "cloud_up": (SKY_CLOUD, "", "M0 10V-6M-7 1L0 -6L7 1"),
    "cloud_down": (SKY_CLOUD, "", "M0 -6V10M-7 3L0 10L7 3"),
    "trophy": ("M-11 -19H11V-6Q11 5 2 7V14H10V19H-10V14H-2V7Q-11 5 -11 -6Z",
               "M-12 -13H-19Q-19 -2 -10 -1M12 -13H19Q19 -2 10 -1", ""),
    "leaderboard": (box(-21, -3, 9, 20, 1) + box(-5, -17, 10, 34, 1) + box(12, 4, 9, 13, 1), "", ""),
    "sign_in": (oval(0, -10, 9) + "M-17 19C-17 0 17 0 17 19Z", "", ""),
    "sign_out": ("M10 -9L21 0L10 9Z", "M-2 -17H-17V17H-2M-4 0H10", ""),
    "gamepad":
    ("M-12 -12H12C24 -12 26 14 17 14L8 7H-8L-17 14C-26 14 -24 -12 -12 -12Z", "", "M-15 -2H-7M-11 -6V2M9 0h.1M14 -4h.1"),
    "share": (puffs((-13, 0, 6), (12, -14, 6), (12, 14, 6)), "M12 -14L-13 0L12 14", ""),
    "heart": ("M0 -9C5 -21 21 -17 20 -4C19 6 8 14 0 18C-8 14 -19 6 -20 -4C-21 -17 -5 -21 0 -9Z", "", ""),
    "rate": (star(23), "", ""),
    "mail": (SCREEN, "", "M-15 -8L0 4L15 -8"),
    "document": ("M-14 -20H5L15 -10V20H-14Z", "", "M-7 -5H7M-7 3H7M-7 11H2"),
    "shield": ("M0 -20Q8 -14 17 -14Q19 12 0 21Q-19 12 -17 -14Q-8 -14 0 -20Z", "", "M-7 0L-2 6L8 -6"),
    "video": (SCREEN, "", "M-4 -7L8 0L-4 7ZM-2 -3L3 0L-2 3Z"),
    "no_ads": (box(-9, -6, 18, 12, 2), oval(0, 0, 20) + "M-14 -14L14 14", ""),
    "plus": (box(-16, -3, 32, 6, 2) + box(-3, -16, 6, 32, 2), "", ""),
    "minus": (box(-16, -3, 32, 6, 2), "", ""),
    "tick": ("", "M-16 1L-5 13L17 -12", ""),
    "cross": ("", "M-13 -13L13 13M13 -13L-13 13", ""),
    "lock": (box(-15, -3, 30, 22, 4), "M-9 -3V-9A9 9 0 0 1 9 -9V-3", "M0 5V11"),
    "clock": (oval(0, 0, 19), "", "M0 -11V1L8 6"),
    "left": ("", "M7 -16L-9 0L7 16", ""),
    "right": ("", "M-7 -16L9 0L-7 16", ""),
    "up": ("", "M-16 7L0 -9L16 7", ""),
    "down": ("", "M-16 -7L0 9L16 -7", ""),
}


def silhouette(shape, strokes, colour, spread):
    return fill(shape, colour) + line(shape, colour, 3 + spread) + line(strokes, colour, 6.5 + spread)


def sprites():
    for name, (shape, strokes, detail) in GLYPHS.items():
        yield f"icon_{name}", centred(56, 56, at(0, 1.2, silhouette(shape, strokes, SHADE, 3.5), opacity=0.4),
                                      silhouette(shape, strokes, WHITE, 0), line(detail, SHADE, 3.4, 0.62))
