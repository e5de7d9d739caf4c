#pragma once

#include "gridviews/grid/GridView.h"
#include "gridviews/thumbnails/GridArray.h"

/// A grid whose cells show the thumbnails of a CGridArray, captioned with their labels or their numbers. It tells its
/// owner what any CGridView does.
class VELA_CONTROLS_API CGridDibView : public CGridView
{
public:
    CGridDibView() : CGridDibView(/*showNames=*/false) {}
    explicit CGridDibView(bool showNames) : CGridDibView(showNames, /*cellSize=*/{-1, -1}, /*cellCount=*/{1, 1}) {}
    CGridDibView(bool showNames, CSize cellSize, CSize cellCount);

    /// The array is borrowed. Call this again whenever its size has changed. Unless the layout is automatic, the cells
    /// then lie in one column.
    void SetArray(CGridArray* array);
    /// Takes effect at the next painting.
    void SetShowNames(bool showNames) { m_showNames = showNames; }

    CString GetCellLabel(int index) const override { return HasItem(index) ? m_array->GetDibLabel(index) : CString(); }
    CString GetCellTooltip(int index) const override { return HasItem(index) ? m_array->GetToolTip(index) : CString(); }
    int GetNumCells() const override { return m_array ? m_array->GetSize() : 0; }
    bool IsValidCell(CPoint cell) const override { return HasItem(CellIndex(cell)); }

protected:
    void DrawCell(CDC& dc, CPoint cell, const CRect& rect, bool selected, bool focused, bool withCaption) override;

private:
    bool HasItem(int index) const { return m_array && index >= 0 && index < m_array->GetSize(); }

    CGridArray* m_array = nullptr;
    bool m_showNames;
    CFont m_captionFont;
};
