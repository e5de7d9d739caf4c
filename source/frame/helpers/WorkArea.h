#pragma once

#include "framework/Wnd.h"

/// The work area of the monitor nearest to a screen point.
inline CRect GetWorkAreaAt(CPoint point)
{
    return GetWorkAreaNear(CRect(point, CSize(1, 1)));
}
