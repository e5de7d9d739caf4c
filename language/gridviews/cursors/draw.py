#!/usr/bin/env python3
"""Draws the splitters' cursors beside this script: a double bar between two arrows, in ink with a white outline."""
import struct
from pathlib import Path

SIDE = 32
CENTRE = 15
INK = bytes([0x50, 0x43, 0x3B, 0xFF])
WHITE = bytes([0xFF] * 4)
CLEAR = bytes(4)


def is_ink(across, along):
    across, along = abs(across), abs(along)
    bar = across == 1 and along <= 8
    shaft = 1 <= across <= 6 and along == 0
    head = across >= 6 and along <= 9 - across
    return bar or shaft or head


def pixel(across, along):
    if is_ink(across, along):
        return INK
    touches_ink = any(is_ink(across + i, along + j) for i in (-1, 0, 1) for j in (-1, 0, 1))
    return WHITE if touches_ink else CLEAR


def write_cursor(name, pixel_at):
    rows = [[pixel_at(x - CENTRE, y - CENTRE) for x in range(SIDE)] for y in reversed(range(SIDE))]
    colours = b"".join(b"".join(row) for row in rows)
    mask = b"".join(struct.pack(">I", sum((p == CLEAR) << (SIDE - 1 - x) for x, p in enumerate(row))) for row in rows)
    image = struct.pack("<IiiHHIIiiII", 40, SIDE, 2 * SIDE, 1, 32, 0, 0, 0, 0, 0, 0) + colours + mask
    directory = struct.pack("<HHHBBBBHHII", 0, 2, 1, SIDE, SIDE, 0, 0, CENTRE, CENTRE, len(image), 22)
    Path(__file__).with_name(name).write_bytes(directory + image)


write_cursor("split-columns.cur", pixel)
write_cursor("split-rows.cur", lambda x, y: pixel(y, x))
