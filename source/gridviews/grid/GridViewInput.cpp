// The grid's keys, mouse and focus, and what it tells its owner.
#include "gridviews/grid/GridView.h"

namespace
{
// Stands for no item, both when a letter matches nothing and when a press lands beside the cells.
// The selection code expects the same -1.
constexpr int kNoItem = -1;

/// Where the left button was last pressed, in whichever grid.
CPoint g_lastPress;

// Left(1) of an empty text is empty, so a cell without a label is no error and just does not match
// a typed letter.
CString UpperCaseInitial(const CString& text)
{
    return text.Left(1).MakeUpper();
}
} // namespace

// Telling the owner

bool CGridView::SendToOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The owner may destroy this window while it handles the message, so the watch has to exist
    // before the send. Callers must stop touching members once the result is false.
    const CWindowWatch watch(*this);
    if (m_owner)
        ::SendMessage(m_owner, message, wParam, lParam);
    return !watch.IsGone();
}

bool CGridView::NotifyParent(UINT_PTR code, INT64 value)
{
    return SendToOwner(WM_GRIDVIEW_NOTIFY, code, value);
}

bool CGridView::SendCommand(UINT code)
{
    // Packed as a standard control does it: the id in the low word, the code in the high word and
    // the window handle in lParam.
    return SendToOwner(WM_COMMAND, MAKEWPARAM(m_id, code), reinterpret_cast<LPARAM>(m_hWnd));
}

void CGridView::ChangeSelNotification(bool immediate)
{
    // A key reports at once. A press just sets the flag, and ReportPendingSelection sends the
    // notification when the button is released.
    if (immediate)
        NotifyParent(GridNotify::kSelectedByKey, GetActiveIndex());
    else
        m_selectionPending = true;
}

bool CGridView::ReportPendingSelection()
{
    // The flag is cleared before the owner is called, so a call nested in the notification finds
    // nothing left to send. With nothing pending the result is true, meaning that the window is
    // still there.
    return !std::exchange(m_selectionPending, false) || NotifyParent(GridNotify::kSelectedByMouse, GetActiveIndex());
}

// The current cell

bool CGridView::SetCurSelPoint(CPoint cell)
{
    ClampCellPoint(cell);
    if (!IsValidCell(cell))
        return false;
    // SetCurSel has just the items it changes redrawn, but scrolling moves every cell, so the
    // whole area is invalidated here.
    if (MakeCellVisible(cell))
        InvalidateRect(m_geometry.area, /*erase=*/FALSE);
    SetCurSel(CellIndex(cell));
    UpdateScroll();
    return true;
}

void CGridView::SetSelection(int index)
{
    // With the capture held, the release of the button reaches OnLButtonUp, which then reports the
    // selection that DoLButtonDown leaves pending. Tracking is not started, so moves before that
    // are no drag.
    TakeFocusAndCapture();
    DoLButtonDown(MK_LBUTTON, index);
}

void CGridView::SetCurrentCell(UINT_PTR code, CPoint cell)
{
    if (SetCurSelPoint(cell))
        NotifyParent(code, GetActiveIndex());
}

// Walks `count` steps and goes to the last valid cell on the way. From item 2 with count 3 and
// step 5 it visits 7, 12 and 17; if 17 is an empty cell, it ends at 12. With 15 cells in all, 17
// is off the grid and nothing moves.
void CGridView::StepCurrentCell(UINT_PTR code, int count, int step)
{
    CPoint target = GetCurSelPoint();
    for (int index = GetActiveIndex() + step; count > 0; index += step, --count)
    {
        if (index < 0 || index >= m_geometry.CellCount())
            return;
        if (const CPoint cell = CellFromIndex(index); IsValidCell(cell))
            target = cell;
    }
    SetCurrentCell(code, target);
}

// Keyboard and focus

void CGridView::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    if (key == VK_ESCAPE)
        HideToolTip(/*keepRect=*/false);
    // The keys must not reach the empty cells that fill up the last row.
    SetSize(CellIndex(LastValidCell()) + 1);

    // DoKeyDown can notify the owner, who may destroy the window, so its result is kept in a local
    // and the watch is asked before any member is used again.
    const CWindowWatch watch(*this);
    const bool used = DoKeyDown(key);
    if (!used)
        CWnd::OnKeyDown(key, repeats, flags);
    if (watch.IsGone())
        return;
    if (used)
        UpdateNewScrollbar();
    else
        NotifyParent(GridNotify::kUnusedKey, key);
}

/// Searches in a circle from the active item, which itself does not count.
int CGridView::NextItemStartingWith(wchar_t initial) const
{
    const CString wanted = UpperCaseInitial(CString(initial));
    const int count = GetNumCells();
    // With 5 cells and item 3 active, the loop visits 4, 0, 1 and 2. In an empty grid it does not
    // run, so the remainder by `count` cannot divide by zero.
    int index = GetActiveIndex() < count ? GetActiveIndex() : 0;
    for (int others = count - 1; others > 0; --others)
    {
        index = (index + 1) % count;
        if (UpperCaseInitial(GetCellLabel(index)) == wanted)
            return index;
    }
    return kNoItem;
}

void CGridView::OnChar(UINT character, UINT repeats, UINT flags)
{
    const int match = NextItemStartingWith(static_cast<wchar_t>(character));
    if (match == kNoItem)
    {
        CWnd::OnChar(character, repeats, flags);
        return;
    }
    // SetCurSel reports nothing by itself, hence the explicit notification, which comes last
    // because the owner may destroy the window in it.
    SetCurSel(match);
    ChangeSelNotification(/*immediate=*/true);
}

