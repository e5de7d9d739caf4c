/*
 * Turns a grid into the pop-up list of a combo box and keeps the control's face and the list in
 * step. Dimensions given before Create are only stored; Create then attaches the grid and applies
 * them. The grid's cells take the size of the face, so an item looks alike in both places.
 * ShowList and HideList move the window, the mouse capture and the focus, while telling the parent
 * is left to the input handlers that call them.
 */
#include "resources/drop/DropListCtrl.h"

#include "frame/Placeholder.h"
#include "framework/MessageMap.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CDropListCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_GETDLGCODE()
    ON_WM_KILLFOCUS()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEACTIVATE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_GRIDVIEW_NOTIFY, &CDropListCtrl::OnUserGridView)
    ON_MESSAGE(WM_KILLFOCUS_NOTIFY, &CDropListCtrl::OnKillFocusNotify)
END_MESSAGE_MAP()

CRect PlaceDropList(const CRect& control, CSize size, const CRect& workArea)
{
    // The comparisons are strict, so a list that would just touch the work area's edge counts as
    // not fitting. For a control at (100,100)-(200,120), a 150 by 80 list and a work area of 1000
    // by 800, the right edges align because 0 < 200 - 150, and the list goes to (50,120).
    const CRect& c = control;
    const CRect& w = workArea;
    const bool rightAligned = w.left < c.right - size.cx;
    const bool leftAligned = c.left + size.cx < w.right;
    const bool roomBelow = c.bottom + size.cy < w.bottom;
    const bool roomAbove = w.top < c.top - size.cy;
    if (rightAligned && roomBelow)
        return {CPoint(c.right - size.cx, c.bottom), size};
    if (rightAligned && roomAbove)
        return {CPoint(c.right - size.cx, c.top - size.cy), size};
    if (leftAligned && roomBelow)
        return {CPoint(c.left, c.bottom), size};
    if (leftAligned && roomAbove)
        return {CPoint(c.left, c.top - size.cy), size};
    // No aligned place is left, so the list goes to the side with more room, the left one on a
    // tie.
    const int top = (w.top + w.bottom) / 2 - size.cy / 2;
    const bool toTheLeft = c.left - w.left >= w.right - c.right;
    return {CPoint(toTheLeft ? c.left - size.cx : c.right, top), size};
}

CDropListCtrl::CDropListCtrl() = default;

CDropListCtrl::~CDropListCtrl() = default;

BOOL CDropListCtrl::Create(int id, CGridView* grid, CWnd* parent)
{
    const auto place = SPlaceholder::Remove(parent, id);
    if (!place || !place->Fill(*this, WS_CHILD | WS_VISIBLE | WS_TABSTOP))
        return FALSE;
    if (!grid || !grid->CreatePopup(kGridId, this))
        return FALSE;
    // Set only once the pop-up exists, so a null m_grid tells the other methods that there is no
    // list to work with.
    m_grid = grid;
    // The monitor's limits are measured in cells of the face's size.
    const CSize cell = GetCurSelRect().Size();
    m_grid->SetCellSize(cell.cx, cell.cy);
    SetDimensions(m_columns, m_visibleRows, m_count);
    return TRUE;
}

// Rounds up, so a partly filled last row counts: 10 entries in 4 columns give (10 + 3) / 4 = 3
// rows. No entries give 0 rows.
int CDropListCtrl::RowsFor(int columns) const
{
    columns = std::max(1, columns);
    return (m_count + columns - 1) / columns;
}

void CDropListCtrl::SetDimensions(int columns, int rows, int count)
{
    // A list has a column at least, whatever the host asked for.
    columns = std::max(1, columns);
    if (m_grid)
        ClampDimensionsToMonitor(columns, rows);
    // The new count must be stored before RowsFor runs below, because RowsFor reads m_count.
    m_count = count;
    m_columns = columns;
    m_visibleRows = std::min(rows, RowsFor(columns));
    if (!m_grid)
        return;
    ApplyDimensionsToGrid();
    m_grid->RecalcSize();
}

