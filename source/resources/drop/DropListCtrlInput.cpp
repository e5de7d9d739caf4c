/*
 * Translates mouse, wheel, keyboard and focus input into list movements, and the grid's reports
 * into combo box notifications for the parent. A press opens the list and keeps the capture here,
 * so that a drag from the button into the list can be handed on to the grid. m_dropped records an
 * opening and can outlast the list's window for a while, which keeps a press from opening it again
 * at once. Notifications are sent synchronously and the parent may destroy the control in answer,
 * so handlers that go on afterwards first ask a CWindowWatch.
 */
#include "resources/drop/DropListCtrl.h"

#include "framework/Scope.h"

#include <cstdlib>

namespace
{
// One notch of the wheel; smaller deltas add up in g_wheelAccumulator until they reach it.
constexpr int kWheelStep = WHEEL_DELTA;
/// Shared by every drop list, as the wheel is.
int g_wheelAccumulator = 0;
} // namespace

// Returns only after the parent has handled the message. Code that touches the control afterwards
// must first make sure that it still exists.
void CDropListCtrl::Notify(UINT code)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
}

// The face is redrawn even if the list was already hidden, since its highlight depends on the list
// being closed. m_dropped is left as it is; OnKillFocusNotify or a later press clears it.
void CDropListCtrl::CloseList()
{
    HideList();
    RedrawCurSel();
}

// Mouse

int CDropListCtrl::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    // This message precedes the press itself, so the press that follows is swallowed by
    // OnLButtonDown instead of being taken as a new request to open.
    if (IsListShown())
        m_ignoreNextPress = true;
    return CWnd::OnMouseActivate(topLevel, hitTest, message);
}

void CDropListCtrl::OnLButtonDown(UINT, CPoint)
{
    if (std::exchange(m_ignoreNextPress, false))
        return;
    const CWindowWatch watch(*this);
    // Sent before the list is measured and shown, which lets the parent change its contents first.
    // It goes out for a press that closes the list too.
    Notify(CBN_DROPDOWN);
    if (watch.IsGone())
        return;
    if (!HasFocus())
        SetFocus();
    if (!m_grid)
        return;
    if (!IsListShown() && !m_dropped)
    {
        m_buttonPressed = 1;
        RedrawButton();
        ShowList();
        m_dropped = true;
        // ShowList gave the capture to the grid; taking it back makes the following moves and the
        // release arrive at this control.
        SetCapture();
        return;
    }
    HideList();
    m_dropped = false;
    RedrawCurSel();
}

void CDropListCtrl::OnMouseMove(UINT, CPoint point)
{
    // A drag has two phases. Until the pointer reaches the grid's cells or scroll bars, only the
    // button's state is followed; entering them starts the autoscroll, and later moves are passed
    // to the grid as drags.
    if (HasCapture() && m_grid)
    {
        if (!m_grid->IsInAutoscroll())
        {
            const int pressed = GetButtonRect().PtInRect(point) ? 1 : 0;
            if (std::exchange(m_buttonPressed, pressed) != pressed)
                RedrawButton();
        }
        // The grid expects its own client coordinates. With the control at (100,100) on the screen
        // and the grid at (100,120), the point (20,30) becomes (20,10).
        CPoint inGrid = point;
        ::MapWindowPoints(m_hWnd, *m_grid, &inGrid, 1);
        if (m_grid->IsInAutoscroll())
            m_grid->OnMouseDrag(CPoint(-1, -1), inGrid);
        else if (m_grid->GetGridClientRect(CGridView::ScrollBarsAsShown).PtInRect(inGrid))
            m_grid->BeginAutoscroll();
    }
    Default();
}

void CDropListCtrl::OnLButtonUp(UINT, CPoint)
{
    if (!HasCapture())
        return;
    ::ReleaseCapture();
    m_buttonPressed = 0;
    RedrawButton();
    // A release without a drag into the list leaves it open, so a simple click on the button drops
    // the list and keeps it there.
    if (!m_grid || !m_grid->IsInAutoscroll())
        return;
    if (IsListShown())
    {
        HideList();
        m_dropped = false;
        RedrawCurSel();
    }
    m_grid->EndAutoscroll();
}

BOOL CDropListCtrl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    g_wheelAccumulator += delta;
    if (std::abs(g_wheelAccumulator) < kWheelStep)
        return CWnd::OnMouseWheel(flags, delta, point);
    // Deltas of 50, 50 and 50 add up to 150, which makes one step and leaves 30 for the next
    // message. Division and remainder both round towards zero, so turning the other way works
    // alike. A positive step lowers the index.
    const int steps = g_wheelAccumulator / kWheelStep;
    g_wheelAccumulator %= kWheelStep;
    if (!m_grid)
        return TRUE;
    const int before = m_grid->GetCurSel();
    m_grid->SetCurSel(before - steps);
    // The selection is read back, so the parent hears of a change only when the grid has really
    // moved.
    if (m_grid->GetCurSel() != before)
    {
        RedrawCurSel();
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE),
                                reinterpret_cast<LPARAM>(m_hWnd));
    }
    return TRUE;
}

// Keys

