#pragma once

#include "frame/Api.h"
#include "framework/DeviceContext.h"

class CMFCToolBarImages;

/// Draws the meter and the pop-up slider of a numeric field. Fields borrow their painter, and may share one.
/// The numbers count in the field's last shown digit; mind their order. The maximum may equal the minimum.
class VQnePainter
{
public:
    virtual ~VQnePainter() = default;
    /// The whole range, with a mark at the value. The mark may reach a little past the sides.
    virtual void PaintSlider(CDC* dc, const CRect& rect, int value, int maximum, int minimum) = 0;
    /// How far the value lies into the range. The row rect.bottom is painted too.
    virtual void PaintMeter(CDC* dc, const CRect& rect, int value, int maximum, int minimum) = 0;
    /// Whether the pop-up slider lies or stands.
    virtual bool IsHorizontal() = 0;
};

/// The drawing steps that the library's painters share.
class VELA_CONTROLS_API VQnePainterHorizontal : public VQnePainter
{
public:
    bool IsHorizontal() override { return true; }

protected:
    /// The minimum is at left + 1, and the maximum, as the whole of an empty range, at left + width.
    static int ValueToPixel(int value, int maximum, int minimum, int left, int width);
    /// A bar in a lighter shade of the colour, or the thumb image when there is one.
    void DrawMeterPositionMark(CDC* dc, const CRect& rect, int x, COLORREF colour) const;
    static bool IsDCWindowSkinned(const CDC* dc);

    /// Borrowed; its first picture is the position mark.
    CMFCToolBarImages* m_pThumbImage = nullptr;
};
