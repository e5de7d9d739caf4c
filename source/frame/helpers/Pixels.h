// Colours in bitmaps.
#pragma once

#include <windows.h>

#include <functional>

/// Gives a control's colour for a system colour index, such as COLOR_3DFACE.
using ColourLookup = std::function<COLORREF(int index)>;

/// Writes a colour in the byte order of a 24-bit DIB and returns the pixel.
inline BYTE* StoreColorRefAsBGR(BYTE* pixel, COLORREF colour)
{
    pixel[0] = GetBValue(colour);
    pixel[1] = GetGValue(colour);
    pixel[2] = GetRValue(colour);
    return pixel;
}

/// Loads a palette bitmap with its white, black and three greys replaced by the system's window and button colours.
/// A control with colours of its own gives those. The caller owns the bitmap; null when there is no such resource.
HBITMAP LoadSysColorMappedBitmap(HINSTANCE module, UINT id, const ColourLookup& colours = ::GetSysColor);
