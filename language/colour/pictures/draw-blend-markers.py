#!/usr/bin/env python3
"""Draws the blend-range control's markers and their masks, as bitmaps beside this script.

A marker is a triangle that points into the ramp: the upper ones down from the ramp's top, the lower ones up from its
bottom. The focused look is filled with the accent. Outside the triangle a marker is black and its mask white, as an
image list with a mask wants them.
"""
import pathlib
import struct

COLOURS = {" ": 0x000000, "#": 0x3B4350, "w": 0xFFFFFF, "a": 0x2F6FD0}

POINTING_DOWN = [
    "#########",
    "#wwwwwww#",
    " #wwwww# ",
    " #wwwww# ",
    "  #www#  ",
    "  #www#  ",
    "   #w#   ",
    "   #w#   ",
    "    #    ",
]


def focused(rows):
    return [row.replace("w", "a") for row in rows]


def mask(rows):
    return ["".join("w" if key == " " else " " for key in row) for row in rows]


def bitmap(rows, monochrome=False):
    """A bottom-up BMP: 24 bits a pixel, or a black-and-white mask of 1 bit."""
    pixels = b""
    for row in reversed(rows):
        if monochrome:
            bits = "".join("1" if key == "w" else "0" for key in row)
            bits += "0" * (-len(bits) % 8)
            line = int(bits, 2).to_bytes(len(bits) // 8, "big")
        else:
            line = b"".join(COLOURS[key].to_bytes(3, "little") for key in row)  # blue, green, red
        pixels += line + bytes(-len(line) % 4)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF) if monochrome else b""
    depth, colours = (1, 2) if monochrome else (24, 0)
    info = struct.pack("<IiiHHIIiiII", 40, len(rows[0]), len(rows), 1, depth, 0, len(pixels), 0, 0, colours, 0)
    start = 14 + len(info) + len(palette)
    return struct.pack("<2sIII", b"BM", start + len(pixels), 0, start) + info + palette + pixels


POINTING_UP = list(reversed(POINTING_DOWN))
PICTURES = {
    "blend-marker-upper": bitmap(POINTING_DOWN),
    "blend-marker-upper-focused": bitmap(focused(POINTING_DOWN)),
    "blend-marker-upper-mask": bitmap(mask(POINTING_DOWN), monochrome=True),
    "blend-marker-lower": bitmap(POINTING_UP),
    "blend-marker-lower-focused": bitmap(focused(POINTING_UP)),
    "blend-marker-lower-mask": bitmap(mask(POINTING_UP), monochrome=True),
}
for name, data in PICTURES.items():
    pathlib.Path(__file__).with_name(name + ".bmp").write_bytes(data)
