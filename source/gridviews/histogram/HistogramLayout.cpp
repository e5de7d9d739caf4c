/*
 * Spreads the bins evenly over what the scales leave of the client area, and finds the bins under
 * some columns by scanning those positions.
 */
#include "gridviews/histogram/HistogramLayout.h"

#include "frame/helpers/Numbers.h"

namespace Histogram
{
SLayout SLayout::For(const CRect& client, DWORD modeFlags)
{
    SLayout layout{client};
    if (!(modeFlags & kNoLeftScale))
        layout.plot.left += kLeftScaleWidth;
    if (!(modeFlags & kNoBottomScale))
        layout.plot.bottom -= kBottomScaleHeight;

    const double step = static_cast<double>(layout.plot.Width()) / kBinCount;
    for (int bin = 0; bin < kBinCount; ++bin)
        layout.positions[bin] = RoundHalfAwayFromZero(layout.plot.left + bin * step);
    return layout;
}

std::pair<int, int> SLayout::BinsUnder(SColumnRange columns) const
{
    int first = 0;
    while (first < kBinCount && positions[first] < columns.left)
        ++first;
    // Takes at least one bin unless the columns lie past the last: with bins at 0, 2 and 4, column
    // 3 gives {2, 3}.
    int end = std::min(first + 1, kBinCount);
    while (end < kBinCount && positions[end] <= columns.right)
        ++end;
    return {first, end};
}
} // namespace Histogram
