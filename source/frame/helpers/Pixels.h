// Colours and depths of bitmaps.
#pragma once

#include <windows.h>

#include <functional>

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The greys in which a picture is drawn where it is to take a button's colours.
constexpr COLORREF kHighlightGrey = RGB(223, 223, 223);
constexpr COLORREF kFaceGrey = RGB(192, 192, 192);
constexpr COLORREF kShadowGrey = RGB(128, 128, 128);

/// The greatest depth, of a picture or a screen, that has a palette.
constexpr int kMostPaletteBits = 8;
constexpr int kTrueColourBits = 24;

/// The type of a resource that holds a whole bitmap file.
constexpr const wchar_t* kDibResourceType = L"DIB";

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
