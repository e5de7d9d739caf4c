// The tab stack in the panel's non-client area, and the message centre below the panel.
#include "panels/panel/CommandPanel.h"

#include "framework/DeviceContext.h"

#include "framework/WinApp.h"
#include "panels/msgcenter/MsgCenter.h"
#include "xui/VisualManager.h"
#include <windowsx.h>

#include <span>

namespace
{
/// How far each entry of the stack reaches over the one before it.
constexpr int kTabOverlap = 18;
/// The room between the top band's last tab and the client area.
constexpr int kTopBandMargin = 20;
constexpr int kClientSideMargin = 7;
/// Above this window-relative height an empty spot of the panel acts as the main window's caption.
constexpr int kCaptionHeight = 55;
constexpr int kMsgCenterOpenHeight = 207;
constexpr int kMsgCenterClosedHeight = 10;
constexpr UINT kMsgCenterId = 0xFFFF;
} // namespace

CPageElement* CCommandPanel::HitTabList(CPoint point)
{
    // Each entry is drawn over the last rows of the one before it, so the later entry is asked first: the message
    // centre's buttons stand in those rows of the tab above it.
    for (auto entry = m_tabs.rbegin(); entry != m_tabs.rend(); ++entry)
        if (CPageElement* hit = (*entry)->HitTest(point))
            return hit;
    return nullptr;
}

CPageElement* CCommandPanel::HighlightedInTabList()
{
    for (CPageElement* entry : m_tabs)
        if (CPageElement* highlighted = entry->GetHighlighted())
            return highlighted;
    return nullptr;
}

CPoint CCommandPanel::NonClientRects(CRect& window, CRect& client) const
{
    window = GetWindowRect();
    const CPoint screenOrigin = window.TopLeft();
    client = GetClientRect();
    if (GetStyle() & WS_VSCROLL)
        client.right += ::GetSystemMetrics(SM_CXVSCROLL);
    ClientToScreen(&client);
    client.OffsetRect(-screenOrigin.x, -screenOrigin.y);
    window.OffsetRect(-screenOrigin.x, -screenOrigin.y);
    return screenOrigin;
}

void CCommandPanel::DrawNCArea(CDC* dc, bool measure)
{
    CRect window, client;
    const CPoint screenOrigin = NonClientRects(window, client);
    if (!m_initialized)
    {
        if (!measure)
        {
            const CSavedDC saved(*dc);
            dc->ExcludeClipRect(client);
            dc->FillSolidRect(window, ::GetSysColor(COLOR_WINDOW));
        }
        return;
    }
    if (!measure && !m_nonClientStale && m_nonClientImage && m_nonClientImage->DrawCachedImage(dc, window, client))
        return;
    m_nonClientStale = true;
    if (!m_nonClientImage)
        m_nonClientImage = std::make_unique<CXCachedImage>();
    m_nonClientImage->Create(dc, window.Width(), window.Height());
    CXUIVisualManager::GetInstance()->DrawCommandPanelBackground(screenOrigin, m_nonClientImage.get(), window, client,
                                                                 measure);
    LayOutBottomBand(LayOutTopBand(measure), window.bottom, measure);
    if (measure)
        return;
    m_nonClientImage->DrawCachedImage(dc, window, client);
    m_nonClientStale = false;
}

size_t CCommandPanel::LayOutTopBand(bool measure)
{
    // The entries up to the active tab (or the first tab when none is active) stand above the client area.
    const COutlookTab* active = GetActiveTab();
    const auto endsTopBand = [&](size_t index) { return active ? m_tabs[index] == active : index == 1; };
    m_topBand = 0;
    size_t next = 0;
    while (next < m_tabs.size())
    {
        CPageElement* entry = m_tabs[next];
        entry->SetLocation(CPoint(0, m_topBand));
        entry->Draw(m_nonClientImage.get(), measure);
        m_topBand += entry->GetHeight() - kTabOverlap;
        if (endsTopBand(next++))
            break;
    }
    if (m_topBand != 0)
        m_topBand += kTopBandMargin;
    return next;
}

