#!/usr/bin/env python3
"""Draws the swatch grid's scroll arrows, as bitmaps beside this script."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "scripts" / "lib"))
from indexed_bitmap import write_beside  # noqa: E402

COLOURS = {
    ".": 0xC0C0C0,  # becomes the button's face colour
    "#": 0x3B4350,
}

UP = [
    "....#....",
    "...###...",
    "..#####..",
    ".#######.",
    "#########",
]

PICTURES = {"swatch-grid-up": UP, "swatch-grid-down": list(reversed(UP))}


write_beside(__file__, PICTURES, COLOURS)
