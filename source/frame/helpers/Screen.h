// The mouse and the monitors, in screen coordinates.
#pragma once

#include "framework/Wnd.h"

inline CPoint GetCursorOnScreen()
{
    CPoint point;
    ::GetCursorPos(&point);
    return point;
}

/// The work area of the monitor nearest to a screen point.
inline CRect GetWorkAreaAt(CPoint point)
{
    return GetWorkAreaNear(CRect(point, CSize(1, 1)));
}
