#!/usr/bin/env python3
"""Draws the sample editor's tree pictures beside this script: node icons for a layer and a group (16 x 16 PNG) and
the cursors of a node drag, an arrow with an insertion bar or with a plus (32 x 32)."""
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


def layer(x, y):
    """A sheet with a folded corner and a band of picture."""
    if not (3 <= x <= 12 and 2 <= y <= 13):
        return CLEAR
    if x == 3 or x == 12 or y == 2 or y == 13:
        return INK
    if 5 <= x <= 10 and 8 <= y <= 11:
        return ACCENT
    return WHITE


def group(x, y):
    """A folder with its tab."""
    if 1 <= x <= 6 and y == 3:
        return INK
    if (x == 1 or x == 6) and y == 4:
        return INK
    if not (1 <= x <= 14 and 5 <= y <= 13):
        return CLEAR
    if x == 1 or x == 14 or y == 5 or y == 13:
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


write_png("layer.png", [[layer(x, y) for x in range(16)] for y in range(16)])
write_png("group.png", [[group(x, y) for x in range(16)] for y in range(16)])
write_cursor("drop-inside.cur", with_bar)
write_cursor("drop-outside.cur", with_plus)
