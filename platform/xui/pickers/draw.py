#!/usr/bin/env python3
"""Draws the pictures that the skin lends to the resource pickers: file-locations.png, 16 by 16 with a clear
background, a folder with a pin in front of it; and resource-manager.ico, the manager's folder with a tag on it, at 16
and 32 pixels."""
import struct
import zlib

INK = (0x3B, 0x43, 0x50, 255)
ACCENT = (0x2F, 0x6F, 0xD0, 255)
TINT = (0xDC, 0xE9, 0xFB, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def folder(x, y, scale):
    """A folder whose tab, lip and body lie on the grid of `scale` pixels, with one-pixel lines."""
    last = 16 * scale - 2
    tab_right = 6 * scale
    top = 3 * scale + 1
    bottom = 14 * scale - 1
    # The tab: a line at 16 pixels, a small box at 32.
    tab_top = top - 1 - 2 * (scale - 1)
    if 1 <= x <= tab_right and tab_top <= y < top:
        return INK if y == tab_top or x in (1, tab_right) else TINT
    if 1 <= x <= last and top <= y <= bottom:
        edge = x in (1, last) or y in (top, bottom) or (y == top + 1 and x > tab_right)
        return INK if edge else TINT
    return None


def file_locations(x, y):
    # The pin stands in front of the folder: a round head with a white eye, and a point below it.
    pin = {
        7: range(10, 14),
        8: range(9, 15),
        9: range(9, 15),
        10: range(9, 15),
        11: range(9, 15),
        12: range(10, 14),
        13: range(11, 13),
        14: range(11, 13),
    }
    if x in pin.get(y, ()):
        return WHITE if y in (9, 10) and x in (11, 12) else ACCENT
    return folder(x, y, 1) or CLEAR


def manager(size):
    scale = size // 16

    def colour(x, y):
        # The tag, in front of the folder, with a white eye.
        if 9 * scale <= x <= 14 * scale + scale - 2 and 9 * scale <= y <= 13 * scale + scale - 2:
            eye = 10 * scale <= x <= 10 * scale + scale - 1 and 10 * scale <= y <= 10 * scale + scale - 1
            return WHITE if eye else ACCENT
        return folder(x, y, scale) or CLEAR

    return colour


def png(size, colour):
    raw = b"".join(b"\0" + b"".join(bytes(colour(x, y)) for x in range(size)) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def icon_image(size, colour):
    """One image of an icon file: a 32-bit bottom-up DIB of twice the height, then an empty AND mask."""
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(
        b"".join(bytes((b, g, r, a)) for r, g, b, a in (colour(x, y) for x in range(size)))
        for y in reversed(range(size))
    )
    mask_row = ((size + 31) // 32) * 4
    return header + pixels + bytes(mask_row * size)


def ico(sizes, colour_of):
    images = [icon_image(size, colour_of(size)) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def write(name, data):
    with open(__file__.replace("draw.py", name), "wb") as out:
        out.write(data)


write("file-locations.png", png(16, file_locations))
write("resource-manager.ico", ico([16, 32], manager))
