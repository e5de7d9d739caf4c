/*
 * Turns values into columns and fills them, clipped to the meter, for the painters' source files.
 */
#include "numedit/painters/QneStrip.h"

#include "frame/helpers/Numbers.h"

#include <algorithm>

double ShareOf(int length, int value, int maximum, int minimum)
{
    // As a double it keeps the differences from overflowing, even for a range from INT_MIN to
    // INT_MAX.
    const double start = minimum;
    return DivideOrZero((value - start) * length, maximum - start);
}

int ToColumn(double x)
{
    // Far enough below INT_MAX that a caller can still add an origin or a margin.
    constexpr int kFarOff = 1 << 24;
    return TruncateToInt(LimitTo(x, -kFarOff, kFarOff));
}

void FillMeterColumns(CDC& dc, const CRect& rect, int from, int to, COLORREF colour)
{
    const CRect columns(std::max<int>(from, rect.left), rect.top, std::min<int>(to, rect.right), rect.bottom + 1);
    if (!columns.IsRectEmpty())
        dc.FillSolidRect(columns, colour);
}

void PaintBarFromZero(CDC& dc, const CRect& rect, int origin, int value, int maximum, int minimum, SBarColours colours)
{
    FillMeterColumns(dc, rect, rect.left, rect.right, colours.back);
    if (maximum == minimum)
        return;
    const int zero = origin + ToColumn(ShareOf(rect.Width() - 1, 0, maximum, minimum));
    const int end = origin + ToColumn(ShareOf(rect.Width() - 1, value, maximum, minimum));
    // The smaller column comes first because a negative value ends left of zero; the + 1 includes
    // the last column.
    FillMeterColumns(dc, rect, std::min(zero, end), std::max(zero, end) + 1, colours.fore);
}
