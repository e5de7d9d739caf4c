#!/usr/bin/env python3
"""Draws the pictures of the sample editor's palette lines, as bitmaps beside this script."""
import pathlib
import struct

# The controls map these greys and white to their own colours, so they stand for the face, the window and so on.
COLOURS = {
    ".": 0xC0C0C0,  # the face, or clear where a picture is loaded with a transparent colour
    "w": 0xFFFFFF,  # the window background
    "s": 0x808080,  # the face's shadow
    "#": 0x3B4350,
    "a": 0x2F6FD0,
    "t": 0xDCE9FB,
    "b": 0xB4BAC4,
    "k": 0x000000,
}

PICTURES = {
    # The slider's thumb: a tab that points down at the track. Its mask is black where the thumb is opaque.
    "slider-thumb": [
        "#######",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#ttttt#",
        "#aaaaa#",
        ".#aaa#.",
        "..#a#..",
        "...#...",
    ],
    # The drop list's arrow area is as wide as this, whatever it shows.
    "drop-list": [
        ".........",
        ".#######.",
        "..#####..",
        "...###...",
        "....#....",
        ".........",
    ],
    # A check box for the buttons: off is an empty box, on holds a check mark.
    "button-off": [
        "sssssssssssss",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "swwwwwwwwwwws",
        "sssssssssssss",
    ],
    "button-on": [
        "aaaaaaaaaaaaa",
        "aaaaaaaaaaaaa",
        "aaaaaaaaaawaa",
        "aaaaaaaaawwaa",
        "aaaaaaaawwaaa",
        "aawaaaawwaaaa",
        "aawwaawwaaaaa",
        "aaawwwwaaaaaa",
        "aaaawwaaaaaaa",
        "aaaaaaaaaaaaa",
        "aaaaaaaaaaaaa",
        "aaaaaaaaaaaaa",
        "aaaaaaaaaaaaa",
    ],
    # The layers palette's eye: open while the layer shows, shut while it is hidden.
    "eye-open": [
        ".............",
        ".............",
        ".............",
        "....#####....",
        "..##wwwww##..",
        ".#wwwaaawww#.",
        "#wwwaa#aawww#",
        ".#wwwaaawww#.",
        "..##wwwww##..",
        "....#####....",
        ".............",
        ".............",
        ".............",
    ],
    "eye-shut": [
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        "#...........#",
        ".#.........#.",
        "..##.....##..",
        "...#######...",
        "..#...#...#..",
        ".#....#....#.",
        ".............",
        ".............",
    ],
    # A layer in no group: an open link. A layer in a group: two links joined.
    "layer-no-group": [
        "...............",
        "...............",
        "...............",
        "..bbbb...bbbb..",
        ".b....b.b....b.",
        ".b....b.b....b.",
        ".b....b.b....b.",
        "..bbbb...bbbb..",
        "...............",
        "...............",
        "...............",
    ],
    "layer-group": [
        "...............",
        "...............",
        "...............",
        "..aaaa...aaaa..",
        ".a....a.a....a.",
        ".a...aaaaa...a.",
        ".a....a.a....a.",
        "..aaaa...aaaa..",
        "...............",
        "...............",
        "...............",
    ],
}


def blank(width, height, key="."):
    return [[key] * width for _ in range(height)]


def box(width, height, edge, inside):
    """A square's outline, filled."""
    picture = blank(width, height, edge)
    for y in range(1, height - 1):
        for x in range(1, width - 1):
            picture[y][x] = inside
    return picture


def line(picture, points, key, thickness=1):
    """Straight runs between the points, a pixel thick or more downwards."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            x, y = x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps
            for t in range(thickness):
                picture[y + t][x] = key
    return picture


def links(width, height, link, top, joined):
    """Two links side by side, a gap between them, and a bar through both when joined."""
    picture = blank(width, height)
    w, h = link
    for left in (1, width - 1 - w):
        for x in range(left + 1, left + w - 1):
            picture[top][x] = picture[top + h - 1][x] = "a" if joined else "b"
        for y in range(top + 1, top + h - 1):
            picture[y][left] = picture[y][left + w - 1] = "a" if joined else "b"
    if joined:
        middle = top + h // 2
        line(picture, [(w - 2, middle), (width - w + 1, middle)], "a")
    return picture


def rows(picture):
    return ["".join(row) for row in picture]


# The same pictures for a screen of 144 dpi, half as large again.
PICTURES.update({
    "slider-thumb-144": ["#" * 10] + ["#" + "t" * 8 + "#"] * 11 + ["#" + "a" * 8 + "#"] * 2 +
                        [".#aaaaaa#.", "..#aaaa#..", "...#aa#...", "....##...."],
    "drop-list-144": rows(line(blank(13, 9), [(2, 2), (6, 6), (10, 2)], "#")),
    "button-off-144": rows(box(19, 19, "s", "w")),
    "button-on-144": rows(line(blank(19, 19, "a"), [(4, 9), (7, 12), (14, 5)], "w", thickness=2)),
    "eye-open-144": [
        "...................",
        "...................",
        "...................",
        "...................",
        "...................",
        "......#######......",
        "...###wwwwwww###...",
        "..#wwwwwaaawwwww#..",
        ".#wwwwaa###aawwww#.",
        "#wwwwwaa###aawwwww#",
        ".#wwwwaa###aawwww#.",
        "..#wwwwwaaawwwww#..",
        "...###wwwwwww###...",
        "......#######......",
        "...................",
        "...................",
        "...................",
        "...................",
        "...................",
    ],
    "eye-shut-144": [
        "...................",
        "...................",
        "...................",
        "...................",
        "...................",
        "...................",
        "...................",
        "#.................#",
        ".#...............#.",
        "..##...........##..",
        "....###.....###....",
        "....#..#####..#....",
        "...#.....#.....#...",
        "..#......#......#..",
        "...................",
        "...................",
        "...................",
        "...................",
        "...................",
    ],
    "layer-no-group-144": rows(links(22, 16, (9, 7), 4, joined=False)),
    "layer-group-144": rows(links(22, 16, (9, 7), 4, joined=True)),
})


def mask(rows):
    return ["".join("w" if c == "." else "k" for c in row) for row in rows]


def bitmap(rows):
    """An 8-bit bitmap: colour maps replace entries of its table, which a 24-bit one lacks."""
    keys = list(COLOURS)
    palette = b"".join(struct.pack("<I", COLOURS[key]) for key in keys)
    pixels = b""
    for row in reversed(rows):
        line = bytes(map(keys.index, row))
        pixels += line + bytes(-len(line) % 4)
    info = struct.pack("<IiiHHIIiiII", 40, len(rows[0]), len(rows), 1, 8, 0, len(pixels), 0, 0, len(keys), 0)
    start = 14 + len(info) + len(palette)
    return struct.pack("<2sIII", b"BM", start + len(pixels), 0, start) + info + palette + pixels


PICTURES["slider-thumb-mask"] = mask(PICTURES["slider-thumb"])
PICTURES["slider-thumb-mask-144"] = mask(PICTURES["slider-thumb-144"])
for name, picture in PICTURES.items():
    assert len({len(row) for row in picture}) == 1, name
    pathlib.Path(__file__).with_name(name + ".bmp").write_bytes(bitmap(picture))
