/*
 * Fills two triangles with GDI+, one pointing down and one pointing right; each method works out
 * three corners from the box and hands them to one shared filler, and an empty box draws nothing.
 */
#include "xui/DrawUtil.h"

#include <array>

namespace
{
/// How deep an arrow is, as a share of its base.
constexpr Gdiplus::REAL kDepthShare = 0.5F;

void FillTriangle(Gdiplus::Graphics& graphics, const std::array<Gdiplus::PointF, 3>& corners, COLORREF colour)
{
    const Gdiplus::SolidBrush brush(ToGdiPlus(colour));
    graphics.FillPolygon(&brush, corners.data(), static_cast<INT>(corners.size()));
}
} // namespace

void CGDIPlusDrawUtil::DrawArrowDown(Gdiplus::Graphics& graphics, const CRect& box, COLORREF colour)
{
    if (box.IsRectEmpty())
        return;
    const auto left = static_cast<Gdiplus::REAL>(box.left);
    const auto right = static_cast<Gdiplus::REAL>(box.right);
    const Gdiplus::REAL depth = (right - left) * kDepthShare;
    // Half the depth is taken off the middle, so the triangle itself is centred. A box from 0 to
    // 10 across and 0 to 20 down gives depth 5, top 7.5 and the tip at (5, 12.5).
    const Gdiplus::REAL top = static_cast<Gdiplus::REAL>(box.top + box.bottom) / 2 - depth / 2;
    FillTriangle(graphics, {{{left, top}, {right, top}, {(left + right) / 2, top + depth}}}, colour);
}

void CGDIPlusDrawUtil::DrawArrowRight(Gdiplus::Graphics& graphics, const CRect& box, COLORREF colour)
{
    if (box.IsRectEmpty())
        return;
    const auto top = static_cast<Gdiplus::REAL>(box.top);
    const auto bottom = static_cast<Gdiplus::REAL>(box.bottom);
    const Gdiplus::REAL depth = (bottom - top) * kDepthShare;
    const Gdiplus::REAL left = static_cast<Gdiplus::REAL>(box.left + box.right) / 2 - depth / 2;
    FillTriangle(graphics, {{{left, top}, {left, bottom}, {left + depth, (top + bottom) / 2}}}, colour);
}
