/*
 * Shows local HTML pages in a dialog whose footer holds a Close button, a check box and buttons
 * for the pages. A static table ties each page file to a registry value: OnInitDialog ticks the
 * box from the value of the initial page, and OnDestroy writes the box back to it. A link that
 * names a known help topic is cancelled before it loads, and the topic is posted to the main
 * window. OnSize keeps the browser above the footer, and OnEraseBkgnd paints the footer's shade at
 * the same height.
 */
#include "panels/dialogs/GettingStartedDlg.h"

#include "frame/TeskResourceManager.h"
#include "framework/DataExchange.h"
#include "framework/DrawingManager.h"
#include "framework/KeyboardManager.h"
#include "framework/MessageMap.h"
#include "framework/RegKey.h"
#include "framework/WinApp.h"
#include "panels/dialogs/AppDialogIds.h"
#include "xui/Colours.h"
#include "xui/Metrics.h"

#include <algorithm>
#include <cstring>

// Shared by all instances and empty until GetPages first runs, so it is to be read through
// GetPages.
std::vector<SGettingStartedData> CGettingStartedBase::m_aPage;

namespace
{
// At 96 dpi.
constexpr int kMinimumClientWidth = 900;
// Only a provisional height for the constructor; OnInitDialog works out the final one from
// kMinimumClientHeight.
constexpr int kInitialMinimumHeight = 630;
constexpr int kMinimumClientHeight = 680;
constexpr int kFooterHeight = 50;
/// The footer's margins, not scaled.
constexpr int kFooterMargin = 20;
constexpr int kFooterShadeHeight = 6;
constexpr int kPageButtonGap = 4;
constexpr UINT kRaisePeriod = 500;

// PlacePageButtons sets the buttons from left to right in this order.
constexpr int kPageButtons[] = {IDC_GETTING_STARTED_BRIGHTSTACK, IDC_GETTING_STARTED_MERGEWELL,
                                IDC_GETTING_STARTED_GLIDECUT,    IDC_GETTING_STARTED_FACETRAWL,
                                IDC_GETTING_STARTED_LOCORIUM,    IDC_GETTING_STARTED_QUICKMOODS,
                                IDC_GETTING_STARTED_JOURNEYLET,  IDC_GETTING_STARTED_RAWSOLO};

/// The help links that the pages may hold, in the order they are looked for, and the topic that each asks for.
constexpr const wchar_t* kHelpTopics[] = {
    L"0x10008",
    L"0x183B1",
    L"0x2007F",
    L"0x20080",
    L"0x23BA2",
    L"0x23F5E",
    L"0x50001",
    L"0x50002",
    L"ID_ADD_LOCATION",
    L"ID_FACETRAWL",
    L"ID_JOURNEYLET",
    L"ID_GLIDECUT",
    L"ID_USING_BRIGHTSTACK",
    L"ID_USING_MERGEWELL",
};

/// The topic of the first help link found in the URL; null for a URL that is not one.
const wchar_t* HelpTopicOf(const CString& url)
{
    // The topic may stand anywhere in the URL, and the first match in table order wins. A URL that
    // ends in topic=ID_GLIDECUT gives ID_GLIDECUT.
    for (const wchar_t* topic : kHelpTopics)
    {
        if (url.Find(CString(L"topic=") + topic) >= 0)
            return topic;
    }
    return nullptr;
}

CString UrlOf(const VARIANT* url)
{
    if (!url)
        return {};
    // The browser's events can pass the URL as a reference to another VARIANT, so that one is
    // unwrapped first. Any type but a string ends as an empty URL, in which no topic is found.
    if (url->vt == (VT_BYREF | VT_VARIANT) && url->pvarVal)
        return UrlOf(url->pvarVal);
    return url->vt == VT_BSTR && url->bstrVal ? CString(url->bstrVal) : CString();
}

CRegKey OpenRunOnceKey()
{
    // Both callers test the key, so when it cannot be opened the box starts unticked and nothing
    // is stored.
    return CRegKey::Open(HKEY_CURRENT_USER, CGettingStartedDlg::RunOnceKeyPath(), KEY_QUERY_VALUE | KEY_SET_VALUE);
}
} // namespace

