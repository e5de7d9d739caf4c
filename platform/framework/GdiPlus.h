// GDI+, started on first use.
#pragma once

#include "framework/Api.h"
#include "framework/Geometry.h"

#include <objidl.h>

#include <gdiplus.h>

#include <memory>

/// Starts GDI+ for the rest of the process. Call it before making any GDI+ object, but not while a library loads.
VELA_PLATFORM_API void AfxStartGdiPlus();

/// A raster picture file as GDI+ reads it, but from a copy in memory, so that the file is closed again at once (GDI+
/// may hold a file that it opened itself for as long as it likes), and with its size read first. Null for a file
/// that is missing, larger than 64 MB or no picture, and for a picture that no bitmap can hold: a side beyond 32,767
/// pixels, or more than 2 GB of pixels, which GDI+ would try to decode all the same. Starts GDI+.
VELA_PLATFORM_API std::unique_ptr<Gdiplus::Bitmap> AfxLoadPictureFile(const wchar_t* path);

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
