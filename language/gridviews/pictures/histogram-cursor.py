#!/usr/bin/env python3
"""Draws histogram.cur: a cross with an open centre, in ink with a white edge so that it shows on any plot."""
import pathlib
import struct

SIZE, CENTRE = 32, 15
INK, EDGE, CLEAR = b"\x50\x43\x3b\xff", b"\xff\xff\xff\xff", bytes(4)

ink = {(CENTRE, CENTRE + sign * d) for sign in (-1, 1) for d in range(3, 11)}
ink |= {(CENTRE + sign * d, CENTRE) for sign in (-1, 1) for d in range(3, 7)}
edge = {(x + dx, y + dy) for x, y in ink for dx in (-1, 0, 1) for dy in (-1, 0, 1)}

rows = [[(x, y) for x in range(SIZE)] for y in reversed(range(SIZE))]
pixels = b"".join(INK if p in ink else EDGE if p in edge else CLEAR for row in rows for p in row)
mask = b"".join(struct.pack(">I", sum(1 << (SIZE - 1 - p[0]) for p in row if p not in edge)) for row in rows)
image = struct.pack("<IiiHH24x", 40, SIZE, 2 * SIZE, 1, 32) + pixels + mask
directory = struct.pack("<HHHBBBBHHII", 0, 2, 1, SIZE, SIZE, 0, 0, CENTRE, CENTRE, len(image), 22)
pathlib.Path(__file__).with_name("histogram.cur").write_bytes(directory + image)