// The table

void CGettingStartedBase::InitPages()
{
    const SGettingStartedData pages[] = {
        {L"Brightstack.html", L"BrightstackRunOnce", {}, {}},
        {L"Mergewell.html", L"MergewellRunOnce", {}, {}},
        {L"Glidecut.html", L"GlidecutRunOnce", {}, {}},
        {L"Facetrawl.html", L"FacetrawlRunOnce", {}, {}},
        // The import of places shares its value with the page it belongs to.
        {L"Locorium.html", L"FacetrawlRunOnce", {}, {}},
        {L"Quickmoods.html", L"QuickmoodRunOnce", {}, {}},
        {L"Journeylet.html", L"JourneyletRunOnce", {}, {}},
        {L"RawsoloPhoto.html", L"RawsoloRunOnce", {}, {}},
    };
    m_aPage.assign(std::begin(pages), std::end(pages));
}

const std::vector<SGettingStartedData>& CGettingStartedBase::GetPages()
{
    if (m_aPage.empty())
        InitPages();
    return m_aPage;
}

// Needs the bare file name, exactly as in the table: Glidecut.html gives GlidecutRunOnce, while a
// full path or an unknown page gives an empty string. Callers take the empty string to mean that
// there is nothing to read or write.
CString CGettingStartedBase::GetRegistryName(const CString& page)
{
    if (page.IsEmpty())
        return {};
    const auto& pages = GetPages();
    const auto found = std::ranges::find(pages, page, &SGettingStartedData::strPage);
    return found == pages.end() ? CString() : found->strRegistryName;
}

BOOL CGettingStartedBase::FindPageInfo(const CString& url, SGettingStartedData& out) const
{
    const auto& pages = GetPages();
    const auto found =
        std::ranges::find_if(pages, [&](const SGettingStartedData& row) { return url.Find(row.strPage) >= 0; });
    if (found == pages.end())
        return FALSE;
    out = *found;
    return TRUE;
}

// The dialog

