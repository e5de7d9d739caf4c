#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

/// Where the equal cells of a grid lie. A cell is a point (column, row), and indexes run in reading order. The cell
/// at `origin` is at the top left of `area`. A cell size below 1 by 1, kUnsetSize among them, shows no cells.
struct VELA_CONTROLS_API SGridGeometry
{
    static constexpr CSize kUnsetSize{-1, -1};

    CPoint CellFromIndex(int index) const;
    /// -1 outside the grid.
    int CellIndex(CPoint cell) const;
    int CellCount() const { return counts.cx * counts.cy; }
    CRect AllCells() const { return {CPoint(), counts}; }
    CPoint NearestCell(CPoint cell) const;

    /// The pixels of a block of cells.
    CRect PixelsOf(const CRect& cells) const;
    /// The cell at a pixel, which need not be one of the grid's.
    CPoint CellAt(CPoint pixel) const;
    /// The grid's cells that touch these pixels.
    CRect CellsIn(const CRect& pixels) const;

    /// How many whole cells the area has room for on each axis.
    CSize Page() const;
    bool IsInView(CPoint cell) const;
    CPoint NearestOrigin(CPoint wanted) const;
    /// The origin nearest to the present one that shows the whole cell; its top left if it cannot fit.
    CPoint OriginShowing(CPoint cell) const;

    bool HasCellSize() const { return cellSize.cx >= 1 && cellSize.cy >= 1; }
    bool CanLayOut() const { return HasCellSize() && !area.IsRectEmpty(); }
    /// How many cells of the requested size fit the area; at least one on each axis.
    CSize FittingCells() const;
    /// Wraps the items into as many columns (vertical flow) or rows as fit, and stretches the cells to fill the area.
    /// The area takes `scrollBarRoom` back when all cells fit. The counts stay while the one that fits is unchanged.
    void Reflow(CSize fitting, bool verticalFlow, int itemCount, CSize scrollBarRoom);
    /// Sets how far the grid scrolls, and keeps the origin within that.
    void LimitOrigin(CSize fitting);

    bool operator==(const SGridGeometry&) const = default;

    CRect area;
    CSize counts{1, 1};
    CSize cellSize = kUnsetSize;
    CSize requestedCellSize = kUnsetSize;
    CPoint origin;
    CSize maxOrigin;
};
