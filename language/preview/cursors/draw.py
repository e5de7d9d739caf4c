#!/usr/bin/env python3
"""Draws the effect dialogs' cursors beside this script, in ink with white inside and around: an open hand that pans
the previews, and a frame round a cross that moves the locator's frame."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "scripts" / "lib"))
from cursor_file import CLEAR, write_beside  # noqa: E402

INK = bytes([0x50, 0x43, 0x3B, 0xFF])
WHITE = bytes([0xFF] * 4)


def near_segment(x, y, a, b, reach):
    (ax, ay), (bx, by) = a, b
    length = (bx - ax) ** 2 + (by - ay) ** 2
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length))
    return (x - ax - t * (bx - ax)) ** 2 + (y - ay - t * (by - ay)) ** 2 <= reach * reach


# The hand: four fingers of four pixels that share their edges, a palm below them and a thumb to the left.
FINGER_TOPS = (9, 6, 7, 10)
PALM = (8, 16, 20, 27)  # left, top, right, bottom


def in_finger(x, y):
    for i, top in enumerate(FINGER_TOPS):
        left = PALM[0] + 3 * i
        if left <= x <= left + 3 and top <= y <= PALM[1] + 1:
            corner = (y == top) and x in (left, left + 3)
            return not corner
    return False


def in_palm(x, y):
    left, top, right, bottom = PALM
    if not (left <= x <= right and top <= y <= bottom):
        return False
    # The bottom corners are cut round.
    return not ((y >= bottom - 2) and (x <= left + 2 - (bottom - y) or x >= right - 2 + (bottom - y)))


def in_thumb(x, y):
    return near_segment(x, y, (5, 16), (8.5, 22), 1.7)


def in_hand(x, y):
    return in_finger(x, y) or in_palm(x, y) or in_thumb(x, y)


def hand(x, y):
    if not in_hand(x, y):
        return CLEAR
    edge = any(not in_hand(x + i, y + j) for i, j in ((-1, 0), (1, 0), (0, -1), (0, 1)))
    # The lines between the fingers, down to the palm.
    between = y <= PALM[1] and x in (PALM[0] + 3, PALM[0] + 6, PALM[0] + 9)
    return INK if edge or between else WHITE


# The locator's cursor: a frame of 15 by 11 pixels with a cross through its centre that reaches past it.
CENTRE = 15


def locate_ink(x, y):
    dx, dy = abs(x - CENTRE), abs(y - CENTRE)
    frame = (dx == 7 and dy <= 5) or (dy == 5 and dx <= 7)
    cross = (x == CENTRE and dy <= 9) or (y == CENTRE and dx <= 11)
    return frame or cross


def locate(x, y):
    if locate_ink(x, y):
        return INK
    touches = any(locate_ink(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1))
    return WHITE if touches else CLEAR


write_beside(__file__, "pan.cur", hand, (14, 19))
write_beside(__file__, "locate.cur", locate, (CENTRE, CENTRE))