BEGIN_MESSAGE_MAP(CGettingStartedDlg, CDHtmlDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_COMMAND(IDC_GETTING_STARTED_BRIGHTSTACK, &CGettingStartedDlg::OnNavigateVtlBrightstackPage)
    ON_COMMAND(IDC_GETTING_STARTED_MERGEWELL, &CGettingStartedDlg::OnNavigateVtlMergewellPage)
    ON_COMMAND(IDC_GETTING_STARTED_GLIDECUT, &CGettingStartedDlg::OnNavigateVtlGlidecutPage)
    ON_COMMAND(IDC_GETTING_STARTED_FACETRAWL, &CGettingStartedDlg::OnNavigateVtlFacetrawl)
    ON_COMMAND(IDC_GETTING_STARTED_LOCORIUM, &CGettingStartedDlg::OnNavigateVtlImportGeoData)
    ON_COMMAND(IDC_GETTING_STARTED_QUICKMOODS, &CGettingStartedDlg::OnNavigateVtlQuickmood)
    ON_COMMAND(IDC_GETTING_STARTED_JOURNEYLET, &CGettingStartedDlg::OnNavigateVtlJourneylet)
    ON_COMMAND(IDC_GETTING_STARTED_RAWSOLO, &CGettingStartedDlg::OnNavigateVtlRawsoloPhoto)
    ON_COMMAND(IDC_GETTING_STARTED_CLOSE, &CGettingStartedDlg::OnClose)
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CString CGettingStartedDlg::RunOnceKeyPath()
{
    return CString::Formatted(L"Software\\%s\\%s\\%s", L"Keltra", L"Vistrel Pro", L"R4");
}

// The smallest size is set here already, because WM_GETMINMAXINFO arrives while the window is
// being created, before OnInitDialog can work out the final value.
CGettingStartedDlg::CGettingStartedDlg(CWnd* parent)
    : CDHtmlDialog(IDD_GETTING_STARTED, 0, parent),
      m_minTrackSize(XUIScale(kMinimumClientWidth), XUIScale(kInitialMinimumHeight)),
      m_background(XUIGetColor(SkinColour::kGettingStartedBackground)),
      m_footerShade(XUIGetColor(SkinColour::kGettingStartedFooterShade)),
      m_footerBackground(XUIGetColor(SkinColour::kGettingStartedBackground))
{
    const CTeskResourceManager resources(kControlsModule);
    InitModalIndirect(FindTemplate());
    DOCHOSTUIINFO host{};
    // The flags in force are fetched first, so that DPI awareness is added to them and does not
    // replace them.
    GetHostInfo(&host);
    SetHostFlags(host.dwFlags | DOCHOSTUIFLAG_DPI_AWARE);
    wchar_t program[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    const CString path = program;
    // The last backslash is kept, because NavigateTo simply joins the folder and the page:
    // C:\App\x.exe gives C:\App\.
    m_contentPath = path.Left(path.ReverseFind(L'\\') + 1);
    m_doNotShow.SetTextColor(XUIGetColor(SkinColour::kGettingStartedCheckText));
}

void CGettingStartedDlg::SetNavigationContentPath(const wchar_t* path)
{
    m_contentPath = path;
    // Leaves exactly one backslash at the end, whether the caller passed none, one or several.
    m_contentPath.TrimRight(L"\\");
    m_contentPath += L'\\';
}

void CGettingStartedDlg::DoDataExchange(CDataExchange* exchange)
{
    CDHtmlDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_GETTING_STARTED_DO_NOT_SHOW, m_doNotShow);
    DDX_Control(exchange, IDC_GETTING_STARTED_CLOSE, m_close);
}

BOOL CGettingStartedDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    CKeyboardManager::ShowAllAccelerators(TRUE);
    // Clearing both flags shows the access keys and the focus rectangle from the start; Windows
    // may otherwise hide them until the keyboard is used.
    SendMessage(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS));

    const CRect window = GetWindowRect(), client = GetClientRect();
    CWnd* centre = GetCenterWindow();
    const CRect over = centre ? centre->GetWindowRect() : window;
    // The minimum constants are client sizes but the tracking size is that of the window, so the
    // frame is added. With a frame of 16 by 39 at 96 dpi, 900 by 680 becomes 916 by 719, and a
    // work area 700 high cuts that to 700.
    const CRect workArea = GetWorkAreaNear(over);
    // At a large scale on a small screen the pages' room would push the footer, and Close with it, off the screen.
    m_minTrackSize =
        CSize(std::min<int>(XUIScale(kMinimumClientWidth) + window.Width() - client.Width(), workArea.Width()),
              std::min<int>(XUIScale(kMinimumClientHeight) + window.Height() - client.Height(), workArea.Height()));
    // The dialog opens at its smallest permitted size.
    SetWindowPos(HWND_TOP, 0, 0, m_minTrackSize.cx, m_minTrackSize.cy, SWP_NOMOVE);
    if (centre)
    {
        // Over the window, but kept on its monitor.
        const CSize size = GetWindowRect().Size();
        // On a work area from 0 to 1280, a window 916 wide centred on 1200 would start at 742; the
        // limit of 1280 - 916 puts it at 364. The inner max keeps the upper bound from falling
        // below the lower one, which std::clamp does not allow.
        const int left = std::clamp(over.CenterPoint().x - size.cx / 2, workArea.left,
                                    std::max(workArea.left, workArea.right - size.cx));
        const int top = std::clamp(over.CenterPoint().y - size.cy / 2, workArea.top,
                                   std::max(workArea.top, workArea.bottom - size.cy));
        SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    NavigateTo(m_initialPage);

    // A page outside the table has no value of its own, so the key's default value is left alone.
    const CString value = GetRegistryName(m_initialPage);
    // Only a stored 1 ticks the box. The value belongs to the initial page, whichever page is
    // shown later.
    if (const CRegKey key = OpenRunOnceKey(); key && !value.IsEmpty() && key.ReadNumber(value) == 1u)
        m_doNotShow.SetCheck(BST_CHECKED);
    m_timer.Start(m_hWnd, kRaisePeriod);
    return TRUE;
}

