/*
 * Turns a rectangle and a cell size into a grid of cells, and keeps a scroll position valid for
 * it. Make fixes the columns and rows, the cell functions map between cell numbers and pixels, and
 * the scroll functions work in swatch indices. Nothing is stored between calls to the scroll
 * functions: the caller passes the first visible swatch in and keeps the result.
 */
#include "colour/materials/SwatchGridLayout.h"

#include <algorithm>

namespace
{
constexpr int kSmallCell = 8;
constexpr int kMediumCell = 14;
constexpr int kLargeCell = 36;
/// The partly shown last row counts once half of it shows.
constexpr double kRowRounding = 0.5;
} // namespace

int SwatchCellSize(ESwatchView view)
{
    switch (view)
    {
    case ESwatchView::Small:
        return kSmallCell;
    case ESwatchView::Medium:
        return kMediumCell;
    default:
        return kLargeCell;
    }
}

SSwatchGridLayout SSwatchGridLayout::Make(const CRect& area, int cellSize)
{
    SSwatchGridLayout layout;
    layout.area = area;
    layout.cellSize = cellSize;
    const int pitch = layout.Pitch();
    layout.columns = std::max(1, area.Width() / pitch);
    // A height of 100 with pitch 15 gives 6.67 + 0.5, cut to 7 rows; a height of 95 gives 6.33 +
    // 0.5, cut to 6.
    layout.rows = std::max(1, static_cast<int>(static_cast<double>(area.Height()) / pitch + kRowRounding));
    return layout;
}

CRect SSwatchGridLayout::CellFromOrigin(int cell) const
{
    return CRect(CPoint((cell % columns) * Pitch(), (cell / columns) * Pitch()), CSize(cellSize, cellSize));
}

CRect SSwatchGridLayout::CellRect(int cell) const
{
    CRect painted = CellFromOrigin(cell);
    painted.OffsetRect(area.left + 1, area.top + 1);
    return painted;
}

CRect SSwatchGridLayout::CellHitRect(int cell) const
{
    CRect hit = CellRect(cell);
    hit.InflateRect(1, 1, 0, 0);
    return hit;
}

int SSwatchGridLayout::CellAt(CPoint point) const
{
    const CPoint inside(point.x - area.left, point.y - area.top);
    // Tested before dividing: -1 / 15 is 0 in integers, so a point just outside would land in the
    // first column or row.
    if (inside.x < 0 || inside.y < 0)
        return -1;
    const int column = inside.x / Pitch();
    const int row = inside.y / Pitch();
    if (column >= columns || row >= rows)
        return -1;
    return row * columns + column;
}

int CSwatchScroll::LastRowStart(int count, int columns)
{
    // With count - 1 a full last row is kept: 12 swatches in 6 columns give 6, not 12.
    return count > 0 ? (count - 1) / columns * columns : 0;
}

int CSwatchScroll::Scrolled(int first, int delta, int count, int columns)
{
    int target = std::max(0, first + delta);
    // With 20 swatches in 6 columns, first 12 and delta 12 reach 24; taking half the step back
    // gives 18.
    if (target > count)
        target -= delta / 2;
    return std::max(0, std::min(target, LastRowStart(count, columns)));
}

int CSwatchScroll::KeptInView(int first, int count, int selected, const SSwatchGridLayout& layout)
{
    const int columns = layout.columns;
    const int shown = layout.CellCount();
    // True when the grid's last row would be empty: 6 columns, 3 rows, first 12 and 20 swatches
    // give 24 >= 20. The target is then 20 - 18 - 2 = 0, plus a row for the partly filled last
    // one, so 6.
    if (first > 0 && (layout.rows - 1) * columns + first >= count)
    {
        int target = std::max(0, count - shown - count % columns);
        if (count % columns != 0 && count > shown)
            target += columns;
        first = target;
    }
    if (selected >= 0)
    {
        if (selected < first)
            first = selected - selected % columns;
        else if (selected >= shown + first)
            first = (selected / columns + 1 - layout.rows) * columns;
    }
    return first;
}

bool CSwatchScroll::BottomVisible(int first, int count, const SSwatchGridLayout& layout)
{
    const int left = std::max(0, count - first);
    const int rowsNeeded = (left + layout.columns - 1) / layout.columns;
    return rowsNeeded * layout.Pitch() <= layout.area.Height();
}

bool CSwatchScroll::CanScrollDown(int first, int count, const SSwatchGridLayout& layout)
{
    // A cut last row already counts in CellCount, so the second test still allows scrolling until
    // that row shows whole.
    return count > layout.CellCount() + first || !BottomVisible(first, count, layout);
}
