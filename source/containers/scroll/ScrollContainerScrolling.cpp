// The skinned scroll bars, the scroll handlers, programmatic scrolling, the wheel and the scroll keys.
#include "containers/hosted/HostedControl.h"
#include "containers/scroll/ScrollContainer.h"
#include "framework/Scope.h"

#include <algorithm>
#include <ranges>

namespace
{
constexpr int kWheelStep = WHEEL_DELTA;

bool SameRangeAndPage(const SCROLLINFO& a, const SCROLLINFO& b)
{
    return a.nMax == b.nMax && a.nPage == b.nPage;
}

/// The position that a scroll code leads to from old, held to the range; kept for a code that is none of them.
int ScrolledPosition(UINT code, int old, int kept, UINT thumb, const SCROLLINFO& info)
{
    const int page = static_cast<int>(info.nPage);
    int position = kept;
    switch (code)
    {
    case SB_LINEUP:
        position = old - 1;
        break;
    case SB_LINEDOWN:
        position = old + 1;
        break;
    case SB_PAGEUP:
        position = old - page;
        break;
    case SB_PAGEDOWN:
        position = old + page;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        position = static_cast<int>(thumb);
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        break;
    }
    return std::min(std::max(position, info.nMin), info.nMax - page + 1);
}
} // namespace

int CScrollContainer::ScrollUnit() const
{
    return std::max(m_nDefaultLineHeight, 1);
}

// When the bars are needed

bool CScrollContainer::IsVScrollNeeded(bool horzShown, int* total) const
{
    const int content = SumLineHeights(GetLineCount());
    if (total)
        *total = content;
    int available = GetClientRect().Height();
    if (m_bHasHScroll && !horzShown)
        available += kContainerBarSize;
    else if (!m_bHasHScroll && horzShown)
        available -= kContainerBarSize;
    return content > available;
}

bool CScrollContainer::IsHScrollNeeded(bool vertShown, int* width) const
{
    int available = GetClientRect().Width();
    if (available == 0)
    {
        if (width)
            *width = 0;
        return false;
    }
    const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
    if (m_bHasVScroll && !vertShown)
        available += bar;
    else if (!m_bHasVScroll && vertShown)
        available -= bar;

    // Every line of a set has the same controls, so the first shown line of each set stands for all of them.
    int right = 0;
    bool measured[kControlSetCount] = {};
    int sets = 0;
    const auto defined = std::ranges::count_if(m_nControlCount, [](int count) { return count > 0; });
    for (const auto& line : m_Lines)
    {
        if (sets == defined)
            break;
        if (!line->bShown || line->nHeight < 1 || measured[line->nControlSet])
            continue;
        measured[line->nControlSet] = true;
        ++sets;
        const auto defs = GetControlDefs(line->nControlSet);
        for (size_t i = 0; i < defs.size(); ++i)
            if (defs[i].nTab == m_nCurrentTab && line->pControls[i])
                right = std::max<int>(right, line->pControls[i]->GetControlRect().right);
    }
    const int content = 1 + right;
    if (width)
        *width = content;
    return content > available;
}

void CScrollContainer::SetScrollBarOption(int bar, EScrollBarOptions option, bool update)
{
    EScrollBarOptions& stored = bar == SB_HORZ ? m_eHScrollOption : m_eVScrollOption;
    if (stored == option)
        return;
    stored = option;
    if (update)
        UpdateScrollBars();
}

EScrollBarOptions CScrollContainer::GetScrollBarOption(int bar) const
{
    return bar == SB_HORZ ? m_eHScrollOption : m_eVScrollOption;
}

// Showing and ranging the bars

