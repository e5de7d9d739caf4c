// The swatch grid's mouse: clicks, the press, the cursor and the tips.
#include "colour/materials/SwatchGridWnd.h"

#include "colour/materials/SwatchMouse.h"
#include "controls/tips/TipSupport.h"
#include "framework/CommonControls.h"
#include "framework/Scope.h"

namespace
{
/// Shared by every grid of the process.
STipClock s_tipClock;

bool IsAnyButtonDown(UINT flags)
{
    return flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
}
} // namespace

void CSwatchGridWnd::StopTip()
{
    if (!m_tipTimers.IsRunning())
        return;
    m_tipTimers.Stop();
    m_tip.HideToolTip();
}

void CSwatchGridWnd::TrackHoverAndLeave()
{
    TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    ::TrackMouseEvent(&track);
}

void CSwatchGridWnd::OnLButtonDown(UINT, CPoint point)
{
    StopTip();
    const int index = GetIdxFromPt(point);
    if (m_pressed || index < 0)
        return;
    PressSwatch(index);
}

void CSwatchGridWnd::PressSwatch(int index)
{
    m_pressed = true;
    // The press holds over the whole tile that the hit test gives the swatch, the frame's left and top line with
    // it: measured by the cell alone, a press on the cell's last column or row would end at the first move, and the
    // click would be lost with the pointer still on the swatch. With dragging off, leaving the swatch does not end
    // the press.
    const CRect cellRect = m_layout.CellHitRect(index - m_firstVisible);
    const SPressEnd end = RunSwatchPress(*this, [&](CPoint at) { return m_dragEnabled && !cellRect.PtInRect(at); });
    if (end.windowGone)
        return;
    if (end.releasedAt)
    {
        OnLButtonUp(0, *end.releasedAt);
        return;
    }
    m_pressed = false;
    if (end.left)
        ExecuteLocalDragDrop(index);
}

void CSwatchGridWnd::OnLButtonUp(UINT, CPoint point)
{
    StopTip();
    if (std::exchange(m_pressed, false))
    {
        if (const int index = GetIdxFromPt(point); index >= 0)
            m_source->SwatchClicked(index, /*leftButton=*/true);
    }
}

void CSwatchGridWnd::OnRButtonUp(UINT, CPoint point)
{
    StopTip();
    if (const int index = GetIdxFromPt(point); index >= 0)
        m_source->SwatchClicked(index, /*leftButton=*/false);
}

void CSwatchGridWnd::OnLButtonDblClk(UINT, CPoint point)
{
    StopTip();
    if (GetIdxFromPt(point) >= 0)
        m_source->SwatchDoubleClicked();
    Default();
}

void CSwatchGridWnd::OnMouseMove(UINT flags, CPoint point)
{
    TrackHoverAndLeave();
    if (const int index = GetIdxFromPt(point); index != m_hoverIndex)
    {
        m_hoverIndex = index;
        StopTip();
    }
    if (m_tipTimers.IsRunning() || IsAnyButtonDown(flags) || !GetSharedToolTipCtrl())
        return;
    m_tipTimers.delay.Start(m_hWnd, static_cast<UINT>(SharedTipDelay(TTDT_INITIAL)));
}

LRESULT CSwatchGridWnd::OnMouseEnter(WPARAM, LPARAM)
{
    SetFocus();
    TrackHoverAndLeave();
    return 0;
}

BOOL CSwatchGridWnd::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    const CPoint point = GetCursorPosition();
    if (m_layout.area.PtInRect(point) && GetIdxFromPt(point) >= 0)
    {
        ::SetCursor(m_cursor);
        return TRUE;
    }
    return CWnd::OnSetCursor(window, hitTest, message);
}

void CSwatchGridWnd::OnTimer(UINT_PTR id)
{
    if (!s_tipClock.inTimer && (id == kTipDelayTimer || id == kTipTrackTimer))
    {
        const TScopedValue guard(s_tipClock.inTimer, true);
        if (id == kTipDelayTimer)
            ShowTipOfHoveredSwatch();
        else
            FollowTip();
    }
    Default();
}

void CSwatchGridWnd::ShowTipOfHoveredSwatch()
{
    const int index = GetIdxFromPt(GetCursorPosition());
    const bool same = index == m_hoverIndex;
    m_hoverIndex = index;
    m_tipTimers.delay.Stop();
    // Resting on no swatch shows nothing and asks the host nothing.
    if (same && index >= 0)
    {
        CString title;
        CString text;
        m_source->GetSwatchTipTitle(index, title);
        m_source->GetSwatchTipText(index, text);
        m_tip.UpdateTipTitleText(title);
        m_tip.UpdateTipText(text);
        m_tip.ShowToolTip(this, nullptr);
        s_tipClock.elapsedMs = 0;
    }
    m_tipTimers.track.Start(m_hWnd, STipClock::kTickMs);
}

void CSwatchGridWnd::FollowTip()
{
    const int index = GetIdxFromPt(GetCursorPosition());
    const bool same = index == m_hoverIndex;
    m_hoverIndex = index;
    if (s_tipClock.TickPastAutoPop())
        m_tip.HideToolTip();
    if (!same || IsAnyMouseButtonHeld())
    {
        m_tipTimers.Stop();
        m_tip.HideToolTip();
        s_tipClock.elapsedMs = 0;
    }
}
