/*
 * Converts between indexes, cells and pixels, and works out how a grid wraps and scrolls. A layout
 * runs FittingCells, then Reflow if the items wrap, then LimitOrigin, since each builds on the
 * results before it. IsInView and NearestOrigin rely on the maxOrigin that LimitOrigin left.
 */
#include "gridviews/grid/GridGeometry.h"

#include <algorithm>
#include <climits>

namespace
{
/// Between 0 and `highest`, which wins when it is negative.
int Limited(int value, int highest)
{
    // std::clamp would be undefined for a negative `highest`, which NearestCell passes when a
    // count is 0.
    return std::min(std::max(value, 0), highest);
}

/// Cells that are too far away for a coordinate all lie at one distance, well outside any window.
int Edge(int cell, int origin, int size, int start)
{
    // Half of INT_MAX keeps the distance between two opposite edges, at most INT_MAX - 1, within
    // an int.
    constexpr INT64 kFarthest = INT_MAX / 2;
    return static_cast<int>(std::clamp((INT64{cell} - origin) * size + start, -kFarthest, kFarthest));
}

int OriginOnAxis(int cell, int origin, int page)
{
    // With origin 5 and a page of 4, cell 12 gives 9, cell 3 gives 3 and cell 6 leaves 5. The
    // outer min keeps a page of 0 from pushing the origin past the cell.
    return std::min(std::max(origin, cell - page + 1), cell);
}

int LinesFor(int items, int lineLength)
{
    // Rounds up: 10 items in lines of 4 give 13 / 4 = 3 lines.
    return (items + lineLength - 1) / lineLength;
}
} // namespace

CPoint SGridGeometry::CellFromIndex(int index) const
{
    return index >= 0 && counts.cx > 0 ? CPoint(index % counts.cx, index / counts.cx) : CPoint();
}

int SGridGeometry::CellIndex(CPoint cell) const
{
    return AllCells().PtInRect(cell) ? cell.y * counts.cx + cell.x : -1;
}

CPoint SGridGeometry::NearestCell(CPoint cell) const
{
    return {Limited(cell.x, counts.cx - 1), Limited(cell.y, counts.cy - 1)};
}

CRect SGridGeometry::PixelsOf(const CRect& cells) const
{
    return {Edge(cells.left, origin.x, cellSize.cx, area.left), Edge(cells.top, origin.y, cellSize.cy, area.top),
            Edge(cells.right, origin.x, cellSize.cx, area.left), Edge(cells.bottom, origin.y, cellSize.cy, area.top)};
}

CPoint SGridGeometry::CellAt(CPoint pixel) const
{
    if (!HasCellSize())
        return origin;
    return origin + CSize((pixel.x - area.left) / cellSize.cx, (pixel.y - area.top) / cellSize.cy);
}

CRect SGridGeometry::CellsIn(const CRect& pixels) const
{
    constexpr CSize kOne(1, 1);
    if (!HasCellSize())
        return {};
    // Right and bottom are exclusive, so the last pixel inside is looked up: with cells 20 wide
    // from 0 and origin 0, pixels 0 to 40 end in cell 1, not 2.
    return CRect(CellAt(pixels.TopLeft()), CellAt(pixels.BottomRight() - kOne) + kOne) & AllCells();
}

CSize SGridGeometry::Page() const
{
    return HasCellSize() ? CSize(area.Width() / cellSize.cx, area.Height() / cellSize.cy) : CSize();
}

bool SGridGeometry::IsInView(CPoint cell) const
{
    // The difference is the visible block: 10 columns with a maxOrigin of 6 show 4.
    return CRect(origin, counts - maxOrigin).PtInRect(cell);
}

CPoint SGridGeometry::NearestOrigin(CPoint wanted) const
{
    return {Limited(wanted.x, maxOrigin.cx), Limited(wanted.y, maxOrigin.cy)};
}

CPoint SGridGeometry::OriginShowing(CPoint cell) const
{
    const CSize page = Page();
    return NearestOrigin({OriginOnAxis(cell.x, origin.x, page.cx), OriginOnAxis(cell.y, origin.y, page.cy)});
}

CSize SGridGeometry::FittingCells() const
{
    // Neither side of requestedCellSize may be 0 here.
    return {std::max<int>(area.Width() / requestedCellSize.cx, 1),
            std::max<int>(area.Height() / requestedCellSize.cy, 1)};
}

void SGridGeometry::Reflow(CSize fitting, bool verticalFlow, int itemCount, CSize scrollBarRoom)
{
    if (verticalFlow && fitting.cx != counts.cx)
        counts = CSize(fitting.cx, LinesFor(itemCount, fitting.cx));
    else if (!verticalFlow && fitting.cy != counts.cy)
        counts = CSize(LinesFor(itemCount, fitting.cy), fitting.cy);

    // The area has to grow before the division below, so that the cells stretch over the bar's
    // room too.
    if (counts.cx <= fitting.cx && counts.cy <= fitting.cy)
        area.InflateRect(0, 0, scrollBarRoom.cx, scrollBarRoom.cy);
    cellSize = CSize(area.Width() / fitting.cx, area.Height() / fitting.cy);
}

void SGridGeometry::LimitOrigin(CSize fitting)
{
    maxOrigin = CSize(std::max<int>(counts.cx - fitting.cx, 0), std::max<int>(counts.cy - fitting.cy, 0));
    origin = NearestOrigin(origin);
}