void CCommandPanel::LayOutBottomBand(size_t first, int windowBottom, bool measure)
{
    const auto below = std::span(m_tabs).subspan(std::min(first, m_tabs.size()));
    // An entry added since the last pass has no height yet; the band must not be summed from it.
    if (measure)
        for (CPageElement* entry : below)
            entry->Draw(m_nonClientImage.get(), /*measure=*/true);
    m_bottomBand = 0;
    for (CPageElement* entry : below)
        m_bottomBand += entry->GetHeight() - kTabOverlap;
    if (m_bottomBand != 0)
        m_bottomBand += kTabOverlap;
    int y = windowBottom - m_bottomBand;
    for (CPageElement* entry : below)
    {
        entry->SetLocation(CPoint(0, y));
        entry->Draw(m_nonClientImage.get(), measure);
        y += entry->GetHeight() - kTabOverlap;
    }
}

void CCommandPanel::InvalidateNCArea()
{
    if (!GetSafeHwnd())
        return;
    m_nonClientStale = true;
    {
        CWindowDC dc(this);
        DrawNCArea(&dc, /*measure=*/true);
    }
    // Painting lays the bands out too, so the comparison is with the bands that the frame was measured with.
    if (m_frameBands == std::pair(m_topBand, m_bottomBand))
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_FRAME);
    else
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CCommandPanel::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params)
{
    {
        CWindowDC dc(this);
        DrawNCArea(&dc, /*measure=*/true);
    }
    m_frameBands = {m_topBand, m_bottomBand};
    RECT& proposed = params->rgrc[0];
    proposed.top += m_topBand;
    proposed.bottom -= m_bottomBand;
    proposed.left += kClientSideMargin;
    proposed.right -= kClientSideMargin;
    proposed.bottom = std::max(proposed.bottom, proposed.top);
    proposed.right = std::max(proposed.right, proposed.left);
    DefWindowProc(WM_NCCALCSIZE, calcValidRects, reinterpret_cast<LPARAM>(params));
}

void CCommandPanel::OnNcPaint()
{
    {
        CWindowDC dc(this);
        DrawNCArea(&dc, /*measure=*/false);
    }
    Default();
}

LRESULT CCommandPanel::OnNcHitTest(CPoint point)
{
    const LRESULT hit = Default();
    if (hit != HTNOWHERE)
        return hit;
    CRect client = GetClientRect();
    ClientToScreen(&client);
    if (client.PtInRect(point))
        return HTCLIENT;
    if (GetWindowRect().PtInRect(point))
        return HTBORDER;
    return hit;
}

LRESULT CCommandPanel::OnNcMouseMoveMessage(WPARAM, LPARAM screen)
{
    const CRect window = GetWindowRect();
    const CPoint point(GET_X_LPARAM(screen) - window.left, GET_Y_LPARAM(screen) - window.top);
    CPageElement* hit = HitTabList(point);
    CPageElement* highlighted = HighlightedInTabList();
    if (hit && hit != highlighted)
    {
        hit->SetHighlighted(true);
        if (highlighted)
            highlighted->SetHighlighted(false);
        InvalidateNCArea();
    }
    else if (!hit && highlighted)
    {
        highlighted->SetHighlighted(false);
        InvalidateNCArea();
    }
    Default();
    if (!m_trackingMouse)
    {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_NONCLIENT, GetSafeHwnd(), HOVER_DEFAULT};
        ::TrackMouseEvent(&track);
        m_trackingMouse = true;
    }
    return 0;
}

LRESULT CCommandPanel::OnNCMouseLeave(WPARAM, LPARAM)
{
    if (CPageElement* highlighted = HighlightedInTabList())
    {
        highlighted->SetHighlighted(false);
        InvalidateNCArea();
    }
    m_trackingMouse = false;
    return 0;
}

void CCommandPanel::PressInTabStack(CPoint screenPoint, UINT captionMessage)
{
    const CRect window = GetWindowRect();
    const CPoint point(screenPoint.x - window.left, screenPoint.y - window.top);
    if (CPageElement* hit = HitTabList(point))
    {
        ButtonPressed(hit, /*byUser=*/false);
        InvalidateNCArea();
    }
    else if (point.y < kCaptionHeight)
    {
        // The empty top of the panel moves the main window, as its caption would.
        if (CWnd* main = AfxGetMainWnd())
        {
            CPoint cursor;
            ::GetCursorPos(&cursor);
            main->PostMessage(captionMessage, HTCAPTION, MAKELPARAM(cursor.x, cursor.y));
        }
    }
}

