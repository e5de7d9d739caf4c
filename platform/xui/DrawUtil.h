// Signs that the skin draws smoothly with GDI+.
#pragma once

#include "framework/GdiPlus.h"

/// Solid arrows that fill a box: the sign of an expander. The graphics' smoothing mode is the caller's.
class VELA_PLATFORM_API CGDIPlusDrawUtil
{
public:
    /// Points down, centred in the box and as wide as it, half as deep: the sign of what is open.
    static void DrawArrowDown(Gdiplus::Graphics& graphics, const CRect& box, COLORREF colour);
    /// Points right, centred in the box and as high as it, half as deep: the sign of what is shut.
    static void DrawArrowRight(Gdiplus::Graphics& graphics, const CRect& box, COLORREF colour);
};
