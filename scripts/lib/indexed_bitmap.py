"""Writes pictures drawn as rows of characters into 8-bit bitmap files, or into PNG files with an alpha channel, for
the scripts that draw the library's pictures. Each character is a colour of the palette that the script gives, in the
order of its keys; in a PNG, a colour of None is clear."""
import pathlib
import struct
import zlib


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


def png(rows, colours):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b""
    for row in rows:
        raw += b"\0"
        for key in row:
            value = colours[key]
            raw += bytes(4) if value is None else value.to_bytes(3, "big") + b"\xff"
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def write_png_beside(script, pictures, colours):
    """Writes each picture, by name, as a PNG in the folder of the script."""
    for name, picture in pictures.items():
        pathlib.Path(script).with_name(name + ".png").write_bytes(png(picture, colours))
