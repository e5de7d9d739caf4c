/*
 * Draws the raised rim and the hub of the round controls, and makes bitmaps for them to draw into.
 */
#include "colour/angles/AngleDrawing.h"

#include "framework/Scope.h"

#include <tuple>

namespace
{
constexpr int kHubRadius = 4;
} // namespace

void DrawRaisedRim(CDC& dc, const CRect& ellipse, HPEN light, HPEN dark)
{
    // GDI's arcs run counter-clockwise.
    const CPoint upperRight(ellipse.right, ellipse.top);
    const CPoint lowerLeft(ellipse.left, ellipse.bottom);
    // Counter-clockwise from the upper right, the first arc passes the top and the left; swapped
    // ends give the dark pen the bottom and the right.
    for (const auto& [pen, from, to] :
         {std::tuple(light, upperRight, lowerLeft), std::tuple(dark, lowerLeft, upperRight)})
    {
        const auto selected = dc.SelectObject(pen);
        ::Arc(dc, ellipse.left, ellipse.top, ellipse.right, ellipse.bottom, from.x, from.y, to.x, to.y);
    }
}

void DrawHub(CDC& dc, CPoint centre)
{
    ::Ellipse(dc, centre.x - kHubRadius, centre.y - kHubRadius, centre.x + kHubRadius, centre.y + kHubRadius);
}

CBitmap MakeBackBuffer(CSize size)
{
    // A memory context made from null matches the screen, and is needed only to ask for its
    // format.
    const TUniqueHandle<HDC, ::DeleteDC> screen(::CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    bitmap.CreateBitmap(size.cx, size.cy, ::GetDeviceCaps(screen.get(), PLANES),
                        ::GetDeviceCaps(screen.get(), BITSPIXEL), nullptr);
    return bitmap;
}
