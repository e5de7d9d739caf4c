#!/usr/bin/env python3
"""Draws premium-badge.bmp: a green disc with a light plus, on white, which the grid leaves see-through."""
import struct

SIZE = 14


def colour(x, y):
    dx, dy = x - 6.5, y - 6.5
    if dx * dx + dy * dy > 6.6 * 6.6:
        return (255, 255, 255)
    if (abs(dx) < 1.1 and abs(dy) < 4.2) or (abs(dy) < 1.1 and abs(dx) < 4.2):
        return (250, 250, 250)
    if dx * dx + dy * dy > 5.6 * 5.6:
        return (30, 110, 40)
    return (52, 160, 70)


rows = []
for y in range(SIZE):
    row = b"".join(bytes(reversed(colour(x, y))) for x in range(SIZE))
    rows.append(row + b"\0" * ((4 - len(row) % 4) % 4))
data = b"".join(reversed(rows))
header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
with open(__file__.replace(".py", ".bmp"), "wb") as out:
    out.write(header + info + data)
