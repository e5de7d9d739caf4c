#!/usr/bin/env python3
"""Draws the save-preset tree's check marks (bitmaps) and node icons (PNGs with alpha), beside this script."""
import pathlib
import struct
import zlib

COLOURS = {
    " ": None,  # clear in the icons, white in the marks
    "w": 0xFFFFFF,
    "#": 0x3B4350,
    "a": 0x2F6FD0,
    "t": 0xDCE9FB,
    "b": 0xB4BAC4,
    "f": 0xF5F5F5,
}

MARKS = {
    # Included: the empty box below, with a tick (see ticked).
    "preset-included": None,
    # Left out: an empty box.
    "preset-left-out": [
        "                ",
        "                ",
        "  bbbbbbbbbbbb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bwwwwwwwwwwb  ",
        "  bbbbbbbbbbbb  ",
        "                ",
        "                ",
    ],
}

ICONS = {
    # A repository: a folder.
    "node-repository": [
        "                ",
        "                ",
        " #####          ",
        " #ttt#######    ",
        " #tttttttttt#   ",
        " ############   ",
        " #aaaaaaaaaa#   ",
        " #aaaaaaaaaa#   ",
        " #aaaaaaaaaa#   ",
        " #aaaaaaaaaa#   ",
        " #aaaaaaaaaa#   ",
        " ############   ",
        "                ",
        "                ",
        "                ",
        "                ",
    ],
    # A list: three bulleted rows.
    "node-list": [
        "                ",
        "                ",
        "  aa  #######   ",
        "  aa  #######   ",
        "                ",
        "                ",
        "  aa  #######   ",
        "  aa  #######   ",
        "                ",
        "                ",
        "  aa  #######   ",
        "  aa  #######   ",
        "                ",
        "                ",
        "                ",
        "                ",
    ],
    # A plain value: a small slider.
    "node-value": [
        "                ",
        "                ",
        "                ",
        "                ",
        "      ###       ",
        "      #t#       ",
        " bbbbb#t#bbbbb  ",
        " aaaaa#t#bbbbb  ",
        "      #t#       ",
        "      ###       ",
        "                ",
        "                ",
        "                ",
        "                ",
        "                ",
        "                ",
    ],
}


def ticked(box):
    """The box in the accent colour, with a tick of two strokes about two pixels wide."""

    def near(x, y, a, b):
        (ax, ay), (bx, by) = a, b
        t = max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
        return (x - ax - t * (bx - ax)) ** 2 + (y - ay - t * (by - ay)) ** 2 <= 0.8

    rows = []
    for y, row in enumerate(box):
        rows.append("".join("a" if key == "w" and (near(x, y, (4.5, 7.5), (6.5, 10)) or near(x, y, (6.5, 10), (11, 4.5)))
                            else "a" if key == "b" else key for x, key in enumerate(row)))
    return rows


MARKS["preset-included"] = ticked(MARKS["preset-left-out"])


def colour(key):
    value = COLOURS[key]
    return 0xFFFFFF if value is None else value


def bitmap(rows):
    pixels = b""
    for row in reversed(rows):
        line = b"".join(colour(key).to_bytes(3, "little") for key in row.ljust(16))
        pixels += line + bytes(-len(line) % 4)
    info = struct.pack("<IiiHHIIiiII", 40, 16, len(rows), 1, 24, 0, len(pixels), 0, 0, 0, 0)
    start = 14 + len(info)
    return struct.pack("<2sIII", b"BM", start + len(pixels), 0, start) + info + pixels


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b""
    for row in rows:
        raw += b"\0"
        for key in row.ljust(16):
            value = COLOURS[key]
            raw += bytes([0, 0, 0, 0]) if value is None else value.to_bytes(3, "big") + b"\xff"
    header = struct.pack(">IIBBBBB", 16, len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


here = pathlib.Path(__file__)
for name, rows in MARKS.items():
    here.with_name(name + ".bmp").write_bytes(bitmap(rows))
for name, rows in ICONS.items():
    here.with_name(name + ".png").write_bytes(png(rows))
