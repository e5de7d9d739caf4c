#!/usr/bin/env python3
"""Draws the exposure scale's pictures in the skin's four colour styles, as PNG files beside this script.

Each style has fourteen pictures: the numbers 0 to 3 and the point between them, the same five highlighted, the mark
under a target, the background and the two end symbols. Numbers, points and end symbols share one height, so that
they stand on one line; the background is opaque and is stretched over the whole control.
"""
import pathlib
import struct
import zlib

HEIGHT = 14
NUMBER_WIDTH = 12
POINT_WIDTH = 8
MARK_SIZE = (8, 5)
BACKGROUND_SIZE = (16, 16)

GLYPHS = {
    "0": [" ### ", "#   #", "#   #", "#  ##", "# # #", "##  #", "#   #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    "2": [" ### ", "#   #", "    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "3": [" ### ", "#   #", "    #", "    #", "  ## ", "    #", "    #", "#   #", " ### "],
    "-": ["     ", "     ", "     ", "     ", "#####", "     ", "     ", "     ", "     "],
    "+": ["     ", "     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     ", "     "],
}

# Background, ink of the numbers, highlight tile, ink on the tile, and the marks.
STYLES = [
    {"back": 0xF5F5F5, "ink": 0x3B4350, "tile": 0x2F6FD0, "on_tile": 0xFFFFFF, "mark": 0x2F6FD0},
    {"back": 0x2B2F36, "ink": 0xD6DAE0, "tile": 0x6FA8FF, "on_tile": 0x1B1E23, "mark": 0x6FA8FF},
    {"back": 0xDCE9FB, "ink": 0x1F3F73, "tile": 0x1F3F73, "on_tile": 0xFFFFFF, "mark": 0x1F3F73},
    {"back": 0x000000, "ink": 0xFFFFFF, "tile": 0xFFD800, "on_tile": 0x000000, "mark": 0xFFD800},
]
NAMES = ["number-0", "number-1", "number-2", "number-3", "point",
         "number-0-lit", "number-1-lit", "number-2-lit", "number-3-lit", "point-lit",
         "mark", "background", "end-right", "end-left"]


def canvas(width, height, colour=None):
    return [[colour] * width for _ in range(height)]


def stamp(picture, glyph, colour):
    """Puts a glyph in the middle of the picture."""
    left = (len(picture[0]) - len(glyph[0])) // 2
    top = (len(picture) - len(glyph)) // 2
    for y, row in enumerate(glyph):
        for x, key in enumerate(row):
            if key == "#":
                picture[top + y][left + x] = colour


def tile(width, colour):
    """A highlight behind a number or a point: a rectangle with cut corners."""
    picture = canvas(width, HEIGHT, colour)
    for x, y in [(0, 0), (width - 1, 0), (0, HEIGHT - 1), (width - 1, HEIGHT - 1)]:
        picture[y][x] = None
    return picture


def dot(size):
    return ["#" * size] * size


def mark():
    width, height = MARK_SIZE
    rows = []
    for y in range(height):
        half = (y * width) // (2 * (height - 1)) if height > 1 else width // 2
        rows.append("".join("#" if abs(x - (width - 1) / 2) <= half + 0.5 else " " for x in range(width)))
    return rows


def pictures(style):
    made = []
    for digit in "0123":
        picture = canvas(NUMBER_WIDTH, HEIGHT)
        stamp(picture, GLYPHS[digit], style["ink"])
        made.append(picture)
    point = canvas(POINT_WIDTH, HEIGHT)
    stamp(point, dot(2), style["ink"])
    made.append(point)
    for digit in "0123":
        picture = tile(NUMBER_WIDTH, style["tile"])
        stamp(picture, GLYPHS[digit], style["on_tile"])
        made.append(picture)
    point = canvas(POINT_WIDTH, HEIGHT)
    stamp(point, dot(4), style["tile"])
    made.append(point)
    picture = canvas(*MARK_SIZE)
    stamp(picture, mark(), style["mark"])
    made.append(picture)
    made.append(canvas(*BACKGROUND_SIZE, style["back"]))
    for sign in "+-":
        picture = canvas(NUMBER_WIDTH, HEIGHT)
        stamp(picture, GLYPHS[sign], style["ink"])
        made.append(picture)
    return made


def png(picture):
    """An RGBA PNG; None is clear."""
    raw = b""
    for row in picture:
        raw += b"\0" + b"".join(b"\0\0\0\0" if colour is None else colour.to_bytes(3, "big") + b"\xff"
                                for colour in row)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", len(picture[0]), len(picture), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


folder = pathlib.Path(__file__).parent
script = ['#include "xui/exposure/ExposureIds.h"', "", "// Written by draw-exposure-pictures.py."]
for number, style in enumerate(STYLES):
    for column, picture in enumerate(pictures(style)):
        name = f"style-{number}-{NAMES[column]}.png"
        (folder / name).write_bytes(png(picture))
        script.append(f'IDB_EXPOSURE_STYLE_{number} + {column} PNG "platform/xui/exposure/{name}"')
(folder / "Exposure.rc").write_text("\n".join(script) + "\n")
