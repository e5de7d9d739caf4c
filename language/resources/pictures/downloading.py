#!/usr/bin/env python3
"""Draws downloading-0.bmp to downloading-9.bmp: a ring of ten dots on white, in which the accented dot goes round
one place a frame, with a fading tail behind it."""
import math
import struct

SIZE = 30
DOTS = 10
RING = 10.5
DOT = 2.6
WHITE = (255, 255, 255)
ACCENT = (0x2F, 0x6F, 0xD0)
TINT = (0xDC, 0xE9, 0xFB)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def colour(x, y, frame):
    for dot in range(DOTS):
        angle = 2 * math.pi * dot / DOTS - math.pi / 2
        cx = SIZE / 2 + RING * math.cos(angle)
        cy = SIZE / 2 + RING * math.sin(angle)
        distance = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if distance <= DOT + 0.5:
            behind = (frame - dot) % DOTS
            ink = mix(ACCENT, TINT, min(behind / 4, 1))
            # A soft edge of one pixel.
            return mix(ink, WHITE, max(distance - DOT + 0.5, 0))
    return WHITE


for frame in range(DOTS):
    rows = []
    for y in range(SIZE):
        row = b"".join(bytes(reversed(colour(x, y, frame))) for x in range(SIZE))
        rows.append(row + b"\0" * ((4 - len(row) % 4) % 4))
    data = b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(__file__.replace(".py", f"-{frame}.bmp"), "wb") as out:
        out.write(header + info + data)
