#include "resources/drop/DropPlacement.h"

#include "resources/drop/TeskDropDialog.h"

namespace
{
/// The dialog's own frame, by which it overlaps the button.
constexpr int kFrameOverlap = 3;

/// Shortens a length to the room, unless the room is no more than the minimum (0 for none).
int FitLength(int length, int room, int minimum)
{
    return length > room && (minimum == 0 || room > minimum) ? room : length;
}

/// Whether the preferred side wins: it has room for the length, or more room than the other side.
bool TakesPreferredSide(int preferredRoom, int otherRoom, int length)
{
    return preferredRoom >= length || preferredRoom > otherRoom;
}
} // namespace

SDropPlacement PlaceDropDialog(CSize size, const CRect& button, const CRect& workArea, CSize minimum,
                               UINT defaultLocation, bool menuStyleBorders)
{
    using Dialog = CTeskDropDialog;
    SDropPlacement placed;
    CRect& r = placed.rect;
    int w = minimum.cx != 0 && size.cx < minimum.cx ? minimum.cx : size.cx;
    int h = minimum.cy != 0 && size.cy < minimum.cy ? minimum.cy : size.cy;
    const int overlap = menuStyleBorders ? 0 : kFrameOverlap;

    const int roomAbove = button.top - workArea.top;
    const int roomBelow = workArea.bottom - button.bottom;
    const bool below = defaultLocation & Dialog::kPreferBelow ? TakesPreferredSide(roomBelow, roomAbove, h)
                                                              : !TakesPreferredSide(roomAbove, roomBelow, h);
    if (below)
    {
        r.top = button.bottom - overlap;
        placed.buttonLocation |= Dialog::kPlacedBelow;
        r.bottom = r.top + FitLength(h, workArea.bottom - r.top, minimum.cy);
    }
    else
    {
        r.bottom = button.top + overlap;
        placed.buttonLocation |= Dialog::kPlacedAbove;
        r.top = r.bottom - FitLength(h, roomAbove, minimum.cy);
    }

    const int roomRight = workArea.right - button.left;
    const int roomLeft = button.right - workArea.left;
    const bool leftAligned = defaultLocation & Dialog::kPreferLeftAlign ? TakesPreferredSide(roomRight, roomLeft, w)
                                                                        : !TakesPreferredSide(roomLeft, roomRight, w);
    if (leftAligned)
    {
        r.left = button.left;
        placed.buttonLocation |= Dialog::kLeftAligned;
        r.right = r.left + FitLength(w, roomRight, minimum.cx);
    }
    else
    {
        r.right = button.right;
        placed.buttonLocation |= Dialog::kRightAligned;
        r.left = r.right - FitLength(w, roomLeft, minimum.cx);
    }

    if (r.left < workArea.left)
        r.OffsetRect(workArea.left - r.left, 0);
    else if (r.right > workArea.right)
        r.OffsetRect(workArea.right - r.right, 0);
    if (r.top < workArea.top)
        r.OffsetRect(0, workArea.top - r.top);
    else if (r.bottom > workArea.bottom)
        r.OffsetRect(0, workArea.bottom - r.bottom);
    return placed;
}

LRESULT HitTestAgainstButton(LRESULT hit, UINT buttonLocation)
{
    using Dialog = CTeskDropDialog;
    const bool below = buttonLocation & Dialog::kPlacedBelow;
    const bool above = buttonLocation & Dialog::kPlacedAbove;
    const bool leftAligned = buttonLocation & Dialog::kLeftAligned;
    const bool rightAligned = buttonLocation & Dialog::kRightAligned;
    // A corner on the button's side gives way to the free edge beside it, or to none.
    const auto corner = [](bool onButtonSide, bool alignedSide, LRESULT sideEdge, LRESULT otherEdge, LRESULT hit) {
        if (onButtonSide)
            return alignedSide ? LRESULT{HTBORDER} : sideEdge;
        return alignedSide ? otherEdge : hit;
    };
    switch (hit)
    {
    case HTLEFT:
        return leftAligned ? HTBORDER : hit;
    case HTRIGHT:
        return rightAligned ? HTBORDER : hit;
    case HTTOP:
        return below ? HTBORDER : hit;
    case HTBOTTOM:
        return above ? HTBORDER : hit;
    case HTTOPLEFT:
        return corner(below, leftAligned, HTLEFT, HTTOP, hit);
    case HTTOPRIGHT:
        return corner(below, rightAligned, HTRIGHT, HTTOP, hit);
    case HTBOTTOMLEFT:
        return corner(above, leftAligned, HTLEFT, HTBOTTOM, hit);
    case HTBOTTOMRIGHT:
        return corner(above, rightAligned, HTRIGHT, HTBOTTOM, hit);
    default:
        return hit;
    }
}