void CCommandPanel::OnNcLButtonDown(UINT, CPoint point)
{
    PressInTabStack(point, WM_NCLBUTTONDOWN);
    Default();
}

LRESULT CCommandPanel::OnNcLButtonDblClkMessage(WPARAM, LPARAM screen)
{
    PressInTabStack(CPoint(GET_X_LPARAM(screen), GET_Y_LPARAM(screen)), WM_NCLBUTTONDBLCLK);
    return Default();
}

// The message centre.

CMsgCenterTab* CCommandPanel::MsgCenterEntry()
{
    // The host gives its own tabs their command types, and may give one the centre's: only the centre's tab counts.
    for (CPageElement* entry : m_tabs)
        if (entry->GetCommandType() == kPanelMsgCenterTab)
            if (auto* tab = dynamic_cast<CMsgCenterTab*>(entry))
                return tab;
    return nullptr;
}

void CCommandPanel::OnWindowPosChanging(WINDOWPOS* position)
{
    if (m_msgCenter && m_msgCenter->GetSafeHwnd() && !(position->flags & SWP_NOSIZE))
    {
        const int share = IsMsgCenterOpen() ? kMsgCenterOpenHeight : kMsgCenterClosedHeight;
        position->cy -= share;
        m_msgCenter->SetWindowPos(nullptr, 0, position->cy, position->cx, share, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Default();
}

CMsgCenter* CCommandPanel::CreateMessageCenter(CString title, IMessagingSystem* messaging, ITlxVela* tlx,
                                               bool showMinButton)
{
    if (m_msgCenter)
        return m_msgCenter;
    m_msgCenter = new CMsgCenter;
    const CRect place(0, 0, CXUIVisualManager::GetInstance()->GetCommandPanelWidth(), kMsgCenterOpenHeight);
    m_msgCenter->Create(L"", WS_CHILD | WS_VISIBLE, place, GetParent(), kMsgCenterId);
    m_msgCenter->SetMessagingSystem(messaging);
    auto* tab = new CMsgCenterTab;
    tab->SetTitle(CComBSTR(title));
    if (messaging)
        tab->Init(m_context, messaging, tlx, this);
    tab->SetMinButton(showMinButton);
    m_tabs.push_back(tab);
    m_msgCenterTab = tab;
    // The panel keeps its size and moves to its parent's origin, which shares its height with the message centre.
    if (GetSafeHwnd())
    {
        const CRect window = GetWindowRect();
        SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return m_msgCenter;
}

void CCommandPanel::InitMessageCenter(IMessagingSystem* messaging, ITlxVela* tlx)
{
    if (m_msgCenterTab && messaging)
        m_msgCenterTab->Init(m_context, messaging, tlx, this);
}

bool CCommandPanel::IsMsgCenterOpen()
{
    CMsgCenterTab* tab = MsgCenterEntry();
    return tab && tab->IsOpen();
}

void CCommandPanel::ShowMsgArchive()
{
    if (CMsgCenterTab* tab = MsgCenterEntry())
        tab->ShowArchive();
}

/// Gives the panel its height and the message centre's together, which the split then shares out by the open state.
void CCommandPanel::ToggleMsgCenter()
{
    if (CMsgCenterTab* tab = MsgCenterEntry())
        tab->ToggleOpen();
    CRect window = GetWindowRect();
    int height = window.Height();
    if (m_msgCenter && m_msgCenter->GetSafeHwnd())
        height += m_msgCenter->GetWindowRect().Height();
    SetWindowPos(nullptr, 0, 0, window.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CCommandPanel::SetMsgCenterMinButton(bool show)
{
    CMsgCenterTab* tab = MsgCenterEntry();
    const bool wasOpen = IsMsgCenterOpen();
    if (m_msgCenterTab)
        m_msgCenterTab->SetMinButton(show);
    // Hiding the button may open a closed centre, which then needs its share of the height.
    if (tab && tab->IsOpen() != wasOpen && GetSafeHwnd())
    {
        const CRect window = GetWindowRect();
        int height = window.Height();
        if (m_msgCenter && m_msgCenter->GetSafeHwnd())
            height += m_msgCenter->GetWindowRect().Height();
        SetWindowPos(nullptr, 0, 0, window.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateNCArea();
}
