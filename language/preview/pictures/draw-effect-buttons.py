#!/usr/bin/env python3
"""Draws the pictures of the effect dialogs' buttons, as PNGs of 16 by 16 pixels beside this script: the presets,
the previews and their modes, the zoom row, the locator and the selection's look. With --skin FOLDER it draws the
skin's own zoom-row pictures into that folder instead."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "scripts" / "lib"))
from indexed_bitmap import write_png_beside  # noqa: E402

SIDE = 16
COLOURS = {
    " ": None,
    "#": 0x3B4350,  # ink
    "a": 0x2F6FD0,  # accent
    "t": 0xDCE9FB,  # the accent's tint
    "b": 0xB4BAC4,  # border
    "f": 0xF5F5F5,  # face
    "w": 0xFFFFFF,
}


class Canvas:
    def __init__(self):
        self.rows = [[" "] * SIDE for _ in range(SIDE)]

    def put(self, x, y, key):
        if 0 <= x < SIDE and 0 <= y < SIDE:
            self.rows[y][x] = key

    def fill(self, left, top, right, bottom, key):
        """Both corners included."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.put(x, y, key)

    def frame(self, left, top, right, bottom, key, inside=None):
        if inside:
            self.fill(left, top, right, bottom, inside)
        for x in range(left, right + 1):
            self.put(x, top, key)
            self.put(x, bottom, key)
        for y in range(top, bottom + 1):
            self.put(left, y, key)
            self.put(right, y, key)

    def line(self, x0, y0, x1, y1, key):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), key)

    def picture(self):
        return ["".join(row) for row in self.rows]


def panes(layout):
    """A preview mode: the picture's frame with the original (tint) and the effect (accent) as the mode shows them."""
    c = Canvas()
    c.frame(1, 2, 14, 13, "#", "w")
    if layout == "effect":
        c.fill(2, 3, 13, 12, "a")
    elif layout == "original":
        c.fill(2, 3, 13, 12, "t")
    elif layout == "side":
        c.fill(2, 3, 7, 12, "t")
        c.fill(9, 3, 13, 12, "a")
        c.line(8, 3, 8, 12, "#")
    elif layout == "stacked":
        c.fill(2, 3, 13, 6, "t")
        c.fill(2, 9, 13, 12, "a")
        c.line(2, 7, 13, 7, "#")
        c.line(2, 8, 13, 8, "w")
    elif layout == "split":
        c.fill(2, 3, 7, 12, "t")
        c.fill(8, 3, 13, 12, "a")
        # The split runs through the one picture, as a dashed line.
        for y in range(3, 13, 2):
            c.put(8, y, "#")
    return c.picture()


def previews(shown):
    """The previews: two panes side by side; folded away, only their top edge and a chevron."""
    c = Canvas()
    if shown:
        c.frame(1, 3, 7, 12, "#", "t")
        c.frame(8, 3, 14, 12, "#", "a")
    else:
        c.frame(1, 3, 14, 5, "#", "b")
        for i in range(4):
            c.line(4 + i, 8 + i, 11 - i, 8 + i, "#")
    return c.picture()


def save():
    """A disk: its body, the label in white and the shutter in the accent."""
    c = Canvas()
    c.frame(2, 2, 13, 13, "#", "a")
    c.put(13, 2, " ")
    c.line(12, 2, 13, 3, "#")
    c.fill(4, 3, 10, 6, "w")
    c.fill(8, 4, 9, 5, "#")
    c.fill(4, 9, 11, 12, "t")
    return c.picture()


def randomize():
    """A die showing five."""
    c = Canvas()
    c.frame(2, 2, 13, 13, "#", "w")
    for x, y in ((4, 4), (10, 4), (7, 7), (4, 10), (10, 10)):
        c.fill(x, y, x + 1, y + 1, "a")
    return c.picture()


def defaults():
    """A round arrow that turns back to the start."""
    c = Canvas()
    centre, radius = 7.5, 5.2
    for y in range(SIDE):
        for x in range(SIDE):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            # The ring, open at the top left where the arrow's head is.
            if radius - 0.9 <= d <= radius + 0.7 and not (x < 8 and y < 6):
                c.put(x, y, "#")
    # The head at the open end, pointing up and round to the start.
    for i in range(4):
        c.line(3 - i, 4 + i, 3 + i, 4 + i, "a")
    return c.picture()


