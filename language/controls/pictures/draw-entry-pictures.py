#!/usr/bin/env python3
"""Draws the font box's marks and the path editor's folder, as bitmaps beside this script."""
import pathlib
import struct

COLOURS = {
    " ": 0xFFFFFF,  # masked out of the marks
    ".": 0xC0C0C0,  # becomes the button's face colour
    "#": 0x3B4350,
    "a": 0x2F6FD0,
    "t": 0xDCE9FB,
}

PICTURES = {
    # An outline font: a letter in a rounded tile.
    "font-mark-truetype": [
        " aaaaaaaaaa    ",
        "aaaaaaaaaaaa   ",
        "aattttttttaa   ",
        "aattttttttaa   ",
        "aaaaattaaaaa   ",
        "aaaaattaaaaa   ",
        "aaaaattaaaaa   ",
        "aaaaattaaaaa   ",
        "aaaaattaaaaa   ",
        "aaaaattaaaaa   ",
        "aaaaaaaaaaaa   ",
        " aaaaaaaaaa    ",
    ],
    "font-mark-other": [
        " ##########    ",
        "#tttttttttt#   ",
        "#tttt##tttt#   ",
        "#ttt#tt#ttt#   ",
        "#ttt#tt#ttt#   ",
        "#tt#tttt#tt#   ",
        "#tt######tt#   ",
        "#tt#tttt#tt#   ",
        "#t#tttttt#t#   ",
        "#t#tttttt#t#   ",
        "#tttttttttt#   ",
        " ##########    ",
    ],
    "browse-folder": [
        ".####.......",
        "#aaaa######.",
        "#aaaaaaaaaa#",
        "############",
        "#tttttttttt#",
        "#tttttttttt#",
        "#tttttttttt#",
        "#tttttttttt#",
        "#tttttttttt#",
        ".##########.",
    ],
}


def bitmap(rows, indexed):
    keys = list(COLOURS) if indexed else []
    palette = b"".join(struct.pack("<I", COLOURS[key]) for key in keys)
    pixels = b""
    for row in reversed(rows):
        line = bytes(map(keys.index, row)) if indexed else b"".join(COLOURS[key].to_bytes(3, "little") for key in row)
        pixels += line + bytes(-len(line) % 4)
    depth = 8 if indexed else 24
    info = struct.pack("<IiiHHIIiiII", 40, len(rows[0]), len(rows), 1, depth, 0, len(pixels), 0, 0, len(keys), 0)
    start = 14 + len(info) + len(palette)
    return struct.pack("<2sIII", b"BM", start + len(pixels), 0, start) + info + palette + pixels


# A button maps the colours of a table, while an image list would trade that table for one of its own.
for name, picture in PICTURES.items():
    pathlib.Path(__file__).with_name(name + ".bmp").write_bytes(bitmap(picture, indexed=name == "browse-folder"))