void CGridView::OnSetFocus(CWnd* previous)
{
    CWnd::OnSetFocus(previous);
    // DrawCell marks the active cell when the grid has the focus, so that cell is out of date now.
    InvalidateItem(GetActiveIndex());
}

void CGridView::OnKillFocus(CWnd* next)
{
    // The owner may delete that window's object too.
    const HWND nextHandle = HandleOf(next);
    HideToolTip(/*keepRect=*/false);
    if (!NotifyParent(GridNotify::kFocusLost, reinterpret_cast<INT64>(next)))
        return;
    InvalidateItem(GetActiveIndex());
    // Losing the focus ends a drag. A release that comes later finds no capture, and OnLButtonUp
    // ignores it.
    EndTracking();
    // An owner that closes its drop-down on the notification has moved the focus elsewhere.
    if (nextHandle)
        ::SetFocus(nextHandle);
}

// Mouse

int CGridView::ValidItemAt(CPoint point) const
{
    const CPoint cell = ClientPointToCellPoint(point);
    // The point must lie in the cell's own rectangle and the cell must hold an item. Otherwise the
    // result is kNoItem, a press beside the items.
    return CellPointToClientRect(cell).PtInRect(point) && IsValidCell(cell) ? CellIndex(cell) : kNoItem;
}

void CGridView::TakeFocus()
{
    if (!HasFocus())
        SetFocus();
}

void CGridView::TakeFocusAndCapture()
{
    TakeFocus();
    if (!HasCapture())
        SetCapture();
}

void CGridView::BeginTracking(CPoint point)
{
    TakeFocusAndCapture();
    m_tracking = true;
    g_lastPress = point;
    BeginAutoscroll();
}

void CGridView::EndTracking()
{
    EndAutoscroll();
    // ::ReleaseCapture would also take the capture from another window of this thread, so
    // ownership is checked first.
    if (HasCapture())
        ::ReleaseCapture();
    m_tracking = false;
}

void CGridView::OnLButtonDown(UINT flags, CPoint point)
{
    if (!m_geometry.area.PtInRect(point))
        return;
    BeginTracking(point);
    const int item = ValidItemAt(point);
    if (item != kNoItem && UiaIsEnabled())
        UiaEvent_SelectEx(item, UiaSelType_Select);
    // kNoItem is passed on too, because a press beside the items clears the selection where an
    // empty one is allowed.
    DoLButtonDown(flags, item);
    OnLeftButtonDown(point);
}

void CGridView::OnLButtonUp(UINT, CPoint point)
{
    if (!HasCapture())
        return;
    // Tracking ends before the handler runs, since the handler notifies the owner, who may destroy
    // the window or start something that needs the mouse.
    EndTracking();
    OnLeftButtonUp(point);
}

void CGridView::OnLeftButtonUp(CPoint)
{
    HideToolTip(/*keepRect=*/false);
    // The owner hears of the new selection before the click, and the click is dropped if the
    // window did not survive the first message.
    if (ReportPendingSelection())
        SendCommand(GridCommand::kClick);
}

void CGridView::OnLButtonDblClk(UINT, CPoint point)
{
    if (!m_geometry.area.PtInRect(point))
        return;
    // Windows sends the second press as a double click instead of a button-down message, so
    // tracking has to begin here as well.
    BeginTracking(point);
    OnLeftButtonDblClk(point);
    Default();
}

void CGridView::OnLeftButtonDblClk(CPoint)
{
    SendCommand(GridCommand::kDoubleClick);
}

void CGridView::OnRButtonDown(UINT flags, CPoint point)
{
    TakeFocus();
    DoRButtonDown(flags, ValidItemAt(point));
    OnRightButtonDown(point);
}

void CGridView::OnRButtonUp(UINT, CPoint point)
{
    OnRightButtonUp(point);
}

void CGridView::OnRightButtonUp(CPoint point)
{
    // DoRButtonDown may have left a selection pending. The owner must know it before it is asked
    // for a context menu.
    if (!ReportPendingSelection())
        return;
    ::MapWindowPoints(m_hWnd, m_owner, &point, 1);
    // The value is the address of a local, in the owner's coordinates. It is good only during this
    // synchronous send, so the owner must copy the point to keep it.
    NotifyParent(GridNotify::kRightClick, reinterpret_cast<INT64>(&point));
}

void CGridView::OnMouseMove(UINT, CPoint point)
{
    TrackToolTip(point);
    if (m_hotTracking)
        HotTrack(point);
    // Both tests matter: SetSelection takes the capture without tracking, and another window can
    // take the capture while m_tracking is still set.
    if (m_tracking && HasCapture())
        OnMouseDrag(g_lastPress, point);
}

void CGridView::HotTrack(CPoint point)
{
    // Selecting a cell that is cut off would scroll, and a mouse at rest must not undo what the keys selected.
    const CPoint cell = ClientPointToCellPoint(point);
    const CRect rect = CellPointToClientRect(cell);
    if ((rect & m_geometry.area) != rect || !IsValidCell(cell) || point == m_lastHotPoint)
        return;
    m_lastHotPoint = point;
    // Nothing is reported, so the owner is not told about items that the mouse merely passes over.
    SetCurSel(CellIndex(cell));
}

void CGridView::OnMouseDrag(CPoint, CPoint to)
{
    if (m_geometry.area.PtInRect(to))
        NotifyParent(GridNotify::kDrag, CellIndex(ClientPointToCellPoint(to)));
}