void CDropListCtrl::ApplyDimensionsToGrid()
{
    const CSize cell = GetCurSelRect().Size();
    m_grid->SetCellSize(cell.cx, cell.cy);
    m_grid->SetCellCount(m_columns, RowsFor(m_columns), m_count);
    m_grid->SetBorderSize(0, 0);
}

// Needs a grid, which SetDimensions checks first. The height limit is two thirds of the work area
// and the width limit is half of what remains after one cell: 1920 pixels with cells of 100 allow
// (1920 - 100) / 2 = 910. Neither loop goes below one row or column.
bool CDropListCtrl::ClampDimensionsToMonitor(int& columns, int& rows)
{
    const CRect work = GetWorkAreaNear(GetWindowRect());
    bool clamped = false;
    while (rows >= 2 && m_grid->CalcIntegralSize(columns, rows).cy > 2 * work.Height() / 3)
        --rows, clamped = true;
    while (columns >= 2 && m_grid->CalcIntegralSize(columns, rows).cx > (work.Width() - m_grid->GetCellSize().cx) / 2)
        --columns, clamped = true;
    return clamped;
}

int CDropListCtrl::GetCurSel() const
{
    return m_grid ? m_grid->GetCurSel() : -1;
}

void CDropListCtrl::SetCurSel(int index)
{
    if (!m_grid)
        return;
    if (m_grid->GetCurSel() != index)
        m_grid->SetCurSel(index);
    if (m_hWnd)
        RedrawCurSel();
}

// Shares the client area with GetCurSelRect, both inside a border of 2 pixels. With a client width
// of 200 and a scroll bar width of 17, the face spans 2 to 181 and the button 181 to 198.
CRect CDropListCtrl::GetButtonRect() const
{
    CRect rect = GetClientRect();
    rect.DeflateRect(2, 2);
    rect.left = rect.right - ::GetSystemMetrics(SM_CXVSCROLL);
    return rect;
}

CRect CDropListCtrl::GetCurSelRect() const
{
    CRect rect = GetClientRect();
    rect.DeflateRect(2, 2);
    rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    return rect;
}

void CDropListCtrl::RedrawCurSel()
{
    const CRect area = GetCurSelRect();
    InvalidateRect(&area, FALSE);
}

void CDropListCtrl::RedrawButton()
{
    const CRect button = GetButtonRect();
    InvalidateRect(&button, FALSE);
}

bool CDropListCtrl::IsListShown() const
{
    return m_grid && m_grid->IsWindowVisible();
}

void CDropListCtrl::ShowList()
{
    if (!m_grid)
        return;
    const CSize size = m_grid->CalcIntegralSize(m_columns, m_visibleRows);
    const CRect control = GetWindowRect();
    const CRect place = PlaceDropList(control, size, GetWorkAreaNear(control));
    m_grid->SetWindowPos(nullptr, place, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    m_grid->MakeCellVisible(m_grid->GetCurSelPoint());
    m_grid->ShowWindow(SW_SHOW);
    m_grid->SetCapture();
    // Kept so that Escape can put this selection back after drags or keys have changed it.
    m_selectionAtDrop = m_grid->GetCurSel();
    RedrawCurSel();
}

void CDropListCtrl::HideList()
{
    if (!IsListShown())
        return;
    // Stays set through the SetFocus at the end, so that a loss of focus reported meanwhile does
    // not reach the choice branch of OnUserGridView.
    const TScopedValue hiding(m_hiding, true);
    if (m_grid->IsInAutoscroll())
        m_grid->EndAutoscroll();
    m_grid->ShowWindow(SW_HIDE);
    // A list opened from the keyboard took the mouse as a press does, but no release will come to let it go.
    if (HasCapture())
    {
        ::ReleaseCapture();
        m_buttonPressed = 0;
        RedrawButton();
    }
    SetFocus();
}
