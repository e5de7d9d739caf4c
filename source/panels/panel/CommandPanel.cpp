#include "panels/panel/CommandPanel.h"

#include "frame/Trace.h"
#include "framework/DeviceContext.h"
#include "framework/FrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "host/ApplicationEvents.h"
#include "panels/elements/Page.h"
#include "panels/elements/PageButton.h"
#include "panels/msgcenter/MsgCenter.h"
#include "xui/VisualManager.h"

#include <algorithm>
#include <optional>

namespace
{
/// The host's events: go back to the active tab's own page, and forget the tab's last command.
constexpr int kEventShowTabPage = 76;
constexpr int kEventForgetLastCommand = 77;

/// The event sink behind the context's application, or null when the host has none. A refusal of the host's goes to
/// the caller.
CComPtr<IEventSink> EventSinkOf(ICommandExecutionContext& context)
{
    CComPtr<IApplication> application;
    context.GetApplication(&application);
    CComQIPtr<IApplicationEvents> events(application.p);
    CComPtr<IEventSink> sink;
    if (events)
        events->GetEventSink(&sink);
    return sink;
}
} // namespace

IMPLEMENT_DYNCREATE(CCommandPanel, CWnd)

BEGIN_MESSAGE_MAP(CCommandPanel, CWnd)
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_VSCROLL()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_NCMOUSELEAVE, &CCommandPanel::OnNCMouseLeave)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_NCMOUSEMOVE, &CCommandPanel::OnNcMouseMoveMessage)
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_MESSAGE(WM_NCLBUTTONDBLCLK, &CCommandPanel::OnNcLButtonDblClkMessage)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CCommandPanel::CCommandPanel() = default;

CCommandPanel::~CCommandPanel()
{
    m_externalPage = nullptr;
    m_currentPage = nullptr;
    for (CPage* page : m_pages)
        delete page;
    for (CPageElement* entry : m_tabs)
        entry->Delete();
    m_tabs.clear();
    m_msgCenterTab = nullptr;
    // The window still ends after this, and its last messages must find nothing that is gone.
    delete std::exchange(m_msgCenter, nullptr);
    // An exception out of a destructor would end the process: a failed unregistration is traced instead.
    try
    {
        EndEventRegistrations();
    }
    catch (const CQException& failure)
    {
        RTRACE(kTraceError, L"CCommandPanel::~CCommandPanel")
            .Trace(L"Unregistering events failed: %d\n", static_cast<int>(failure.GetErrorCode()));
    }
}

BOOL CCommandPanel::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.style |= WS_CLIPCHILDREN;
    return CWnd::PreCreateWindow(creation);
}

void CCommandPanel::Initialize()
{
    if (!m_initialized)
        m_tabs.push_back(new CNavigationBar);
    m_initialized = true;
}

COutlookTab* CCommandPanel::CreateNewTab(CComBSTR title)
{
    return CreateNewTab(std::move(title), TABENUM{}, /*beforeLast=*/false);
}

COutlookTab* CCommandPanel::CreateNewTab(CComBSTR title, TABENUM kind, bool beforeLast)
{
    auto* tab = new COutlookTab(kind);
    tab->SetTitle(std::move(title));
    // Before Initialize the list may be empty, and then there is no last entry to stand before.
    if (beforeLast && !m_tabs.empty())
        m_tabs.insert(std::prev(m_tabs.end()), tab);
    else
        m_tabs.push_back(tab);
    return tab;
}

CPage* CCommandPanel::CreateNewPage(CComBSTR name)
{
    m_pages.push_back(new CPage(std::move(name)));
    return m_pages.back();
}

// Host events.

void CCommandPanel::EndEventRegistrations()
{
    if (!m_context)
        return;
    const CComPtr<IEventSink> sink = EventSinkOf(*m_context);
    if (!sink)
        return;
    // Each registration is ended even when the other cannot be, so that the sink keeps no way to call the panel that
    // it could have lost. One that could not be ended is kept, to be tried again, and the first failure goes on.
    std::optional<CQException> failure;
    for (int& cookie : m_eventCookies)
    {
        try
        {
            sink->UnregisterEventCallback(cookie);
            cookie = 0;
        }
        catch (const CQException& refused)
        {
            if (!failure)
                failure = refused;
        }
    }
    if (failure)
        throw *failure;
}

