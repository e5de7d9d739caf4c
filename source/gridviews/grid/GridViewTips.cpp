// The tip that shows when the mouse rests on a cell, and the timer that it shares with a drag.
#include "gridviews/grid/GridView.h"

namespace
{
constexpr UINT kAutoscrollPeriodMs = 200;
constexpr int kTickThatShowsTip = 1;
constexpr int kLastTickWithTip = 10;
constexpr int kMostTicks = 32767;

/// The mouse counts as resting while it stays as close as the two clicks of a double click must.
CRect RestingRect(CPoint point)
{
    const CSize size(::GetSystemMetrics(SM_CXDOUBLECLK), ::GetSystemMetrics(SM_CYDOUBLECLK));
    return {point - CSize(size.cx / 2, size.cy / 2), size};
}
} // namespace

void CGridView::BeginAutoscroll()
{
    if (!IsInAutoscroll())
        m_autoscrollTimer.Start(m_hWnd, kAutoscrollPeriodMs);
}

void CGridView::EndAutoscroll()
{
    m_autoscrollTimer.Stop();
}

void CGridView::TrackToolTip(CPoint point)
{
    if (!m_tipRect.IsRectEmpty() && !m_tipRect.PtInRect(point))
        HideToolTip(/*keepRect=*/false);
    if (m_tipTimer.IsRunning())
        return;

    m_tipTicks = 0;
    const CPoint cell = ClientPointToCellPoint(point);
    const CRect rect = CellPointToClientRect(cell);
    const bool isOnCell = IsValidCell(cell) && IsVisibleCell(cell) && rect.PtInRect(point);
    m_tipRect = isOnCell ? rect & RestingRect(point) : CRect();
    if (!m_tipRect.IsRectEmpty())
        m_tipTimer.Start(m_hWnd, ::GetDoubleClickTime());
}

void CGridView::OnTimer(UINT_PTR id)
{
    if (id != kTimer)
        return;
    if (m_tipTicks < kMostTicks)
        ++m_tipTicks;

    const CPoint mouse = GetCursorPosition();
    if (!(m_tip.GetStyle() & WS_VISIBLE))
    {
        if (m_tipTicks == kTickThatShowsTip)
            ShowToolTipAt(mouse);
    }
    else if (!m_tipRect.PtInRect(mouse))
        HideToolTip(/*keepRect=*/false);
    else if (m_tipTicks > kLastTickWithTip)
        m_tip.HideTip(); // The timer and the rectangle stay, so that it does not come back in this cell.
}

void CGridView::ShowToolTipAt(CPoint mouse)
{
    CRect window = GetWindowRect();
    ScreenToClient(&window);
    const CPoint cell = ClientPointToCellPoint(mouse);
    const int index = CellIndex(cell);
    if (!window.PtInRect(mouse) || index < 0 || index >= GetNumCells())
        return;

    m_tipRect = CellPointToClientRect(cell);
    if (const CString text = GetCellTooltip(index); !text.IsEmpty())
    {
        CPoint location = GetTooltipLocation(m_tipRect, mouse);
        ClientToScreen(&location);
        m_tip.Init(location, text);
        m_tip.ShowTip();
    }
    UpdateWindow();
}

void CGridView::HideToolTip(bool keepRect)
{
    // This runs on every move of the mouse, and hiding a window is not cheap.
    if (m_tip.GetStyle() & WS_VISIBLE)
        m_tip.HideTip();
    if (!keepRect)
        m_tipRect.SetRectEmpty();
    m_tipTimer.Stop();
}

void CGridView::OnShowWindow(BOOL show, UINT)
{
    if (!show)
        HideToolTip(/*keepRect=*/false);
}
