// GDI+, started on first use.
#pragma once

#include "framework/Api.h"
#include "framework/Geometry.h"

#include <objidl.h>

#include <gdiplus.h>

/// Starts GDI+ for the rest of the process. Call it before making any GDI+ object, but not while a library loads.
VELA_PLATFORM_API void AfxStartGdiPlus();

/// Anti-aliased drawing on a device context. Making one starts GDI+.
class CGraphics : public Gdiplus::Graphics
{
public:
    explicit CGraphics(HDC dc) : Graphics((AfxStartGdiPlus(), dc))
    {
        SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    }
};

inline Gdiplus::Color ToGdiPlus(COLORREF colour, BYTE alpha = 255)
{
    return {alpha, GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

inline Gdiplus::Rect ToGdiPlus(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