void CScrollContainer::MirrorBarInfo(bool vertical, const SCROLLINFO& info)
{
    (vertical ? m_VScrollInfo : m_HScrollInfo) = info;
    if (!m_hWnd)
        return;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    SCROLLINFO own = MakeScrollInfo(SIF_RANGE | SIF_PAGE);
    if (::GetScrollInfo(m_hWnd, bar, &own) && own.nMin == info.nMin && SameRangeAndPage(own, info))
    {
        ::SetScrollPos(m_hWnd, bar, info.nPos, FALSE);
        return;
    }
    // A new range has the system show the window's own bar, which is hidden again before anything is drawn. The
    // client area shrinks and grows back meanwhile, which is no resize: those WM_SIZEs are not handled.
    // Turning the drawing off and on clears and sets WS_VISIBLE, so a container that is hidden, or whose owner has
    // turned its drawing off, is left as it is; nothing of it is drawn meanwhile anyway. With the drawing off, the
    // system drops what was to be painted, the children's too, so all of it is painted again.
    const TScopedValue mirroring(m_bMirroringBars, true);
    const bool drawn = (GetStyle() & WS_VISIBLE) != 0;
    if (drawn)
        SendMessage(WM_SETREDRAW, FALSE);
    ::SetScrollInfo(m_hWnd, bar, &info, FALSE);
    ::ShowScrollBar(m_hWnd, SB_BOTH, FALSE);
    if (drawn)
    {
        SendMessage(WM_SETREDRAW, TRUE);
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

void CScrollContainer::SetBarInfo(CSKScrollBar& bar, const SCROLLINFO& info, bool redraw)
{
    MirrorBarInfo(&bar == &m_wndVScroll, info);
    bar.SetScrollInfo(&info, redraw);
    if (m_hWnd)
        InvalidateRect(nullptr, FALSE);
}

void CScrollContainer::ShowBar(CSKScrollBar& bar, const CRect& place, bool enable)
{
    bar.EnableWindow(enable);
    bar.ShowWindow(SW_SHOW);
    bar.MoveWindow(place, TRUE);
}

void CScrollContainer::HideBar(CSKScrollBar& bar)
{
    bar.EnableWindow(FALSE);
    bar.ShowWindow(SW_HIDE);
}

bool CScrollContainer::SendBarShown(bool vertical, bool shown)
{
    if (!m_pNotifyWnd)
        return true;
    const CWindowWatch watch(*this);
    m_pNotifyWnd->SendMessage(WM_CONTAINER_SCROLLBARS, reinterpret_cast<WPARAM>(this),
                              MakeContainerParam(vertical ? 1 : 0, shown ? 1 : 0));
    return !watch.IsObjectDeleted();
}

CScrollContainer::SBarsNeeded CScrollContainer::BarsNeeded() const
{
    SBarsNeeded needed;
    needed.horizontal = IsHScrollNeeded(m_eVScrollOption == kScrollBarAlways, &needed.contentWidth);
    if (m_eHScrollOption != kScrollBarAutomatic)
        needed.horizontal = m_eHScrollOption == kScrollBarAlways;
    needed.vertical = IsVScrollNeeded(m_eHScrollOption == kScrollBarAlways, &needed.contentHeight);
    if (m_eVScrollOption != kScrollBarAutomatic)
        needed.vertical = m_eVScrollOption == kScrollBarAlways;
    // One bar takes room from the other direction, which may then need its bar too.
    if (needed.horizontal != needed.vertical)
    {
        if (needed.horizontal && m_eVScrollOption != kScrollBarNever && IsVScrollNeeded(true, nullptr))
            needed.vertical = true;
        else if (needed.vertical && m_eHScrollOption != kScrollBarNever && IsHScrollNeeded(true, nullptr))
            needed.horizontal = true;
    }
    return needed;
}

bool CScrollContainer::UpdateVerticalBar(const SBarsNeeded& needed, const CRect& client, int height, int unit,
                                         int* backTo)
{
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    info.nMin = 0;
    info.nMax = needed.contentHeight / unit - 1;
    info.nPage = std::max(height / unit, 1);
    info.nPos = m_nVPos / unit;
    const int page = static_cast<int>(info.nPage);
    *backTo = -1;
    if (info.nPos != 0 && info.nMax < page)
        *backTo = 0;
    else if (info.nPos > 0 && info.nPos > info.nMax - page + 1)
        *backTo = info.nMax - page + 1;
    // With both bars, each stops short of the corner, so that neither covers the other's arrow.
    const CRect place(client.right - kContainerBarSize, 0, client.right,
                      client.bottom - (needed.horizontal ? kContainerBarSize : 0));
    if (!SameRangeAndPage(info, m_VScrollInfo))
        SetBarInfo(m_wndVScroll, info, /*redraw=*/true);
    if (needed.vertical)
    {
        // Enabled when the lines fill the view, and always the first time it shows.
        ShowBar(m_wndVScroll, place, (info.nMax + 1) * unit >= client.Height() || !m_bHasVScroll);
        if (!m_bHasVScroll)
        {
            m_bHasVScroll = true;
            return SendBarShown(/*vertical=*/true, /*shown=*/true);
        }
    }
    else if (m_bHasVScroll)
    {
        HideBar(m_wndVScroll);
        m_bHasVScroll = false;
        return SendBarShown(/*vertical=*/true, /*shown=*/false);
    }
    return true;
}

bool CScrollContainer::UpdateHorizontalBar(const SBarsNeeded& needed, const CRect& client, int width, int* backTo)
{
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    info.nMin = 0;
    info.nMax = needed.contentWidth;
    info.nPage = std::max(std::min(needed.contentWidth, width), 1);
    info.nPos = m_nHPos;
    const int page = static_cast<int>(info.nPage);
    *backTo = info.nPos > 0 && info.nPos > info.nMax - page + 1 ? info.nMax - page + 1 : -1;
    const CRect place(0, client.bottom - kContainerBarSize, client.right - (needed.vertical ? kContainerBarSize : 0),
                      client.bottom);
    if (!SameRangeAndPage(info, m_HScrollInfo))
        SetBarInfo(m_wndHScroll, info, /*redraw=*/needed.horizontal);
    if (needed.horizontal)
    {
        ShowBar(m_wndHScroll, place, info.nMax > width || !m_bHasHScroll);
        if (!m_bHasHScroll)
        {
            m_bHasHScroll = true;
            return SendBarShown(/*vertical=*/false, /*shown=*/true);
        }
        return true;
    }
    HideBar(m_wndHScroll);
    if (m_bHasHScroll)
    {
        m_bHasHScroll = false;
        return SendBarShown(/*vertical=*/false, /*shown=*/false);
    }
    return true;
}

bool CScrollContainer::ScrollBarBackTo(bool vertical, int position, int unit)
{
    const CWindowWatch watch(*this);
    if (vertical)
        OnVScroll(SB_THUMBPOSITION, position, nullptr);
    else
        OnHScroll(SB_THUMBPOSITION, position, nullptr);
    if (watch.IsObjectDeleted())
        return false;
    if (vertical)
        OnVScroll(SB_ENDSCROLL, 0, nullptr);
    else
        OnHScroll(SB_ENDSCROLL, 0, nullptr);
    (vertical ? m_nVPos : m_nHPos) = vertical ? position * unit : position;
    SCROLLINFO moved = vertical ? m_VScrollInfo : m_HScrollInfo;
    moved.nPos = position;
    MirrorBarInfo(vertical, moved);
    (vertical ? m_wndVScroll : m_wndHScroll).SetScrollPos(position);
    if (m_bScrollNotify && m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(vertical ? WM_CONTAINER_VSCROLL : WM_CONTAINER_HSCROLL,
                                  reinterpret_cast<WPARAM>(this), MakeContainerParam(position, position));
    return !watch.IsObjectDeleted();
}

void CScrollContainer::UpdateScrollBars()
{
    if (m_bParentHandlesScroll)
    {
        if (m_pNotifyWnd)
            m_pNotifyWnd->SendMessage(WM_CONTAINER_KEY, reinterpret_cast<WPARAM>(this), 0);
        return;
    }
    if (!m_hWnd)
        return;
    // The owner may destroy the container in its answer to any message sent from here.
    const int unit = ScrollUnit();
    const CRect client = GetClientRect();
    const SBarsNeeded needed = BarsNeeded();
    const auto corrected = [](int size, bool shown, bool needed) {
        return size + (shown && !needed ? kContainerBarSize : 0) - (!shown && needed ? kContainerBarSize : 0);
    };
    const int width = corrected(client.Width(), m_bHasVScroll, needed.vertical);
    const int height = corrected(client.Height(), m_bHasHScroll, needed.horizontal);

    int backToV = -1, backToH = -1;
    if (!UpdateVerticalBar(needed, client, height, unit, &backToV) ||
        !UpdateHorizontalBar(needed, client, width, &backToH))
        return;
    if (backToH != -1 && !ScrollBarBackTo(/*vertical=*/false, backToH, unit))
        return;
    if (backToV != -1 && !ScrollBarBackTo(/*vertical=*/true, backToV, unit))
        return;
    RebuildToolTips();
}

// The scroll handlers

CRect CScrollContainer::GetScrollArea() const
{
    CRect area = GetClientRect();
    if (IsVScrollBarVisible())
        area.right -= kContainerBarSize;
    if (IsHScrollBarVisible())
        area.bottom -= kContainerBarSize;
    return area;
}

void CScrollContainer::OnVScroll(UINT code, UINT pos, CWnd*)
{
    ScrollAlong(/*vertical=*/true, code, pos);
}

void CScrollContainer::OnHScroll(UINT code, UINT pos, CWnd*)
{
    ScrollAlong(/*vertical=*/false, code, pos);
}

void CScrollContainer::ScrollAlong(bool vertical, UINT code, UINT pos)
{
    if (code == SB_ENDSCROLL)
    {
        if (!IsUpdateLocked())
            RebuildToolTips();
        return;
    }
    CSKScrollBar& bar = vertical ? m_wndVScroll : m_wndHScroll;
    const int old = bar.GetScrollPos();
    SCROLLINFO info = MakeScrollInfo(SIF_ALL);
    if (!bar.GetScrollInfo(&info))
        return;
    MirrorBarInfo(vertical, info);
    if (info.nMax < 1 || info.nPage == 0)
        return;
    // The codes of the two directions share their numbers: SB_LINELEFT is SB_LINEUP, SB_LEFT is SB_TOP.
    // An unknown code keeps the view where it is; horizontally that is m_nHPos, which SetHPosition may have moved
    // away from the bar.
    const int position = ScrolledPosition(code, old, vertical ? old : m_nHPos, pos, info);
    if (m_bScrollNotify && m_pNotifyWnd)
    {
        // The owner may destroy the container in its answer.
        const CWindowWatch watch(*this);
        m_pNotifyWnd->SendMessage(vertical ? WM_CONTAINER_VSCROLL : WM_CONTAINER_HSCROLL,
                                  reinterpret_cast<WPARAM>(this), MakeContainerParam(old, position));
        if (watch.IsObjectDeleted())
            return;
    }
    info.nPos = position;
    MirrorBarInfo(vertical, info);
    bar.SetScrollPos(position);
    // Vertical positions count default line heights, horizontal ones pixels.
    const int unit = vertical ? ScrollUnit() : 1;
    (vertical ? m_nVPos : m_nHPos) = position * unit;
    const int shift = (old - position) * unit;
    const CRect area = GetScrollArea();
    ::ScrollWindowEx(m_hWnd, vertical ? 0 : shift, vertical ? shift : 0, &area, &area, nullptr, nullptr,
                     SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    UpdateWindow();
}

// Programmatic scrolling

bool CScrollContainer::ScrollTo(int pos, int bar)
{
    if (bar != SB_HORZ && bar != SB_VERT)
        return false;
    CSKScrollBar& control = bar == SB_VERT ? m_wndVScroll : m_wndHScroll;
    int minimum = 0, maximum = 0;
    control.GetScrollRange(&minimum, &maximum);
    if (pos < minimum || pos > maximum)
        return false;
    m_bScrollNotify = false;
    if (bar == SB_VERT)
    {
        OnVScroll(SB_THUMBPOSITION, pos, nullptr);
        OnVScroll(SB_ENDSCROLL, 0, nullptr);
    }
    else
    {
        OnHScroll(SB_THUMBPOSITION, pos, nullptr);
        OnHScroll(SB_ENDSCROLL, 0, nullptr);
    }
    m_bScrollNotify = true;
    return true;
}

void CScrollContainer::ScrollToLinePosition(int position)
{
    int minimum = 0, maximum = 0;
    m_wndVScroll.GetScrollRange(&minimum, &maximum);
    OnVScroll(SB_THUMBPOSITION, std::max(std::min(position, maximum), 0), nullptr);
    OnVScroll(SB_ENDSCROLL, 0, nullptr);
    // The bar stops at maximum - page + 1: the view follows where it stopped, not where it was asked to go.
    m_nVPos = std::max(m_wndVScroll.GetScrollPos(), 0) * ScrollUnit();
}

bool CScrollContainer::SetFirstVisibleLine(int line)
{
    const int top = SumLineHeights(line);
    if (top == -1)
        return false;
    ScrollToLinePosition(top / ScrollUnit());
    return true;
}

bool CScrollContainer::CenterLine(int line)
{
    if (!GetLine(line))
        return false;
    const int top = SumLineHeights(line);
    if (top == -1)
        return false;
    const int middle = top + GetLineHeight(line) / 2 - GetClientRect().Height() / 2;
    ScrollToLinePosition(middle / ScrollUnit());
    return true;
}

// The wheel and the keys

BOOL CScrollContainer::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    ScreenToClient(&point);
    // The focused control and each step tell the owner, which may destroy the container.
    const CWindowWatch watch(*this);
    if (RouteMouseWheelMessage(flags, point, delta) || watch.IsObjectDeleted())
        return TRUE;
    m_nWheelDelta += delta;
    while (!watch.IsObjectDeleted() && m_nWheelDelta >= kWheelStep)
    {
        m_nWheelDelta -= kWheelStep;
        ScrollVertically(SB_LINEUP);
    }
    while (!watch.IsObjectDeleted() && m_nWheelDelta <= -kWheelStep)
    {
        m_nWheelDelta += kWheelStep;
        ScrollVertically(SB_LINEDOWN);
    }
    return TRUE;
}

void CScrollContainer::ScrollVertically(UINT code)
{
    const CWindowWatch watch(*this);
    OnVScroll(code, 0, nullptr);
    if (!watch.IsObjectDeleted())
        OnVScroll(SB_ENDSCROLL, 0, nullptr);
}

void CScrollContainer::ScrollByKey(UINT key)
{
    switch (key)
    {
    case VK_PRIOR:
        ScrollVertically(SB_PAGEUP);
        break;
    case VK_NEXT:
        ScrollVertically(SB_PAGEDOWN);
        break;
    case VK_HOME:
        ScrollVertically(SB_TOP);
        break;
    case VK_END:
        ScrollVertically(SB_BOTTOM);
        break;
    case VK_UP:
        ScrollVertically(SB_LINEUP);
        break;
    case VK_DOWN:
        ScrollVertically(SB_LINEDOWN);
        break;
    case VK_LEFT:
        OnHScroll(SB_LINELEFT, 0, nullptr);
        break;
    case VK_RIGHT:
        OnHScroll(SB_LINERIGHT, 0, nullptr);
        break;
    default:
        break;
    }
}

void CScrollContainer::OnSize(UINT, int cx, int cy)
{
    Default();
    if (cx != 0 && cy != 0)
        RebuildToolTips();
}
