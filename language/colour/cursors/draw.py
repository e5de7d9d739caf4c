#!/usr/bin/env python3
"""Draws the colour cells' cursors beside this script: an arrow in ink with a white outline and, below its tip, a
swatch. The pick cursor's swatch is hollow, the drop cursor's is filled in the accent colour."""
import struct
from pathlib import Path

SIDE = 32
INK = bytes([0x50, 0x43, 0x3B, 0xFF])
ACCENT = bytes([0xD0, 0x6F, 0x2F, 0xFF])
WHITE = bytes([0xFF] * 4)
CLEAR = bytes(4)


def in_arrow(x, y):
    """A head of 12 rows with a tail to its lower right."""
    head = 0 <= x <= y <= 11 and x + y // 2 <= 12
    tail = 4 <= y <= 15 and y - 6 <= x <= y - 3 and x >= 3
    return head or tail


def arrow_edge(x, y):
    return in_arrow(x, y) and not all(in_arrow(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1))


def in_swatch(x, y):
    return 12 <= x <= 25 and 16 <= y <= 27


def swatch_edge(x, y):
    return in_swatch(x, y) and (x in (12, 25) or y in (16, 27))


def colour(x, y, filled):
    if arrow_edge(x, y) or swatch_edge(x, y):
        return INK
    if in_arrow(x, y):
        return WHITE
    if in_swatch(x, y):
        return ACCENT if filled else WHITE
    near = any(arrow_edge(x + i, y + j) or swatch_edge(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1))
    return WHITE if near else CLEAR


def write_cursor(name, filled):
    rows = [[colour(x, y, filled) for x in range(SIDE)] for y in reversed(range(SIDE))]
    colours = b"".join(b"".join(row) for row in rows)
    mask = b"".join(struct.pack(">I", sum((p == CLEAR) << (SIDE - 1 - x) for x, p in enumerate(row))) for row in rows)
    image = struct.pack("<IiiHHIIiiII", 40, SIDE, 2 * SIDE, 1, 32, 0, 0, 0, 0, 0, 0) + colours + mask
    directory = struct.pack("<HHHBBBBHHII", 0, 2, 1, SIDE, SIDE, 0, 0, 0, 0, len(image), 22)
    Path(__file__).with_name(name).write_bytes(directory + image)


write_cursor("pick-colour.cur", filled=False)
write_cursor("drop-colour.cur", filled=True)