BOOL CGettingStartedDlg::PreTranslateMessage(MSG* message)
{
    // Goes straight to CDialog, passing over whatever CDHtmlDialog would do with the message.
    return CDialog::PreTranslateMessage(message);
}

// Walks up to the nearest ancestor that is visible and not minimised, since centring on a hidden
// or minimised window would put the dialog in an odd place. Null makes OnInitDialog leave the
// position alone.
CWnd* CGettingStartedDlg::GetCenterWindow() const
{
    for (CWnd* ancestor = GetParent(); ancestor; ancestor = ancestor->GetParent())
    {
        const DWORD style = ancestor->GetStyle();
        if ((style & WS_VISIBLE) && !(style & WS_MINIMIZE))
            return ancestor;
    }
    return nullptr;
}

void CGettingStartedDlg::NavigateTo(const wchar_t* page)
{
    Navigate(m_contentPath + page);
}

void CGettingStartedDlg::OnBack()
{
    SGettingStartedData row;
    // The row is found from the page now in the browser, not from the initial one. An unknown page
    // or an empty neighbour leaves the browser where it is; OnNext works the same way.
    if (FindPageInfo(GetCurrentUrl(), row) && !row.strBackPage.IsEmpty())
        NavigateTo(row.strBackPage);
}

void CGettingStartedDlg::OnNext()
{
    SGettingStartedData row;
    if (FindPageInfo(GetCurrentUrl(), row) && !row.strNextPage.IsEmpty())
        NavigateTo(row.strNextPage);
}

void CGettingStartedDlg::OnBeforeNavigate(IDispatch* browser, const wchar_t* url)
{
    CDHtmlDialog::OnBeforeNavigate(browser, url);
}

void CGettingStartedDlg::OnNavigateComplete(IDispatch* browser, const wchar_t* url)
{
    CDHtmlDialog::OnNavigateComplete(browser, url);
}

void CGettingStartedDlg::_OnBeforeNavigate2(IDispatch*, VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*,
                                            BOOL* cancel)
{
    const wchar_t* topic = HelpTopicOf(UrlOf(url));
    // A help link is cancelled even if there turns out to be no main window to take the topic, so
    // the browser never tries to load it.
    if (cancel)
        *cancel = topic ? TRUE : FALSE;
    if (!topic)
        return;
    CWnd* main = AfxGetMainWnd();
    if (!main || !::IsWindow(*main))
        return;
    // The message is posted and handled after this method has returned, so the text needs a buffer
    // that outlives it. Once posted, the buffer belongs to the receiver; if posting fails it still
    // belongs here and is freed.
    auto* buffer = new wchar_t[kHelpTopicLength]();
    wcsncpy_s(buffer, kHelpTopicLength, topic, _TRUNCATE);
    if (!main->PostMessage(WM_SHOW_HELP_TOPIC, 0, reinterpret_cast<LPARAM>(buffer)))
        delete[] buffer;
}

// Layout and painting

int CGettingStartedDlg::FooterHeight() const
{
    // OnSize and OnEraseBkgnd both take the height from here, which keeps the shade in line with
    // the controls.
    return CXUIDPI::ScaleY(kFooterHeight);
}

