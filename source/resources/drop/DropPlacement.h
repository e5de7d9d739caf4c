#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

/// Where a drop dialog of `size` opens against its button, both in screen coordinates, on a work area, and how it
/// touches the button (the bits of CTeskDropDialog::GetButtonLoc).
struct SDropPlacement
{
    CRect rect;
    UINT buttonLocation = 0;
};

/// Below or above as `defaultLocation` prefers and the room allows, overlapping the button by the frame unless the
/// borders are menu-style; with the left or the right edges aligned likewise. A dialog is shortened or narrowed to
/// the room unless that would take it under its minimum (0 for none), then kept on the work area.
SDropPlacement PlaceDropDialog(CSize size, const CRect& button, const CRect& workArea, CSize minimum,
                               UINT defaultLocation, bool menuStyleBorders);

/// The hit-test code of a drop dialog's frame, with the edges that touch the button made plain border.
LRESULT HitTestAgainstButton(LRESULT hit, UINT buttonLocation);