void CCommandPanel::SetExecutionContext(ICommandExecutionContext* context)
{
    // The earlier context's sink would otherwise call a panel that is gone.
    EndEventRegistrations();
    m_context = context;
    if (!context)
        return;
    const CComPtr<IEventSink> sink = EventSinkOf(*context);
    if (!sink)
        return;
    m_eventCookies[0] = sink->RegisterEventCallback(kEventShowTabPage, &CCommandPanel::EventCallback, this);
    m_eventCookies[1] = sink->RegisterEventCallback(kEventForgetLastCommand, &CCommandPanel::EventCallback, this);
}

void CCommandPanel::EventCallback(ICommandExecutionContext*, int event, void* user)
{
    auto* panel = static_cast<CCommandPanel*>(user);
    if (!panel)
        return;
    COutlookTab* active = panel->GetActiveTab();
    if (!active)
        return;
    if (event == kEventShowTabPage)
        panel->ButtonPressed(active, /*byUser=*/false);
    else if (event == kEventForgetLastCommand)
        panel->AddToHistory(active);
}

// Tabs.

COutlookTab* CCommandPanel::TabAt(int number)
{
    int count = 0;
    for (CPageElement* entry : m_tabs)
        if (entry->GetCommandType() == kPanelTab && count++ == number)
            return static_cast<COutlookTab*>(entry);
    return nullptr;
}

COutlookTab* CCommandPanel::GetActiveTab()
{
    for (CPageElement* entry : m_tabs)
        if (entry->GetCommandType() == kPanelTab && static_cast<COutlookTab*>(entry)->IsCurrentTab())
            return static_cast<COutlookTab*>(entry);
    return nullptr;
}

int CCommandPanel::GetActiveTabNumber()
{
    COutlookTab* active = GetActiveTab();
    return active ? GetTabIndex(active) : -1;
}

int CCommandPanel::GetTabIndex(COutlookTab* tab)
{
    int number = 0;
    for (CPageElement* entry : m_tabs)
    {
        if (entry == tab)
            return number;
        if (entry->GetCommandType() == kPanelTab)
            ++number;
    }
    return number;
}

COutlookTab* CCommandPanel::FindTab(CComBSTR commandName)
{
    for (CPageElement* entry : m_tabs)
        if (entry->GetCommandType() == kPanelTab && PanelNamesEqual(entry->GetCommandName(), commandName))
            return static_cast<COutlookTab*>(entry);
    return nullptr;
}

COutlookTab* CCommandPanel::FindTab(TABENUM kind)
{
    for (CPageElement* entry : m_tabs)
        if (entry->GetCommandType() == kPanelTab && static_cast<COutlookTab*>(entry)->GetTabEnum() == kind)
            return static_cast<COutlookTab*>(entry);
    return nullptr;
}

CPage* CCommandPanel::FindPage(CComBSTR name)
{
    const auto found =
        std::ranges::find_if(m_pages, [&](CPage* page) { return PanelNamesEqual(page->GetPageName(), name); });
    return found == m_pages.end() ? nullptr : *found;
}

CPage* CCommandPanel::FindPageByID(const CString& id)
{
    const auto found = std::ranges::find_if(m_pages, [&](CPage* page) { return page->GetPageId().Compare(id) == 0; });
    return found == m_pages.end() ? nullptr : *found;
}

void CCommandPanel::SetPageHelpText(CString text)
{
    if (COutlookTab* active = GetActiveTab())
        active->SetPageHelpText(std::move(text));
}

void CCommandPanel::AddToHistory(CPageElement* element)
{
    COutlookTab* active = GetActiveTab();
    if (!element || !active)
        return;
    if (element->GetCommandType() == kPanelTab)
        active->SetLastCommand(nullptr);
    else
    {
        element->SetParentTab(GetActiveTabNumber());
        active->SetLastCommand(element);
    }
    InvalidateNCArea();
}

void CCommandPanel::SetActiveTab(int number)
{
    if (number == GetActiveTabNumber() && GetActiveTab() && (m_currentPage || m_externalPage))
        return;
    InternalSetActiveTab(number, /*load=*/true);
}

void CCommandPanel::ClearStaleTabTexts(int keep)
{
    int number = 0;
    for (CPageElement* entry : m_tabs)
    {
        if (entry->GetCommandType() != kPanelTab)
            continue;
        if (number++ == keep)
            continue;
        auto* tab = static_cast<COutlookTab*>(entry);
        tab->SetSubTitle(CComBSTR());
        tab->SetPageHelpText(CString());
    }
}

bool CCommandPanel::IsOnAnyPage(const CPageElement* element) const
{
    return std::ranges::any_of(m_pages, [element](const CPage* page) { return page->Contains(element); });
}

