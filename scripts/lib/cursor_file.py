"""Writes cursors of 32 by 32 pixels with an alpha channel into .cur files, for the scripts that draw the library's
cursors. A picture is a function from (x, y), y downward, to a pixel of four bytes: blue, green, red and alpha."""
import pathlib
import struct

SIDE = 32
CLEAR = bytes(4)


def cursor(pixel_at, hotspot):
    rows = [[pixel_at(x, y) for x in range(SIDE)] for y in reversed(range(SIDE))]
    colours = b"".join(b"".join(row) for row in rows)
    mask = b"".join(struct.pack(">I", sum((p == CLEAR) << (SIDE - 1 - x) for x, p in enumerate(row))) for row in rows)
    image = struct.pack("<IiiHHIIiiII", 40, SIDE, 2 * SIDE, 1, 32, 0, 0, 0, 0, 0, 0) + colours + mask
    directory = struct.pack("<HHHBBBBHHII", 0, 2, 1, SIDE, SIDE, 0, 0, hotspot[0], hotspot[1], len(image), 22)
    return directory + image


def write_beside(script, name, pixel_at, hotspot):
    """Writes the cursor as `name` in the folder of the script."""
    pathlib.Path(script).with_name(name).write_bytes(cursor(pixel_at, hotspot))
