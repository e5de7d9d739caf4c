/*
 * Paints a meter or a pop-up slider as a bar of one colour on another, growing from the left end
 * or from the column of zero. Both colours are resolved anew at each paint, so a changed skin or
 * system colour shows the next time. The sliders draw the frame and the mark last, since these
 * overlap the bar.
 */
#include "numedit/painters/QneBarPainters.h"

#include "numedit/painters/QneStrip.h"
#include "xui/Colours.h"

#include <algorithm>

// A COLORREF keeps its top byte 0, which leaves the top bit free to tell a number from a colour.
COLORREF VQneBarPainter::Resolve(const CDC* dc, DWORD colour)
{
    if (!(colour & kQneColourNumber))
        return colour;
    return SkinOrSystemColour(IsDCWindowSkinned(dc), static_cast<int>(colour & ~kQneColourNumber));
}

void VQneBarPainter::DrawFrameAndMark(CDC* dc, const CRect& rect, int x) const
{
    dc->Draw3dRect(rect, Resolve(dc, kQneColourNumber | COLOR_BTNSHADOW),
                   Resolve(dc, kQneColourNumber | COLOR_BTNHIGHLIGHT));
    DrawMeterPositionMark(dc, rect, x, ForeColor(dc));
}

void CQnePainterVolumeHorz::PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    const int x = ValueToPixel(value, maximum, minimum, rect.left, rect.Width());
    dc->FillSolidRect(CRect(x, rect.top, rect.right, rect.bottom), BackColor(dc));
    dc->FillSolidRect(CRect(rect.left, rect.top, x, rect.bottom), ForeColor(dc));
    DrawFrameAndMark(dc, rect, x);
}

void CQnePainterVolumeHorz::PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    // Counted from the window's edge, not the rectangle's: a field's meter starts one pixel in.
    const int last = maximum == minimum ? rect.Width() : ToColumn(ShareOf(rect.Width() + 1, value, maximum, minimum));
    FillMeterColumns(*dc, rect, last, rect.right, BackColor(dc));
    // Column last is in both fills, so the fore colour must come second. With a rectangle from 1
    // to 101 and 50 in 0 to 100, 101 x 0.5 = 50.5 gives last = 50, and the bar covers columns 1 to
    // 50.
    FillMeterColumns(*dc, rect, rect.left, last + 1, ForeColor(dc));
}

void CQnePainterBalanceHorz::PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    // The face is a meter that includes the maximum's column.
    const int x = ValueToPixel(value, maximum, minimum, rect.left, rect.Width());
    const CRect face(rect.left, rect.top, rect.right + 1, rect.bottom);
    FillMeterColumns(*dc, face, face.left, face.right, BackColor(dc));
    if (maximum != minimum)
    {
        const int zero = rect.left + 1 + ToColumn(ShareOf(rect.Width() - 1, 0, maximum, minimum));
        // For a range of 10 to 100 zero falls left of the face, and the fill is cut off at its
        // edge.
        FillMeterColumns(*dc, face, std::min(x, zero), std::max(x, zero) + 1, ForeColor(dc));
    }
    DrawFrameAndMark(dc, rect, x);
}

void CQnePainterBalanceHorz::PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum)
{
    PaintBarFromZero(*dc, rect, rect.left + 1, value, maximum, minimum, {ForeColor(dc), BackColor(dc)});
}