void CCommandPanel::InternalSetActiveTab(int number, bool load)
{
    COutlookTab* active = GetActiveTab();
    const int activeNumber = active ? GetTabIndex(active) : -1;
    if (number != activeNumber && number < static_cast<int>(m_tabs.size()))
    {
        ClearStaleTabTexts(number);
        COutlookTab* tab = TabAt(number);
        if (tab)
            tab->SetCurrentTab();
        OnActiveTabChanged();
        if (load && tab)
        {
            // The host may have replaced and deleted the tab's last command since; then the tab's own page shows.
            CPageElement* last = tab->GetLastCommand();
            if (last && !IsOnAnyPage(last))
            {
                tab->SetLastCommand(nullptr);
                last = nullptr;
            }
            if (last)
                ButtonPressed(last, /*byUser=*/false);
            else
                LoadPage(tab->GetCommandName(), false);
        }
        InvalidateNCArea();
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_FRAME);
    }
    // Without an active tab there is no own page to load again.
    else if (number == activeNumber && load && active)
        LoadPage(active->GetCommandName(), false);
}

void CCommandPanel::InternalSetActiveTab(COutlookTab* tab)
{
    InternalSetActiveTab(GetTabIndex(tab), /*load=*/true);
}

// Pages.

void CCommandPanel::LoadHomePage()
{
    if (!m_pages.empty())
        LoadPage(m_pages.front()->GetPageId(), false);
}

void CCommandPanel::LoadPage(const CString& pageId, bool force)
{
    if (!force)
    {
        if (m_currentPage && m_currentPage->GetPageId().Compare(pageId) == 0)
            return;
        if (COutlookTab* active = GetActiveTab())
        {
            active->SetSubTitle(CComBSTR());
            active->SetPageHelpText(CString());
        }
    }
    if (m_currentPage)
        m_currentPage->HideEmbeddedUIWindows();
    m_currentPage = nullptr;
    if (m_externalPage && ::IsWindow(m_externalPage->GetSafeHwnd()))
        m_externalPage->ShowWindow(SW_HIDE);
    m_externalPage = nullptr;
    CPage* page = FindPageByID(pageId);
    if (!page)
    {
        MarkClientStale(nullptr);
        return;
    }
    m_currentPage = page;
    if (page->GetParentTab() != GetActiveTabNumber() && page->GetParentTab() < static_cast<int>(m_tabs.size()))
        InternalSetActiveTab(page->GetParentTab(), /*load=*/false);
    OnUpdateCmdUI(dynamic_cast<CFrameWnd*>(AfxGetMainWnd()), TRUE);
    UpdateScrollbars(page, 0);
    MarkClientStale(nullptr);
    page->SetVScrollPos(0);
}

void CCommandPanel::SetExternalPage(CWnd* window)
{
    if (!window)
        return;
    if (m_externalPage && ::IsWindow(m_externalPage->GetSafeHwnd()))
        m_externalPage->ShowWindow(SW_HIDE);
    // Its embedded windows would stay over every page shown later.
    if (m_currentPage)
        m_currentPage->HideEmbeddedUIWindows();
    m_currentPage = nullptr;
    UpdateScrollbars(nullptr, -1);
    m_externalPage = window;
    ::SetParent(window->GetSafeHwnd(), GetSafeHwnd());
    ResizeForEmbeddedWindow(window);
    window->SetWindowPos(HWND_TOP, GetClientRect(), SWP_SHOWWINDOW);
}

