#pragma once

#include "framework/Wnd.h"

/// Whether `target` is `start` or is met on the way up from it: to a window's owner, or else to its parent.
bool IsWindowInOwnerChain(HWND target, HWND start);

/// The work area of the monitor nearest to a screen point.
inline CRect GetWorkAreaAt(CPoint point)
{
    return GetWorkAreaNear(CRect(point, CSize(1, 1)));
}
