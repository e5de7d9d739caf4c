// Where a histogram's bins lie in its window, for painting and for the mouse.
#pragma once

#include "framework/Geometry.h"
#include "gridviews/histogram/HistogramCounts.h"

#include <algorithm>
#include <utility>

namespace Histogram
{
// The mode flags
constexpr DWORD kNoLeftScale = 1;
constexpr DWORD kNoBottomScale = 2;
/// Changes nothing, but is cleared once the plot has had less than a pixel for each bin or each percent.
constexpr DWORD kFullSize = 4;

constexpr int kLeftScaleWidth = 4;
constexpr int kBottomScaleHeight = 5;
/// The left scale runs from 0 to 100 percent.
constexpr int kPercentSteps = 101;

/// The client columns from one to another, both included, given in either order.
struct SColumnRange
{
    SColumnRange(int a, int b) : left(std::min(a, b)), right(std::max(a, b)) {}

    bool Holds(int x) const { return x >= left && x <= right; }

    int left;
    int right;
};

struct SLayout
{
    static SLayout For(const CRect& client, DWORD modeFlags);

    bool IsFullSize() const { return plot.Width() >= kBinCount && plot.Height() >= kPercentSteps; }
    /// The first bin and the one after the last. Columns between two bins give the right-hand one; columns beyond the
    /// last give none.
    std::pair<int, int> BinsUnder(SColumnRange columns) const;

    CRect plot;
    /// Each bin's client column. In a narrow plot several share one.
    std::array<int, kBinCount> positions{};
};
} // namespace Histogram