void CCommandPanel::ResizeForEmbeddedWindow(CWnd* window)
{
    const int extra = window->GetWindowRect().Width() - GetClientRect().Width();
    CWnd* parent = GetParent();
    if (!parent || extra < 1)
        return;
    const CRect outer = parent->GetWindowRect();
    const int width = std::min(outer.Width() + extra, 2 * CXUIVisualManager::GetInstance()->GetCommandPanelWidth());
    parent->SetWindowPos(nullptr, 0, 0, width, outer.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->RecalcLayout(TRUE);
}

// Pressing.

bool CCommandPanel::IsButtonEnabled(CPageElement* element)
{
    return element->GetCommandType() != kPanelNoCommand;
}

void CCommandPanel::ButtonPressed(CPageElement* element, bool)
{
    if (!element)
        return;
    if (element->GetParentTab() != -1 && element->GetParentTab() != GetActiveTabNumber())
        InternalSetActiveTab(element->GetParentTab(), /*load=*/true);
    switch (element->GetCommandType())
    {
    case kPanelCommandButton:
        LoadPage(element->GetCommandName(), false);
        AddToHistory(element);
        break;
    case kPanelTab:
        PressTab(static_cast<COutlookTab*>(element));
        break;
    case kPanelMsgCenterToggle:
        ToggleMsgCenter();
        break;
    case kPanelArchiveButton:
        ShowMsgArchive();
        break;
    case kPanelSectionHeader:
        // Only a section header has a section to open; another element of that type has none.
        if (auto* header = dynamic_cast<CSeparator*>(element))
            FlipSection(header);
        break;
    default:
        break;
    }
}

void CCommandPanel::PressTab(COutlookTab* tab)
{
    const int number = GetTabIndex(tab);
    COutlookTab* active = GetActiveTab();
    if (active && number == GetActiveTabNumber() &&
        (!m_currentPage || m_currentPage->GetPageId().Compare(active->GetCommandName()) != 0))
    {
        LoadPage(active->GetCommandName(), false);
        active->SetLastCommand(nullptr);
    }
    SetActiveTab(number);
}

void CCommandPanel::MeasurePage(CPage& page)
{
    if (m_clientImage && !m_clientImage->IsEmpty())
    {
        page.CalcHeight(m_clientImage.get());
        return;
    }
    // Before the first paint there is no client image: a host may press a header at start-up.
    CXCachedImage measuring;
    const CClientDC dc(this);
    const CRect client = GetClientRect();
    measuring.Create(const_cast<CClientDC*>(&dc), std::max<int>(client.Width(), 1), std::max<int>(client.Height(), 1));
    page.CalcHeight(&measuring);
}

void CCommandPanel::FlipSection(CSeparator* header)
{
    header->SetOpen(!header->IsOpen());
    if (m_currentPage)
    {
        MeasurePage(*m_currentPage);
        const int height = m_currentPage->GetSectionHeight(header);
        if (height > 0)
        {
            const int position = GetScrollPos(SB_VERT);
            const int client = GetClientRect().Height();
            // The header's top as laid out, gaps included. The page's GetElemTop_Absolute leaves the gaps out,
            // which would leave the section's end below the bottom edge by a pixel for each element above it.
            const int top = header->GetRect().top + m_currentPage->GetVScrollPos();
            if (top >= position && top + height <= position + client)
                UpdateScrollbars(m_currentPage, -1);
            else
                UpdateScrollbars(m_currentPage, client - height >= 0 ? top - (client - height) : top);
        }
        else
            UpdateScrollbars(m_currentPage, -1);
    }
    MarkClientStale(nullptr);
}

void CCommandPanel::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    if (!m_currentPage)
        return;
    // A host's own element in the page has no enabled state, and the buttons after it still have theirs.
    for (int i = 0; i < m_currentPage->GetElementCount(); ++i)
    {
        CPageButton* button = m_currentPage->GetPageButton(i);
        if (!button)
            continue;
        const bool enabled = IsButtonEnabled(button);
        if (enabled == button->IsEnabled())
            continue;
        button->Enable(enabled);
        const CRect rect = button->GetRect();
        MarkClientStale(&rect);
    }
}

// The client area.

void CCommandPanel::MarkClientStale(const RECT* rect)
{
    m_clientStale = true;
    if (GetSafeHwnd())
        InvalidateRect(rect, TRUE);
}

void CCommandPanel::OnPaint()
{
    CPaintDC dc(this);
    if (m_externalPage && ::IsWindow(m_externalPage->GetSafeHwnd()))
        return;
    const CRect client = GetClientRect();
    if (!m_initialized)
    {
        dc.FillSolidRect(client, ::GetSysColor(COLOR_WINDOW));
        return;
    }
    if (!m_clientStale && m_clientImage && m_clientImage->DrawCachedImage(&dc, client))
        return;
    if (!m_clientImage)
        m_clientImage = std::make_unique<CXCachedImage>();
    m_clientImage->Create(&dc, client.Width(), client.Height());
    CPoint origin = client.TopLeft();
    ClientToScreen(&origin);
    CXUIVisualManager::GetInstance()->DrawCommandPanelBackground(origin, m_clientImage.get(), client, client, false);
    if (m_currentPage)
        m_currentPage->Draw(m_clientImage.get(), /*measure=*/false);
    m_clientImage->DrawCachedImage(&dc, client);
    m_clientStale = false;
}

void CCommandPanel::OnMouseMove(UINT flags, CPoint point)
{
    CWnd::OnMouseMove(flags, point);
    if (!m_trackingMouse)
    {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
        m_trackingMouse = ::TrackMouseEvent(&track);
    }
    if (!m_currentPage)
        return;
    CPageElement* hit = m_currentPage->HitTest(point);
    CPageElement* old = m_currentPage->GetHighlighted();
    if (hit == old)
        return;
    if (old)
    {
        old->SetHighlighted(false);
        const CRect rect = old->GetRect();
        MarkClientStale(&rect);
    }
    if (hit)
    {
        hit->SetHighlighted(true);
        const CRect rect = hit->GetRect();
        MarkClientStale(&rect);
    }
}