def user_button():
    """Three sliders: the pane's own settings."""
    c = Canvas()
    for y, knob in ((3, 10), (8, 4), (13, 8)):
        c.line(1, y, 14, y, "b")
        c.fill(knob - 1, y - 1, knob + 1, y + 1, "a")
        c.frame(knob - 1, y - 1, knob + 1, y + 1, "#")
    return c.picture()


def marquee():
    """The selection as a marquee: a dashed rectangle round a picture."""
    c = Canvas()
    c.fill(3, 3, 12, 12, "t")
    for i in range(2, 14):
        key = "#" if (i // 2) % 2 == 0 else "w"
        for x, y in ((i, 2), (i, 13), (2, i), (13, i)):
            c.put(x, y, key)
    return c.picture()


def checkerboard():
    """The selection as transparency: a picture in the middle of a checkerboard."""
    c = Canvas()
    for y in range(1, 15):
        for x in range(1, 15):
            c.put(x, y, "b" if ((x - 1) // 3 + (y - 1) // 3) % 2 else "w")
    c.frame(4, 4, 11, 11, "#", "a")
    return c.picture()


def drop_arrow():
    """The presets box's button: a list with the arrow that opens it."""
    c = Canvas()
    for y in (3, 6):
        c.line(2, y, 13, y, "#")
    for i in range(4):
        c.line(4 + i, 9 + i, 11 - i, 9 + i, "a")
    return c.picture()


def best_fit():
    """Four corners that point out to the edges of a frame."""
    c = Canvas()
    c.frame(4, 4, 11, 11, "b", "t")
    for (x, y), (dx, dy) in (((1, 1), (1, 1)), ((14, 1), (-1, 1)), ((1, 14), (1, -1)), ((14, 14), (-1, -1))):
        c.line(x, y, x + 2 * dx, y, "#")
        c.line(x, y, x, y + 2 * dy, "#")
        c.line(x, y, x + 3 * dx, y + 3 * dy, "a")
    return c.picture()


def one_to_one():
    """1:1, a pixel for a pixel."""
    digit = ["  # ", " ## ", "  # ", "  # ", "  # ", "  # ", " ###"]
    colon = ["  ", "  ", " #", "  ", " #", "  ", "  "]
    c = Canvas()
    for y in range(7):
        row = digit[y] + colon[y] + digit[y]
        for x, key in enumerate(row):
            if key == "#":
                c.put(2 + x, 4 + y, "#")
    c.line(1, 13, 14, 13, "a")
    return c.picture()


def locator():
    """The whole picture with the frame of the visible part in it."""
    c = Canvas()
    c.frame(1, 3, 14, 12, "#", "t")
    c.frame(7, 5, 12, 9, "a", "w")
    return c.picture()


PICTURES = {
    "save-preset": save(),
    "randomize": randomize(),
    "defaults": defaults(),
    "previews-hidden": previews(False),
    "previews-shown": previews(True),
    "user-button": user_button(),
    "selection-marquee": marquee(),
    "selection-checkerboard": checkerboard(),
    "presets-box": drop_arrow(),
    "best-fit": best_fit(),
    "zoom-100": one_to_one(),
    "mode-effect": panes("effect"),
    "mode-side-by-side": panes("side"),
    "mode-stacked": panes("stacked"),
    "mode-original": panes("original"),
    "mode-split": panes("split"),
    "locator": locator(),
}

# The skin's zoom row: the same signs.
SKIN = {"skin-best-fit": best_fit(), "skin-zoom-100": one_to_one(), "skin-locator": locator()}

if len(sys.argv) == 3 and sys.argv[1] == "--skin":
    write_png_beside(pathlib.Path(sys.argv[2]) / "draw", SKIN, COLOURS)
else:
    write_png_beside(__file__, PICTURES, COLOURS)
    for name, rows in PICTURES.items():
        print(name)
        print("\n".join(rows))
