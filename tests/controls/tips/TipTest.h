/*
 * Gives the tip tests a cursor at a known place, pictures of one colour, and text extents to
 * reckon expected sizes from.
 */
#pragma once

#include "controls/tips/CursorTip.h"
#include "controls/tips/QFormattedToolTip.h"
#include "tests/support/ControlTest.h"

#include <algorithm>

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class CTipTest : public CControlTest
{
protected:
    CTipTest() { user.MoveToScreen({400, 320}); }

    static CRowIterator Filled(int width, int height, CColorRef colour, EQPixelFormat format = EQPixelFormat::Rgb24)
    {
        CRowIterator picture;
        picture.Create(width, height, format, &colour);
        return picture;
    }

    static CSize ExtentIn(const CWnd& tip, const wchar_t* text)
    {
        const CClientDC dc(&tip);
        /* Measures with the tip's own font, as a new DC would otherwise use the system font. */
        const CSelection font = dc.SelectObject(tip.GetFont());
        return dc.GetTextExtent(text);
    }
};