void CCommandPanel::OnMouseLeave()
{
    if (m_currentPage)
        if (CPageElement* old = m_currentPage->GetHighlighted())
        {
            old->SetHighlighted(false);
            const CRect rect = old->GetRect();
            MarkClientStale(&rect);
        }
    if (CPageElement* highlighted = HighlightedInTabList())
    {
        highlighted->SetHighlighted(false);
        InvalidateNCArea();
    }
    m_trackingMouse = false;
}

void CCommandPanel::OnLButtonDown(UINT flags, CPoint point)
{
    CWnd::OnLButtonDown(flags, point);
    if (!m_currentPage)
        return;
    if (CPageElement* hit = m_currentPage->HitTest(point))
    {
        hit->SetHighlighted(false);
        // The press may load another page, but the element stays owned by its page.
        const CRect rect = hit->GetRect();
        ButtonPressed(hit, /*byUser=*/true);
        MarkClientStale(&rect);
    }
}

// Scrolling.

void CCommandPanel::UpdateScrollbars(CPage* page, int position)
{
    if (!GetSafeHwnd())
        return;
    if (!page)
    {
        // A range within one page hides the bar.
        SCROLLINFO hidden{sizeof hidden, SIF_RANGE | SIF_PAGE, 0, 1, 2, 0, 0};
        ::SetScrollInfo(GetSafeHwnd(), SB_VERT, &hidden, TRUE);
        return;
    }
    const CRect client = GetClientRect();
    page->SetMaxWidth(client.Width());
    SCROLLINFO old{sizeof old, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(GetSafeHwnd(), SB_VERT, &old);
    CXCachedImage measuring;
    {
        const CClientDC dc(this);
        measuring.Create(const_cast<CClientDC*>(&dc), std::max<int>(client.Width(), 1),
                         std::max<int>(client.Height(), 1));
    }
    const int measuredAt = page->GetVScrollPos();
    const int maximum = page->CalcHeight(&measuring);
    const int clientHeight = client.Height();
    int at = position;
    if (position == -1 && old.nMax != 0 && maximum > clientHeight)
        at = static_cast<int>(static_cast<long long>(old.nPos) * maximum / old.nMax);
    else if (position == -1)
        at = 0;
    if (maximum > clientHeight && maximum - at < clientHeight)
        at = maximum - clientHeight;
    // A position above the page or past its end, or on a page that fits, would push the page off the view.
    at = std::clamp(at, 0, std::max(0, maximum - clientHeight));
    page->SetVScrollPos(at);
    // The measuring pass placed the elements at the old position; a click that comes before the next paint must
    // find them where they will be shown.
    if (at != measuredAt)
        page->CalcHeight(&measuring);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, maximum, static_cast<UINT>(clientHeight), at, 0};
    ::SetScrollInfo(GetSafeHwnd(), SB_VERT, &info, TRUE);
}

void CCommandPanel::OnVScroll(UINT code, UINT position, CWnd* bar)
{
    CWnd::OnVScroll(code, position, bar);
    if (!m_currentPage)
        return;
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ::GetScrollInfo(GetSafeHwnd(), SB_VERT, &info);
    const int before = m_currentPage->GetVScrollPos();
    m_currentPage->OnVScroll(code, code == SB_THUMBTRACK ? static_cast<UINT>(info.nTrackPos) : position, &info);
    if (m_currentPage->GetVScrollPos() != before)
        MeasurePage(*m_currentPage);
    SetScrollPos(SB_VERT, m_currentPage->GetVScrollPos(), TRUE);
    MarkClientStale(nullptr);
}

BOOL CCommandPanel::OnMouseWheel(UINT, short delta, CPoint)
{
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) - delta, TRUE);
    UpdateScrollbars(m_currentPage, -1);
    MarkClientStale(nullptr);
    return TRUE;
}

void CCommandPanel::OnSize(UINT type, int cx, int cy)
{
    m_clientStale = true;
    m_nonClientStale = true;
    CWnd::OnSize(type, cx, cy);
    for (CPage* page : m_pages)
        page->SetMaxWidth(cx);
    const int windowWidth = GetWindowRect().Width();
    for (CPageElement* entry : m_tabs)
        entry->SetMaxWidth(windowWidth);
    if (m_externalPage && ::IsWindow(m_externalPage->GetSafeHwnd()))
        m_externalPage->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollbars(m_currentPage, -1);
}
