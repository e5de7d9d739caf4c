#!/usr/bin/env python3
"""Draws the picker's button pictures, 16 by 16 with a clear background: view-button.png, four thumbnails in two rows,
and manager-button.png, a folder with a tag on it."""
import struct
import zlib

SIZE = 16
INK = (0x3B, 0x43, 0x50, 255)
ACCENT = (0x2F, 0x6F, 0xD0, 255)
TINT = (0xDC, 0xE9, 0xFB, 255)
CLEAR = (0, 0, 0, 0)


def view(x, y):
    for left, top in ((2, 2), (9, 2), (2, 9), (9, 9)):
        if left <= x <= left + 4 and top <= y <= top + 4:
            edge = x in (left, left + 4) or y in (top, top + 4)
            return INK if edge else TINT
    return CLEAR


def manager(x, y):
    # The tag, in front of the folder.
    if 9 <= x <= 14 and 9 <= y <= 13:
        return ACCENT
    # The folder's tab and body.
    if 1 <= x <= 6 and y == 3:
        return INK
    if 1 <= x <= 14 and 4 <= y <= 13:
        edge = x in (1, 14) or y in (4, 13) or (y == 5 and x > 6)
        return INK if edge else TINT
    return CLEAR


def write_png(name, colour):
    raw = b"".join(b"\0" + b"".join(bytes(colour(x, y)) for x in range(SIZE)) for y in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(__file__.replace("picker-buttons.py", name), "wb") as out:
        out.write(png)


write_png("view-button.png", view)
write_png("manager-button.png", manager)