void CDropListCtrl::MoveBy(int cells)
{
    // The code passed on is the one that OnUserGridView answers by closing the list and reporting
    // a choice. Both grid calls take a positive distance, and 0 moves nothing.
    if (cells > 0)
        m_grid->MoveCurrentCellForward(GridNotify::kSelectedByMouse, cells);
    else if (cells < 0)
        m_grid->MoveCurrentCellBackward(GridNotify::kSelectedByMouse, -cells);
}

/// Moves to the next cell after the current one, in a circle, whose label begins with the key's letter.
bool CDropListCtrl::TypeAhead(UINT key)
{
    const int count = m_grid->GetNumCells();
    const int current = m_grid->GetActiveIndex();
    // Key codes of letters and digits equal their upper-case characters, hence the upper-case
    // label.
    const auto matches = [&](int index) {
        CString label = m_grid->GetCellLabel(index);
        label.MakeUpper();
        return !label.IsEmpty() && label[0] == static_cast<wchar_t>(key);
    };
    for (int step = 1; step <= count; ++step)
    {
        // With 5 cells and cell 3 current, the search visits 4, 0, 1 and 2; the fifth step is the
        // current cell and is skipped. A match at 0 then moves by -3. An empty list never enters
        // the loop, so nothing is divided by zero.
        const int index = (current + step) % count;
        if (index != current && matches(index))
        {
            MoveBy(index - current);
            return true;
        }
    }
    return false;
}

void CDropListCtrl::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    if (!m_grid)
        return;
    const CRect visible = m_grid->VisibleCellRect();
    // The rectangle is counted in cells, so 4 columns by 3 visible rows make a page of 12.
    const int page = visible.Width() * visible.Height();
    switch (key)
    {
    case VK_SPACE:
    {
        // Opening the list notifies the parent, so the control is checked before the grid gets the
        // key.
        const CWindowWatch watch(*this);
        OnLButtonDown(0, CPoint(0, 0));
        if (!watch.IsGone())
            m_grid->OnKeyDown(key, repeats, flags);
        break;
    }
    case VK_PRIOR:
        MoveBy(-page);
        break;
    case VK_NEXT:
        MoveBy(page);
        break;
    case VK_END:
        m_grid->SetCurrentCell(GridNotify::kSelectedByMouse, m_grid->LastValidCell());
        break;
    case VK_HOME:
        m_grid->SetCurrentCell(GridNotify::kSelectedByMouse, CPoint(0, 0));
        break;
    case VK_LEFT:
    case VK_UP:
        MoveBy(-1);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        MoveBy(1);
        break;
    default:
        if (!TypeAhead(key))
            m_grid->OnKeyDown(key, repeats, flags);
    }
}

// Focus

void CDropListCtrl::OnKillFocus(CWnd* next)
{
    CWnd::OnKillFocus(next);
    // A focus lost while the button is held down does not end the drop.
    if (!m_buttonPressed)
        m_dropped = false;
    const CRect area = GetCurSelRect();
    InvalidateRect(&area);
}

void CDropListCtrl::OnSetFocus(CWnd* previous)
{
    CWnd::OnSetFocus(previous);
    const CRect area = GetCurSelRect();
    InvalidateRect(&area);
}

LRESULT CDropListCtrl::OnKillFocusNotify(WPARAM, LPARAM)
{
    // Runs from the message queue after a choice. A list that has been opened again meanwhile
    // keeps its flag.
    if (!IsListShown() && m_dropped)
        m_dropped = false;
    return 1;
}

// What the grid tells

LRESULT CDropListCtrl::OnUserGridView(WPARAM code, LPARAM value)
{
    const CWindowWatch watch(*this);
    switch (code)
    {
    case GridNotify::kFocusLost:
        // Hiding the list takes its focus; that is no choice of its own.
        if (m_hiding)
            break;
        [[fallthrough]];
    case GridNotify::kSelectedByMouse:
        // The list is closed before the parent hears of the choice, so a handler that opens a
        // dialog does not find it still up. Losing the focus outside HideList counts as a choice
        // as well.
        CloseList();
        Notify(CBN_SELCHANGE);
        if (!watch.IsGone())
            Notify(CBN_SELENDOK);
        if (!watch.IsGone())
            PostMessage(WM_KILLFOCUS_NOTIFY);
        break;
    case GridNotify::kDrag:
        // The grid only reports where a drag is; the list follows it, so that the release chooses that item rather
        // than the one the list opened on.
        if (m_grid && value >= 0 && m_grid->IsValidCell(m_grid->CellFromIndex(static_cast<int>(value))))
            m_grid->SetCurSel(static_cast<int>(value));
        RedrawCurSel();
        break;
    case GridNotify::kSelectedByKey:
        RedrawCurSel();
        break;
    case GridNotify::kUnusedKey:
        if (value == VK_ESCAPE)
        {
            // The old selection returns before the closing redraws the face, and the parent gets
            // no CBN_SELCHANGE.
            if (m_grid)
                m_grid->SetCurSel(m_selectionAtDrop);
            CloseList();
            Notify(CBN_SELENDCANCEL);
        }
        else if (value == VK_RETURN)
        {
            CloseList();
            Notify(CBN_SELCHANGE);
            if (!watch.IsGone())
                Notify(CBN_SELENDOK);
        }
        break;
    default:
        break;
    }
    return 0;
}
