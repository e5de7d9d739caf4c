// Drawing a histogram.
#pragma once

#include "framework/DeviceContext.h"
#include "gridviews/histogram/HistogramLayout.h"

#include <vector>

namespace Histogram
{
struct SShownChannel
{
    const Bins& bins;
    UINT maximum; ///< the count that reaches the top of the plot
    COLORREF line;
    COLORREF fill;
};

struct SPlot
{
    const SLayout& layout;
    CRect client;
    COLORREF background;
    std::optional<SColumnRange> lit;
    std::vector<SShownChannel> channels;
};

/// Two ways to the same picture.
enum class EDrawingPath
{
    ThroughMemory,
    PixelByPixel
};

/// Covers the client area with the background, the grid and the bars.
void DrawPlot(CDC& dc, const SPlot& plot, EDrawingPath path);

void DrawBottomScale(CDC& dc, const SLayout& layout, COLORREF colour);
void DrawLeftScale(CDC& dc, const SLayout& layout, COLORREF colour);
} // namespace Histogram
