#!/usr/bin/env python3
"""Draws the faces of the brush painters' pop-up sliders, as 8-bit bitmaps beside this script.

A picture is a function from a point to its ink, 0 to 1. Colour 0 is full ink and colour 255 none, which
is the order in which the painters tint them.
"""
import math
import pathlib
import struct

WIDTH, HEIGHT = 101, 14  # the track of a slider of the usual width, so that nothing is stretched there
MIDDLE = HEIGHT / 2
SAMPLES = 8
DABS = 7
WASH = 0.14  # the ink on a tinted picture's background, against which the face-coloured thumb stands out


def dab(x):
    """The x of a point from the middle of its dab, and how far along the row that dab is, 0 to 1."""
    pitch = WIDTH / DABS
    index = int(x / pitch)
    return x - (index + 0.5) * pitch, index / (DABS - 1)


def in_ellipse(x, y, across, up):
    return (x / across) ** 2 + (y / up) ** 2 <= 1


def density(x, y):
    # The plastic number's sequence scatters evenly, without clumps or a visible grid.
    threshold = (int(x) * 0.7548776662 + int(y) * 0.5698402910) % 1
    return 1 <= y < HEIGHT - 1 and threshold < x / WIDTH


def hardness(x, y):
    x, hard = dab(x)
    radius = 7 - 1.5 * hard
    fade = min(max((radius - math.hypot(x, y - MIDDLE)) / (radius * (1 - hard) + 0.01), 0), 1)
    return fade * fade * (3 - 2 * fade)


def size(x, y):
    x, large = dab(x)
    return math.hypot(x, y - MIDDLE) <= 1 + 5 * large


def step(x, y):
    centres = (5, 8, 12, 17, 24, 33, 44, 58, 75, 95)
    return any(math.hypot(x - centre, y - MIDDLE) <= 3.5 for centre in centres)


def thickness(x, y):
    x, thick = dab(x)
    return in_ellipse(x, y - MIDDLE, 6, 1 + 5 * thick)


def rotation(x, y):
    x, turn = dab(x)
    cos, sin = math.cos(turn * math.pi), math.sin(turn * math.pi)
    return in_ellipse(x * cos - (y - MIDDLE) * sin, x * sin + (y - MIDDLE) * cos, 6, 1.8)


def opacity(x, y):
    chequer = 0.22 * ((int(x / 4) + int((y + 1) / 4)) % 2)
    return chequer + (1 - chequer) * x / WIDTH


def write(picture, wash, ink=(0x3B, 0x43, 0x50), paper=(0xFF, 0xFF, 0xFF)):
    offsets = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]

    def index(x, y):
        covered = sum(picture(x + dx, y + dy) for dx in offsets for dy in offsets) / SAMPLES**2
        return round(255 * (1 - wash) * (1 - covered))

    def colour(i):
        return bytes(round(a + (b - a) * i / 255) for a, b in zip(ink, paper))[::-1] + b"\0"

    table = b"".join(map(colour, range(256)))
    rows = b"".join(bytes(index(x, y) for x in range(WIDTH)) + bytes(-WIDTH % 4) for y in reversed(range(HEIGHT)))
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(rows), 0, 0, 256, 0)
    start = 14 + len(info) + len(table)
    header = struct.pack("<2sIII", b"BM", start + len(rows), 0, start)
    pathlib.Path(__file__).with_name(f"brush-{picture.__name__}.bmp").write_bytes(header + info + table + rows)


for each in (density, hardness, size, step, thickness, rotation):
    write(each, WASH)
write(opacity, wash=0)
