#!/usr/bin/env python3
"""Draws the pictures of the sample editor's palette lines, as bitmaps beside this script."""
import pathlib
import struct

# The controls map these greys and white to their own colours, so they stand for the face, the window and so on.
COLOURS = {
    ".": 0xC0C0C0,  # the face, or clear where a picture is loaded with a transparent colour
    "w": 0xFFFFFF,  # the window background
    "s": 0x808080,  # the face's shadow
    "#": 0x3B4350,
    "a": 0x2F6FD0,
    "t": 0xDCE9FB,
    "b": 0xB4BAC4,
    "k": 0x000000,
}

PICTURES = {
    # The slider's thumb: a tab that points down at the track. Its mask is black where the thumb is opaque.
    "slider-thumb": [
        "#######",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#aaaaa#",
        ".#aaa#.",
        "..#a#..",
        "...#...",
    ],
    # The drop list's arrow area is as wide as this, whatever it shows.
    "drop-list": [
        ".........",
        ".#######.",
        "..#####..",
        "...###...",
        "....#....",
        ".........",
    ],
    # A check box for the buttons: off is an empty box, on holds a check mark.
    "button-off": [
        "sssssssssssss",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "sssssssssssss",
    ],
    "button-on": [
        "aaaaaaaaaaaaa",
        "aaaaaaaaaaaaa",
        "aaaaaaaaaawaa",
        "aaaaaaaaawwaa",
        "aaaaaaaawwaaa",
        "aawaaaawwaaaa",
        "aawwaawwaaaaa",
        "aaawwwwaaaaaa",
        "aaaawwaaaaaaa",
        "aaaaaaaaaaaaa",
        "aaaaaaaaaaaaa",
        "aaaaaaaaaaaaa",
        "aaaaaaaaaaaaa",
    ],
    # A layer in no group: an open link. A layer in a group: two links joined.
    "layer-no-group": [
        "...............",
        "...............",
        "...............",
        "..bbbb...bbbb..",
        ".b....b.b....b.",
        ".b....b.b....b.",
        ".b....b.b....b.",
        "..bbbb...bbbb..",
        "...............",
        "...............",
        "...............",
    ],
    "layer-group": [
        "...............",
        "...............",
        "...............",
        "..aaaa...aaaa..",
        ".a....a.a....a.",
        ".a...aaaaa...a.",
        ".a....a.a....a.",
        "..aaaa...aaaa..",
        "...............",
        "...............",
        "...............",
    ],
}


def mask(rows):
    return ["".join("w" if c == "." else "k" for c in row) for row in rows]


def bitmap(rows):
    """An 8-bit bitmap: colour maps replace entries of its table, which a 24-bit one lacks."""
    keys = list(COLOURS)
    palette = b"".join(struct.pack("<I", COLOURS[key]) for key in keys)
    pixels = b""
    for row in reversed(rows):
        line = bytes(map(keys.index, row))
        pixels += line + bytes(-len(line) % 4)
    info = struct.pack("<IiiHHIIiiII", 40, len(rows[0]), len(rows), 1, 8, 0, len(pixels), 0, 0, len(keys), 0)
    start = 14 + len(info) + len(palette)
    return struct.pack("<2sIII", b"BM", start + len(pixels), 0, start) + info + palette + pixels


PICTURES["slider-thumb-mask"] = mask(PICTURES["slider-thumb"])
for name, picture in PICTURES.items():
    assert len({len(row) for row in picture}) == 1, name
    pathlib.Path(__file__).with_name(name + ".bmp").write_bytes(bitmap(picture))
