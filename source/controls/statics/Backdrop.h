#pragma once

#include "framework/Wnd.h"

/// Has a control that does not cover its whole area painted anew, and first the part of its parent behind it.
inline void InvalidateWithBackdrop(CWnd& control)
{
    if (CWnd* parent = control.GetParent())
        parent->InvalidateRect(control.GetRectInParent());
    control.Invalidate();
}

/// The same, at once.
inline void RedrawWithBackdrop(CWnd& control)
{
    InvalidateWithBackdrop(control);
    if (CWnd* parent = control.GetParent())
        parent->UpdateWindow();
    control.UpdateWindow();
}
