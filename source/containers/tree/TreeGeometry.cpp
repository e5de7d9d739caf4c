/*
 * Finds the autoscroll band under a drag point by testing a small table of row ranges, and the
 * start of a node's text as the furthest right edge among the controls before it and its icon.
 */
#include "containers/tree/TreeGeometry.h"

#include <algorithm>

namespace
{
struct SBand
{
    EAutoscroll band;
    bool fromBottom;
    int first, last; ///< rows from the edge, inclusive
};

/// In the order they are tested.
constexpr SBand kBands[] = {
    {EAutoscroll::SlowUp, false, 3, 5},
    {EAutoscroll::FastUp, false, -2, 1},
    {EAutoscroll::SlowDown, true, -5, -4},
    {EAutoscroll::FastDown, true, -2, 1},
};
} // namespace

EAutoscroll AutoscrollBand(const CRect& client, CPoint point)
{
    if (point.x < client.left || point.x >= client.right)
        return EAutoscroll::None;
    // Rows between bands match none of them: with a top of 0, row 2 gives None, while row 1 is
    // FastUp and row 3 is SlowUp.
    for (const SBand& band : kBands)
    {
        const int edge = band.fromBottom ? client.bottom : client.top;
        if (point.y >= edge + band.first && point.y <= edge + band.last)
            return band.band;
    }
    return EAutoscroll::None;
}

int TextStartOffset(std::span<const CRect> definitionRects, int placement, int adjustment, const CRect& iconRect)
{
    // The clamp keeps `first(before)` within the span.
    const int before = DefinitionsBefore(placement - adjustment, static_cast<int>(definitionRects.size()));
    int offset = std::max<int>(0, iconRect.right);
    for (const CRect& rect : definitionRects.first(before))
        offset = std::max<int>(offset, rect.right);
    return offset;
}
