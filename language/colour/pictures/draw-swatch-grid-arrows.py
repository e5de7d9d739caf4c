#!/usr/bin/env python3
"""Draws the swatch grid's scroll arrows, as bitmaps beside this script."""
import pathlib
import struct

COLOURS = {
    ".": 0xC0C0C0,  # becomes the button's face colour
    "#": 0x3B4350,
}

UP = [
    "....#....",
    "...###...",
    "..#####..",
    ".#######.",
    "#########",
]

PICTURES = {"swatch-grid-up": UP, "swatch-grid-down": list(reversed(UP))}


def bitmap(rows):
    keys = list(COLOURS)
    palette = b"".join(struct.pack("<I", COLOURS[key]) for key in keys)
    pixels = b""
    for row in reversed(rows):
        line = bytes(map(keys.index, row))
        pixels += line + bytes(-len(line) % 4)
    info = struct.pack("<IiiHHIIiiII", 40, len(rows[0]), len(rows), 1, 8, 0, len(pixels), 0, 0, len(keys), 0)
    start = 14 + len(info) + len(palette)
    return struct.pack("<2sIII", b"BM", start + len(pixels), 0, start) + info + palette + pixels


for name, picture in PICTURES.items():
    pathlib.Path(__file__).with_name(name + ".bmp").write_bytes(bitmap(picture))
