// The mouse and the monitors, in screen coordinates.
#pragma once

#include "framework/Module.h"
#include "framework/Wnd.h"

inline CPoint GetCursorOnScreen()
{
    CPoint point;
    ::GetCursorPos(&point);
    return point;
}

/// Whether the primary mouse button, the right one when the buttons are swapped, is down at this moment.
inline bool IsPrimaryButtonDown()
{
    return ::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0;
}

/// Shows the cursor of that id, found through the resource chain; false when no module has it.
inline bool ShowResourceCursor(UINT id)
{
    const HCURSOR cursor =
        ::LoadCursorW(AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_GROUP_CURSOR), MAKEINTRESOURCEW(id));
    if (cursor)
        ::SetCursor(cursor);
    return cursor != nullptr;
}

/// The work area of the monitor nearest to a screen point.
inline CRect GetWorkAreaAt(CPoint point)
{
    return GetWorkAreaNear(CRect(point, CSize(1, 1)));
}
