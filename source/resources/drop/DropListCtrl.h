#pragma once

#include "framework/Wnd.h"
#include "gridviews/grid/GridView.h"

/// Posted by the control to itself after a choice closed the list, once the focus has settled.
constexpr UINT WM_KILLFOCUS_NOTIFY = 0x497;

/// Where a list of `size` goes beside a control, both in screen coordinates, on a work area: below or above with
/// the right edges aligned, else with the left edges aligned, else beside the control, centred on the work area.
CRect PlaceDropList(const CRect& control, CSize size, const CRect& workArea);

/// A combo box whose list is a grid: the face shows the grid's current item, and the drop button opens the grid as a
/// pop-up beside the control. The parent hears CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK and CBN_SELENDCANCEL.
///
/// Call SetDimensions, then Create. The grid is borrowed and must outlive the control.
class VELA_CONTROLS_API CDropListCtrl : public CWnd
{
public:
    static constexpr int kGridId = 101;

    CDropListCtrl();
    ~CDropListCtrl() override;

    /// Takes the place of the parent's placeholder with that id. Without a grid, or when the list's window cannot be
    /// made, the control stands but has no list, and the answer is FALSE.
    BOOL Create(int id, CGridView* grid, CWnd* parent);
    /// The list's columns and the rows it shows at once, within two thirds of the monitor; a column at least.
    void SetDimensions(int columns, int rows, int count);

    /// -1 without a grid.
    int GetCurSel() const;
    void SetCurSel(int index);

    CRect GetButtonRect() const;
    void RedrawCurSel();

protected:
    void ShowList();
    void HideList();
    void Draw(CDC& dc, const CRect& client);
    void DrawButton(CDC& dc);
    void DrawCurSel(CDC& dc);
    CRect GetCurSelRect() const;
    void RedrawButton();
    /// Takes rows, then columns, away until the list fits the monitor. True when anything was taken.
    bool ClampDimensionsToMonitor(int& columns, int& rows);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg UINT OnGetDlgCode() { return DLGC_BUTTON | DLGC_WANTARROWS; }
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg LRESULT OnUserGridView(WPARAM code, LPARAM value);
    afx_msg LRESULT OnKillFocusNotify(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    int RowsFor(int columns) const;
    void ApplyDimensionsToGrid();
    bool IsListShown() const;
    void CloseList();
    void Notify(UINT code);
    void MoveBy(int cells);
    bool TypeAhead(UINT key);

    CGridView* m_grid = nullptr;
    int m_columns = 0;
    int m_visibleRows = 0;
    int m_count = 0;
    int m_buttonPressed = 0;
    int m_selectionAtDrop = 0;
    bool m_ignoreNextPress = false;
    bool m_dropped = false;
    bool m_hiding = false; ///< the grid's loss of the focus while HideList runs is no choice
};
