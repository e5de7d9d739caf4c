/*
 * Turns track offsets into values and back, cuts a field's client area into its parts, and places
 * the pop-up slider. ValueAt leads from a pixel to a value; LinearEquivalent leads from a value to
 * its place on an even track, which SQneSliderPlacement::Rect needs to find the mark. That
 * rectangle ignores the screen's edges, and FitRectToMonitorWorkArea can push it inside
 * afterwards. Nothing here keeps state between calls.
 */
#include "numedit/field/QneGeometry.h"

#include "frame/helpers/Numbers.h"
#include "frame/helpers/Screen.h"

namespace
{
constexpr int kFrameWidth = 2;
constexpr int kButtonWidth = 12;

constexpr int kSliderThickness = 20;
constexpr int kSliderGap = 2;
/// Both insets, and the column of the maximum.
constexpr int kSliderMargins = 2 * kQneSliderInset + 1;

/// The logarithms of a range that is shifted clear of 0.
struct SLogRange
{
    explicit SLogRange(const SQneScale& scale)
        : shift(scale.minimum == 0 ? 1 : 0), start(std::log(scale.minimum + shift)),
          span(std::log(scale.maximum + shift) - start)
    {
    }

    // Must stay the first member, since the initialisers of the other two read it.
    double shift;
    double start;
    double span;
};

bool HasLogarithm(const SQneScale& scale)
{
    // A negative minimum has no logarithm, and an empty or reversed range has no span to divide
    // by; both are treated as linear.
    return scale.type == kQneLogarithmic && scale.minimum >= 0 && scale.maximum > scale.minimum;
}

int SliderLength(int sliderWidth, int limit)
{
    // With a limit of 1080, a width of 200 gives 207 with the margins, while 1074 no longer fits
    // and gives 720.
    return sliderWidth > limit - kSliderMargins ? limit * 2 / 3 : sliderWidth + kSliderMargins;
}

/// No screen is this large, and sums of such offsets cannot overflow.
int AsScreenOffset(double offset)
{
    return TruncateToInt(LimitTo(offset, SHRT_MIN, SHRT_MAX));
}
} // namespace

double SQneScale::ValueAt(int offset, int length) const
{
    if (!HasLogarithm(*this))
        return minimum + DivideOrZero(offset * (maximum - minimum), length);
    const SLogRange range(*this);
    // For 0 to 99 the shift is 1, so the middle of the track is the root of 1 * 100, less 1: 9.
    // The limit also catches rounding, as exp(log(x)) may miss x by a hair.
    return LimitTo(std::exp(range.start + DivideOrZero(offset * range.span, length)) - range.shift, minimum, maximum);
}

double SQneScale::LinearEquivalent(double value) const
{
    if (!HasLogarithm(*this))
        return value;
    const SLogRange range(*this);
    // The reverse of the example in ValueAt: 9 in 0 to 99 lies halfway, and gives 49.5. The
    // shifted value must be positive to have a logarithm.
    return minimum + (maximum - minimum) * DivideOrZero(std::log(value + range.shift) - range.start, range.span);
}

SQneLayout::SQneLayout(const CRect& client, const SParts& parts)
    : meter(client.left + 1, client.bottom - parts.meterHeight, client.right - 1, client.bottom - kFrameWidth),
      meterStrip(client.left, meter.top, client.right, client.bottom)
{
    CRect room = client;
    if (parts.meter)
    {
        // Parts are cut from the right, and the edit box gets the rest. A client area of 100 by 30
        // with a meter height of 8 leaves columns 2 to 99 and rows 2 to 22; the button takes 87 to
        // 98, the spinner 75 to 87, and the edit box 2 to 75.
        room.DeflateRect(kFrameWidth, kFrameWidth, 1, parts.meterHeight);
        button.SetRect(room.right - kButtonWidth, room.top, room.right - 1, room.bottom);
        room.right = button.left;
    }
    else
        room.DeflateRect(kFrameWidth, kFrameWidth, kFrameWidth, 1);
    if (parts.spinner)
    {
        spinner.SetRect(room.right - kButtonWidth, room.top, room.right, room.bottom);
        room.right = spinner.left;
    }
    edit = room;
    if (parts.themed)
    {
        // Done after the edit box has its rectangle, so the larger themed parts overlap its edge
        // instead of shrinking it.
        spinner.InflateRect(1, 1, 0, 0);
        button.InflateRect(1, 1, 1, 0);
    }
}

CRect SQneSliderPlacement::Rect() const
{
    const double shown = scale.LinearEquivalent(value);
    const double span = scale.maximum - scale.minimum;
    const int length = SliderLength(sliderWidth, horizontal ? workArea.cy : workArea.cx);
    const int track = length - kSliderMargins;
    if (horizontal)
    {
        const double mark = span == 0 ? track : (shown - scale.minimum) * track / span;
        // Range 0 to 100, value 50 and width 200 put the mark at 100. A press at 5 then opens the
        // slider 99 to the left of the button, so the pointer is 104 pixels in: inset 3, 1 more,
        // and 100.
        const int left = button.left - AsScreenOffset(mark - press.x + kQneSliderInset + 1);
        return CRect(CPoint(left, button.bottom + meterHeight + kSliderGap), CSize(length, kSliderThickness));
    }
    const double mark = DivideOrZero((scale.maximum - shown - 1) * track, span);
    const int top = button.top - AsScreenOffset(mark - press.y + kQneSliderInset);
    return CRect(CPoint(button.right + kSliderGap, top), CSize(kSliderThickness, length));
}

CPoint FitRectToMonitorWorkArea(CRect& rect, CPoint point)
{
    const CRect work = GetWorkAreaAt(point);
    // A rectangle from 1800 to 2007 on a work area that ends at 1920 may start at 1713 at the
    // latest, so it shifts by -87.
    const CPoint shift(LimitTo(rect.left, work.left, work.right - rect.Width()) - rect.left,
                       LimitTo(rect.top, work.top, work.bottom - rect.Height()) - rect.top);
    rect.OffsetRect(shift);
    return shift;
}
