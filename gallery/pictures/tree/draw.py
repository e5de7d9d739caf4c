#!/usr/bin/env python3
"""Draws the sample editor's tree pictures beside this script: node icons for a layer and a group (16 x 16 PNG, and
24 x 24 for 144 dpi) and the cursors of a node drag, an arrow with an insertion bar or with a plus (32 x 32)."""
import struct
import zlib
from pathlib import Path

INK = (0x3B, 0x43, 0x50, 0xFF)
ACCENT = (0x2F, 0x6F, 0xD0, 0xFF)
TINT = (0xDC, 0xE9, 0xFB, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF, 0xFF)
CLEAR = (0, 0, 0, 0)


def write_png(name, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    Path(__file__).with_name(name).write_bytes(png)


# The node icons' frames: (left, right, top, bottom) in a picture of 16 and of 24 pixels, for 96 and 144 dpi.
SHEETS = {16: (3, 12, 1, 14), 24: (4, 19, 2, 21)}
FOLDERS = {16: (1, 14, 3, 13), 24: (2, 21, 5, 19)}


def layer(x, y, side):
    """A sheet with its top right corner folded over, showing a hill against the sky."""
    left, right, top, bottom = SHEETS[side]
    fold = (right - left) // 3
    if not (left <= x <= right and top <= y <= bottom):
        return CLEAR
    corner = right - fold
    if x > corner and y - top < x - corner:
        return CLEAR
    if x == left or x == right or y == top or y == bottom or (x > corner and y - top == x - corner):
        return INK
    if x >= corner and y <= top + fold:
        return INK if x == corner or y == top + fold else WHITE
    peak = left + (right - left) * 2 // 3
    height = (bottom - top) // 2
    if y >= bottom - 1 - (height - abs(x - peak)) or y >= bottom - 2:
        return ACCENT
    return WHITE


def group(x, y, side):
    """A folder with its tab."""
    left, right, top, bottom = FOLDERS[side]
    tab = left + (right - left) * 5 // 13
    if left <= x <= tab and y == top:
        return INK
    if (x == left or x == tab) and y == top + 1:
        return INK
    if not (left <= x <= right and top + 2 <= y <= bottom):
        return CLEAR
    if x == left or x == right or y == top + 2 or y == bottom:
        return INK
    return TINT


SIDE = 32
ARROW = [
    "X",
    "XX",
    "XWX",
    "XWWX",
    "XWWWX",
    "XWWWWX",
    "XWWWWWX",
    "XWWWWWWX",
    "XWWWWWWWX",
    "XWWWWWWWWX",
    "XWWWWWXXXXX",
    "XWWXWWX",
    "XWX XWWX",
    "XX  XWWX",
    "X    XWWX",
    "     XWWX",
    "      XX",
]


def arrow(x, y):
    if y < len(ARROW) and x < len(ARROW[y]):
        return {"X": INK, "W": WHITE}.get(ARROW[y][x], CLEAR)
    return CLEAR


def with_bar(x, y):
    """The arrow over an insertion bar: where the node will land."""
    if 20 <= y <= 21 and 10 <= x <= 27:
        return ACCENT
    if 19 <= y <= 22 and 9 <= x <= 28:
        return WHITE
    return arrow(x, y)


def with_plus(x, y):
    """The arrow with a plus: the node goes onto another window."""
    if (x == 22 and 16 <= y <= 26) or (y == 21 and 17 <= x <= 27):
        return ACCENT
    if 15 <= y <= 27 and 16 <= x <= 28 and (21 <= x <= 23 or 20 <= y <= 22):
        return WHITE
    return arrow(x, y)


def write_cursor(name, pixel_at):
    rows = [[pixel_at(x, y) for x in range(SIDE)] for y in reversed(range(SIDE))]
    colours = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in rows for p in row)
    mask = b"".join(struct.pack(">I", sum((p[3] == 0) << (SIDE - 1 - x) for x, p in enumerate(row))) for row in rows)
    image = struct.pack("<IiiHHIIiiII", 40, SIDE, 2 * SIDE, 1, 32, 0, 0, 0, 0, 0, 0) + colours + mask
    directory = struct.pack("<HHHBBBBHHII", 0, 2, 1, SIDE, SIDE, 0, 0, 0, 0, len(image), 22)
    Path(__file__).with_name(name).write_bytes(directory + image)


for side, suffix in ((16, ""), (24, "-144")):
    write_png(f"layer{suffix}.png", [[layer(x, y, side) for x in range(side)] for y in range(side)])
    write_png(f"group{suffix}.png", [[group(x, y, side) for x in range(side)] for y in range(side)])
write_cursor("drop-inside.cur", with_bar)
write_cursor("drop-outside.cur", with_plus)
