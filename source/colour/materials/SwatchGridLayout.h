// Where a swatch grid's cells lie, which swatch is under a point, and how far it scrolls. No window is needed.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

/// The cell size of a swatch grid.
enum class ESwatchView
{
    Small = 0,
    Medium = 1,
    Large = 2,
};

/// 8, 14 or 36 pixels; a value outside the enumeration is large.
int SwatchCellSize(ESwatchView view);

/// The cells of a grid in its swatch area, row by row. Neighbouring cells share a frame line: the pitch is one more
/// than the cell. There are always at least one column and one row; the last row may be cut by the area's bottom.
/// Painting, hit testing and the press all measure from the area's top left.
struct SSwatchGridLayout
{
    static SSwatchGridLayout Make(const CRect& area, int cellSize);

    int Pitch() const { return cellSize + 1; }
    int CellCount() const { return columns * rows; }
    /// A cell measured from the cell origin, the corner inside the first cell's frame: cell 0 starts at (0, 0).
    CRect CellFromOrigin(int cell) const;
    /// A cell as it is painted, in client coordinates: inside its frame, which is one pixel wider on every side.
    CRect CellRect(int cell) const;
    /// Where the mouse is on a cell: its frame's left and top line and the cell itself, so that each pixel belongs
    /// to one cell.
    CRect CellHitRect(int cell) const;
    /// The cell under a client point, or -1.
    int CellAt(CPoint point) const;

    CRect area;
    int cellSize = 0;
    int columns = 1;
    int rows = 1;
};

/// The first visible swatch always starts a row, and is at most the first swatch of the last row.
class CSwatchScroll
{
public:
    /// The first swatch of the last row: 0 without swatches.
    static int LastRowStart(int count, int columns);
    /// After scrolling by delta swatches from first. Past the end the step is halved, then capped at the last row.
    static int Scrolled(int first, int delta, int count, int columns);
    /// After the swatches or the selection changed: the last rows fill the grid, and the selection (negative: none)
    /// is in view.
    static int KeptInView(int first, int count, int selected, const SSwatchGridLayout& layout);
    /// Whether the rows from first to the last swatch fit into the area, the last one whole.
    static bool BottomVisible(int first, int count, const SSwatchGridLayout& layout);
    static bool CanScrollUp(int first) { return first >= 1; }
    static bool CanScrollDown(int first, int count, const SSwatchGridLayout& layout);
};
