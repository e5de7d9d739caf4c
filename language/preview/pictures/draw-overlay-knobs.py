#!/usr/bin/env python3
"""Draws the knob pictures of the on-canvas controls, as bitmaps beside this script. They are drawn inverting what
lies beneath, so black leaves the picture under a knob as it is and drawing a knob twice removes it."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "scripts" / "lib"))
from indexed_bitmap import write_beside  # noqa: E402

SIDE = 12
COLOURS = {
    " ": 0x000000,  # the picture underneath shows through
    "#": 0x2F6FD0,  # accent
    "+": 0xFFFFFF,
    "t": 0xDCE9FB,  # the accent's tint
}


def knob(fill):
    """A ring of the accent round a white cross, its inside filled with `fill`."""
    rows = []
    centre = (SIDE - 1) / 2
    for y in range(SIDE):
        row = ""
        for x in range(SIDE):
            distance = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5
            if 4.5 <= distance < 5.6:
                row += "#"
            elif x in (5, 6) and 2 <= y <= 9 or y in (5, 6) and 2 <= x <= 9:
                row += "+"
            elif distance < 4.5:
                row += fill
            else:
                row += " "
        rows.append(row)
    return rows


PICTURES = {"overlay-knob": knob(" "), "overlay-knob-spare": knob("t")}


write_beside(__file__, PICTURES, COLOURS)
