"""Writes pictures drawn as rows of characters into 8-bit bitmap files, for the scripts that draw the library's
pictures. Each character is a colour of the palette that the script gives, in the order of its keys."""
import pathlib
import struct


def bitmap(rows, colours):
    keys = list(colours)
    palette = b"".join(struct.pack("<I", colours[key]) for key in keys)
    pixels = b""
    for row in reversed(rows):
        line = bytes(map(keys.index, row))
        pixels += line + bytes(-len(line) % 4)
    info = struct.pack("<IiiHHIIiiII", 40, len(rows[0]), len(rows), 1, 8, 0, len(pixels), 0, 0, len(keys), 0)
    start = 14 + len(info) + len(palette)
    return struct.pack("<2sIII", b"BM", start + len(pixels), 0, start) + info + palette + pixels


def write_beside(script, pictures, colours):
    """Writes each picture, by name, as a bitmap in the folder of the script."""
    for name, picture in pictures.items():
        pathlib.Path(script).with_name(name + ".bmp").write_bytes(bitmap(picture, colours))