void CGettingStartedDlg::OnSize(UINT type, int cx, int cy)
{
    CDHtmlDialog::OnSize(type, cx, cy);
    const int footer = FooterHeight();
    const int footerTop = cy - footer;
    if (CWnd* view = GetDlgItem(kBrowserId))
        view->SetWindowPos(nullptr, 0, 0, cx, footerTop, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const auto placeInFooter = [&](CWnd& control, int x) {
        const CSize size = control.GetWindowRect().Size();
        // Centres the control in the footer, one pixel low: with the footer at 630, 50 high, and a
        // control of 20, the top is 630 + 15 + 1 = 646. The control is shown as well.
        control.SetWindowPos(nullptr, x, footerTop + (footer - size.cy) / 2 + 1, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        return size.cx;
    };
    // These values stand when a control is not attached yet, and leave its part of the footer to
    // the page buttons.
    int closeLeft = cx, checkRight = 0;
    if (m_close.m_hWnd)
    {
        closeLeft = cx - kFooterMargin - m_close.GetWindowRect().Width();
        placeInFooter(m_close, closeLeft);
    }
    if (m_doNotShow.m_hWnd)
        checkRight = kFooterMargin + placeInFooter(m_doNotShow, kFooterMargin);
    // The page buttons ride in the footer too: left where the template put them, they would stand under the pages
    // once the dialog has grown.
    PlacePageButtons(footerTop, footer, checkRight, closeLeft);
    Invalidate();
}

void CGettingStartedDlg::PlacePageButtons(int footerTop, int footerHeight, int left, int right)
{
    int total = 0;
    for (int id : kPageButtons)
    {
        if (const CWnd* button = GetDlgItem(id))
            total += button->GetWindowRect().Width() + kPageButtonGap;
    }
    // Centres the row between the check box and Close, but starts it at least one margin after the
    // check box. Between 200 and 800, a total of 500 starts at 250, while a total of 700 would
    // start at 150 and is moved to 220.
    int x = std::max(left + kFooterMargin, (left + right - total) / 2);
    for (int id : kPageButtons)
    {
        CWnd* button = GetDlgItem(id);
        if (!button)
            continue;
        const CSize size = button->GetWindowRect().Size();
        button->SetWindowPos(nullptr, x, footerTop + (footerHeight - size.cy) / 2 + 1, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        x += size.cx + kPageButtonGap;
    }
}

void CGettingStartedDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // The default handling goes first, so that the minimum set below is the one that stays.
    Default();
    info->ptMinTrackSize = CPoint(m_minTrackSize.cx, m_minTrackSize.cy);
}

BOOL CGettingStartedDlg::OnEraseBkgnd(CDC* dc)
{
    // Without a brush the default erasing is used, and the footer gets no shade.
    if (!m_background.m_hObject)
        return static_cast<BOOL>(Default());
    const CRect client = GetClientRect();
    dc->FillRect(client, m_background);
    if (m_footerShade != CLR_INVALID && m_footerBackground != CLR_INVALID)
    {
        const int top = client.bottom - FooterHeight();
        CDrawingManager(*dc).FillGradient(CRect(client.left, top, client.right, top + kFooterShadeHeight),
                                          m_footerBackground, m_footerShade, TRUE);
    }
    // Tells Windows that the background is done, so it is not erased a second time.
    return TRUE;
}

void CGettingStartedDlg::OnTimer(UINT_PTR id)
{
    // HWND_TOP raises the dialog above ordinary windows without making it topmost; its place and
    // size stay.
    if (id == kRaiseTimer)
        SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Default();
}

void CGettingStartedDlg::OnDestroy()
{
    // Read here because child windows still exist while their parent handles WM_DESTROY. An
    // unticked box is stored as 0, which clears an earlier 1.
    const DWORD doNotShow = m_doNotShow.m_hWnd && m_doNotShow.GetCheck() == BST_CHECKED ? 1 : 0;
    const CString value = GetRegistryName(m_initialPage);
    if (const CRegKey key = OpenRunOnceKey(); key && !value.IsEmpty())
        key.WriteNumber(value, doNotShow);
    m_timer.Stop();
    CDHtmlDialog::OnDestroy();
}
