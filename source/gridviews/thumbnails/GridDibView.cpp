/*
 * Shows a borrowed CGridArray in a grid: the view turns a cell into an index, and the element
 * there paints itself with the caption font made here.
 */
#include "gridviews/thumbnails/GridDibView.h"

#include "frame/helpers/Fonts.h"

namespace
{
constexpr int kCaptionTenthsOfAPoint = 80;
constexpr int kEveryCell = -1;
} // namespace

CGridDibView::CGridDibView(bool showNames, CSize cellSize, CSize cellCount) : m_showNames(showNames)
{
    SetCellCount(cellCount.cx, cellCount.cy, kEveryCell);
    SetCellSize(cellSize.cx, cellSize.cy);

    const LOGFONT interfaceFont = DescribeFont(GetStockGuiFont());
    m_captionFont.CreatePointFont(kCaptionTenthsOfAPoint, interfaceFont.lfFaceName, interfaceFont.lfWeight);
}

void CGridDibView::SetArray(CGridArray* array)
{
    m_array = array;
    // GetNumCells reads m_array, which must be set first. Twelve elements ask for 1 by 12 cells, a
    // null array for no rows.
    SetCellCount(1, GetNumCells(), kEveryCell);
}

void CGridDibView::DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool focused, bool withCaption)
{
    const int index = CellIndex(cell);
    // Cells beyond the last element are plain: 7 elements in a grid of 3 by 3 leave two.
    if (CGridArrayElement* element = m_array && IsValidCell(cell) ? m_array->GetElement(index) : nullptr)
        element->DrawCell(dc, m_captionFont, rect, selected, focused, m_showNames, index, withCaption);
    else
        dc.FillRect(rect, ::GetSysColorBrush(COLOR_BTNFACE));
}
