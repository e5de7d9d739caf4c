#pragma once

#include "colour/swatches/ColorRadio.h"

#include <memory>

/// A grid of colour cells, columns by rows, each a CColorRadio with id 512 + index, one of them checked. A click on a
/// cell posts WM_USER_COLOR_CHANGED (this window, the cell's colour) to the parent. Set the grid before Create.
class CColorSwatch : public CWnd
{
public:
    static constexpr UINT kFirstCellId = 512;

    BOOL Create(CWnd* parent, UINT id, const RECT& rect);
    /// Takes the placeholder's id (101 without one), rectangle and place in the tab order, and destroys it.
    BOOL CreateFromPlaceholder(CWnd* parent, HWND placeholder);

    /// Both at least 1, else nothing changes.
    void SetGrid(int columns, int rows);
    /// Cells outside the grid are ignored.
    void SetColor(int column, int row, COLORREF colour);
    void SetColor(int index, COLORREF colour);
    /// The checked cell takes the colour, and the check moves on to the next cell, after the last to the first.
    void AddCustomColor(COLORREF colour);
    /// The colours of the first cells, as many as the grid and the count allow.
    void GetColors(COLORREF* out, int count) const;
    /// Null outside the grid or before Create.
    CColorRadio* GetRadio(int index) const;

    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    CSize GetCellSize() const { return m_cell; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }

private:
    int CellCount() const { return m_columns * m_rows; }
    int CheckedCell() const;

    int m_columns = 1;
    int m_rows = 1;
    CSize m_cell{1, 1};
    CSize m_size{1, 1};
    std::unique_ptr<CColorRadio[]> m_cells;

    DECLARE_MESSAGE_MAP()
};
