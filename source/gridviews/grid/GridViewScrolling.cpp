#include "gridviews/grid/GridView.h"

namespace
{
/// The part of a notch that the wheel has turned without scrolling, over whichever grid.
int g_wheelRemainder = 0;

DWORD StyleOfBar(int bar)
{
    return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
}
} // namespace

void CGridView::UpdateScroll()
{
    if (!m_hWnd)
        return;
    UpdateScrollBar(SB_HORZ, m_geometry.counts.cx, m_geometry.maxOrigin.cx, m_geometry.origin.x);
    UpdateScrollBar(SB_VERT, m_geometry.counts.cy, m_geometry.maxOrigin.cy, m_geometry.origin.y);
}

void CGridView::UpdateScrollBar(int bar, int count, int maxOrigin, int origin)
{
    if (maxOrigin != 0)
    {
        const SCROLLINFO info{.cbSize = sizeof info,
                              .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                              .nMin = 0,
                              .nMax = count - 1,
                              .nPage = static_cast<UINT>(count - maxOrigin),
                              .nPos = origin,
                              .nTrackPos = 0};
        ::SetScrollInfo(m_hWnd, bar, &info, /*redraw=*/TRUE);
    }
    else if (GetStyle() & StyleOfBar(bar))
    {
        SetScrollRange(bar, 0, 0);
        ModifyStyle(StyleOfBar(bar), 0);
    }
}

void CGridView::UpdateNewScrollbar()
{
    if (const CWnd* parent = m_skinned ? GetParent() : nullptr)
        parent->SendMessage(WM_UPDATE_NEW_SCROLL);
}

/// A scroll message has room for only the low 16 bits of the thumb's position; our own bar knows the rest.
UINT CGridView::WholeThumbPosition(int bar, UINT thumb, const CWnd* sender) const
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    const bool hasOwnBar = !sender && (GetStyle() & StyleOfBar(bar)) && ::GetScrollInfo(m_hWnd, bar, &info);
    // When the two disagree, the message is a program's and the thumb is not being dragged.
    return hasOwnBar && LOWORD(info.nTrackPos) == LOWORD(thumb) ? info.nTrackPos : thumb;
}

int CGridView::TranslateScrollBar(UINT code, UINT thumb, int minimum, int current, int maximum, int page)
{
    switch (code)
    {
    case SB_LINEUP:
        return current - 1;
    case SB_LINEDOWN:
        return current + 1;
    case SB_PAGEUP:
        return current - page;
    case SB_PAGEDOWN:
        return current + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return static_cast<int>(thumb);
    case SB_TOP:
        return minimum;
    case SB_BOTTOM:
        return maximum;
    default:
        return current;
    }
}

void CGridView::OnHScroll(UINT code, UINT thumb, CWnd* bar)
{
    CPoint origin = m_geometry.origin;
    origin.x = TranslateScrollBar(code, WholeThumbPosition(SB_HORZ, thumb, bar), 0, origin.x, m_geometry.maxOrigin.cx,
                                  m_geometry.Page().cx);
    SetCellOrigin(origin);
}

void CGridView::OnVScroll(UINT code, UINT thumb, CWnd* bar)
{
    CPoint origin = m_geometry.origin;
    origin.y = TranslateScrollBar(code, WholeThumbPosition(SB_VERT, thumb, bar), 0, origin.y, m_geometry.maxOrigin.cy,
                                  m_geometry.Page().cy);
    SetCellOrigin(origin);
}

BOOL CGridView::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    g_wheelRemainder += delta;
    const int notches = g_wheelRemainder / WHEEL_DELTA;
    if (notches == 0)
        return CWnd::OnMouseWheel(flags, delta, point);
    g_wheelRemainder %= WHEEL_DELTA;
    MoveCellOrigin(0, -notches);
    UpdateNewScrollbar();
    return TRUE;
}

/// The one place where scrolling moves the origin. True when it moved; the caller then has the cells redrawn.
bool CGridView::ScrollTo(CPoint origin)
{
    origin = m_geometry.NearestOrigin(origin);
    if (origin == m_geometry.origin)
        return false;
    m_geometry.origin = origin;
    HideToolTip(/*keepRect=*/false);
    UpdateScroll();
    return true;
}

void CGridView::SetCellOrigin(CPoint origin)
{
    // Moving the pixels would be quicker, but a derived grid may draw things that do not scroll with the cells.
    if (ScrollTo(origin))
        Invalidate(/*erase=*/FALSE);
}

bool CGridView::MakeCellVisible(CPoint cell)
{
    if (!m_hWnd)
        return false;
    const bool scrolled = ScrollTo(m_geometry.OriginShowing(cell));
    UpdateNewScrollbar();
    return scrolled;
}

void CGridView::MakeSelItemVisible(int index)
{
    if (m_geometry.counts.cx > 0 && MakeCellVisible(CellFromIndex(index)))
        InvalidateRect(m_geometry.area, /*erase=*/FALSE);
}
