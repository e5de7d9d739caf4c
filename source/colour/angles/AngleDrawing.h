// What the dial and the rotation control draw alike: a raised rim, a hub and a needle, with the system's colours.
#pragma once

#include "framework/DeviceContext.h"

/// A pen that stays inside the frame of a figure.
class CFramePen : public CPen
{
public:
    CFramePen(int width, COLORREF colour) : CPen(PS_INSIDEFRAME, width, colour) {}
};

/// A rim raised towards the upper left: light on that half of the ellipse, dark on the lower-right half. The pens
/// are selected only for the moment.
void DrawRaisedRim(CDC& dc, const CRect& ellipse, HPEN light, HPEN dark);
/// A small disc on the centre, drawn with the pen and brush that are selected.
void DrawHub(CDC& dc, CPoint centre);
/// A bitmap of the screen's planes and depth.
CBitmap MakeBackBuffer(CSize size);
