#pragma once

#include "frame/Api.h"
#include "framework/ListCtrl.h"

/// A report list whose cells, but for the first column's, are edited in place by a click. Enter, a click elsewhere and
/// scrolling store the text; Escape does not. The end of an edit is an LVN_ENDLABELEDIT that the parent reflects.
class VELA_CONTROLS_API CEditListCtrl : public CListCtrl
{
public:
    /// A byte for each row, non-zero where it can be edited. The table is borrowed. Without one no row can be.
    void SetEditableRows(const BYTE* rows) { m_editableRows = rows; }

protected:
    afx_msg void OnHScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    /// Opens an editor, which owns itself; null when the cell cannot have one.
    CEdit* EditSubLabel(int row, int column);
    /// The row at a client point, or -1, and its column.
    int HitTestEx(CPoint& point, int* column) const;
    CRect CellRect(int row, int column) const;
    DWORD EditAlignment(int column) const;
    void TakeFocusAndScroll();

    const BYTE* m_editableRows = nullptr;
    /// A handle, because an editor can end unreported, together with the list's window.
    HWND m_editor = nullptr;
};
