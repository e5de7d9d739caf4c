#include "numedit/sliders/SliderCanvas.h"

#include "frame/helpers/Pixels.h"

#include <algorithm>

namespace
{
constexpr int kChannelRounding = 4;
constexpr int kThumbThickness = 8;
constexpr int kThumbLength = 16;
constexpr BYTE kLowerHighlightAlpha = 150;

// GDI+ counts degrees clockwise from the right.
constexpr float kRight = 0, kBottom = 90, kLeft = 180, kTop = 270, kHalfTurn = 180;

/// A bar whose two ends are the halves of an ellipse that is `rounding` long.
void AddCapsule(Gdiplus::GraphicsPath& path, const CRect& r, bool upright, int rounding, int taper = 0)
{
    if (upright)
    {
        path.AddArc(r.left, r.top, r.Width(), rounding, kLeft, kHalfTurn);
        path.AddArc(r.left, r.bottom - rounding, r.Width(), rounding, kRight, kHalfTurn);
    }
    else
    {
        path.AddArc(r.right - rounding, r.top, rounding, r.Height(), kBottom, -kHalfTurn);
        path.AddArc(r.left, r.top + taper, rounding, r.Height() - taper, kTop, -kHalfTurn);
    }
    path.CloseFigure();
}

CRect FitThumb(CRect thumb, const CRect& client, bool verticalSlider)
{
    thumb.DeflateRect(0, 0, 1, 1);
    const CSize nominal = verticalSlider ? CSize(kThumbLength, kThumbThickness) : CSize(kThumbThickness, kThumbLength);
    const CSize excess = thumb.Size() - nominal;
    thumb.DeflateRect(std::max<int>(excess.cx, 0) / 2, std::max<int>(excess.cy, 0) / 2);
    return KeepOutlineInside(thumb, client);
}
} // namespace

CRect KeepOutlineInside(CRect rect, const CRect& client)
{
    rect.right = std::min(rect.right, client.right - 1);
    rect.bottom = std::min(rect.bottom, client.bottom - 1);
    return rect;
}

bool IsThumbActive(const NMCUSTOMDRAW& item)
{
    // Wine's track bar gives a thumb at rest the state CDIS_DEFAULT, where Windows gives none.
    return (item.uItemState & ~CDIS_DEFAULT) != 0;
}

CSliderCanvas::CSliderCanvas(HDC dc, bool vertical, BYTE alpha) : m_graphics(dc), m_vertical(vertical), m_alpha(alpha)
{
}

void CSliderCanvas::DrawChannel(CRect rect, COLORREF shadow, COLORREF light, COLORREF outline, int taper)
{
    Gdiplus::GraphicsPath shape;
    AddCapsule(shape, rect, /*upright=*/m_vertical, kChannelRounding, taper);
    rect.InflateRect(1, 1);
    const auto across = m_vertical ? Gdiplus::LinearGradientModeHorizontal : Gdiplus::LinearGradientModeVertical;
    const Gdiplus::LinearGradientBrush shading(ToGdiPlus(rect), ToGdiPlus(shadow, m_alpha), ToGdiPlus(light), across);
    m_graphics.FillPath(&shading, &shape);
    Outline(shape, outline);
}

void CSliderCanvas::DrawThumb(const CRect& thumb, const CRect& client, std::optional<COLORREF> fill, COLORREF outline)
{
    const CRect r = FitThumb(thumb, client, m_vertical);
    Gdiplus::GraphicsPath shape;
    AddCapsule(shape, r, /*upright=*/!m_vertical, kThumbThickness);
    if (fill)
    {
        const Gdiplus::SolidBrush brush(ToGdiPlus(*fill, m_alpha));
        m_graphics.FillPath(&brush, &shape);
    }
    AddHighlight(shape, CPoint(r.left + r.Width() / 3, r.top), m_alpha);
    AddHighlight(shape, CPoint(r.right - r.Width() / 3, r.bottom), std::min(m_alpha, kLowerHighlightAlpha));
    Outline(shape, outline);
}

void CSliderCanvas::AddHighlight(const Gdiplus::GraphicsPath& shape, CPoint centre, BYTE strength)
{
    Gdiplus::PathGradientBrush glow(&shape);
    const Gdiplus::Color transparentBlack(0, 0, 0, 0);
    int count = 1;
    glow.SetSurroundColors(&transparentBlack, &count);
    glow.SetCenterColor(ToGdiPlus(kWhite, strength));
    glow.SetCenterPoint(Gdiplus::Point(centre.x, centre.y));
    m_graphics.FillPath(&glow, &shape);
}

void CSliderCanvas::Outline(const Gdiplus::GraphicsPath& shape, COLORREF colour)
{
    const Gdiplus::Pen pen(ToGdiPlus(colour, m_alpha));
    m_graphics.DrawPath(&pen, &shape);
}
