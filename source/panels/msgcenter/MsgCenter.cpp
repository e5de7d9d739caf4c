#include "panels/msgcenter/MsgCenter.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/Pixels.h"
#include "framework/DeviceContext.h"
#include "framework/GdiPlus.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "host/Context.h"
#include "panels/msgcenter/MsgCenterIds.h"
#include "panels/panel/CommandPanel.h"
#include "xui/Metrics.h"
#include "xui/VisualManager.h"

#include <map>

namespace
{
constexpr const wchar_t* kProfileSection = L"Workspace";
constexpr const wchar_t* kProfileOpenEntry = L"MessageCenterOpen";

/// The column of the window that the view takes, at 96 dpi: it grows with the screen's scale, as the panel above it
/// and the view's texts do. The frame around it keeps its size in pixels.
constexpr int kViewColumnWidth = 190;
constexpr int kFrameTop = 3;
constexpr int kFrameBottom = 15;
/// The square at the window's bottom-left corner that sizes the main window.
constexpr int kSizeGrip = 10;

constexpr int kIconButtonWidth = 22;
/// Where the buttons stand in the tab: the archive button from its top-left corner, the toggle button from its
/// top-right corner.
constexpr CPoint kArchiveButtonAt(4, 4);
constexpr CPoint kToggleButtonFromRight(25, 4);
constexpr CPoint kIconAt(24, 10);

/// Messages of this priority or more put the icon on the tab.
constexpr int kImportantPriority = 8;
constexpr size_t kPriorityCharacters = 20;
constexpr size_t kIconPathCharacters = 512;

/// The callback that the library gave each messaging system last.
std::map<IMessagingSystem*, IMessageCallback*>& GivenCallbacks()
{
    static std::map<IMessagingSystem*, IMessageCallback*> callbacks;
    return callbacks;
}

/// The text as it comes back from the thread's ANSI code page: characters that it lacks become what it makes of them.
CString ThroughAnsiCodePage(const wchar_t* text)
{
    if (!text || !*text)
        return {};
    const int bytes = ::WideCharToMultiByte(CP_THREAD_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string narrow(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_THREAD_ACP, 0, text, -1, narrow.data(), bytes, nullptr, nullptr);
    const int characters = ::MultiByteToWideChar(CP_THREAD_ACP, 0, narrow.c_str(), -1, nullptr, 0);
    if (characters <= 0)
        return {};
    CString wide;
    wchar_t* buffer = wide.GetBuffer(characters);
    ::MultiByteToWideChar(CP_THREAD_ACP, 0, narrow.c_str(), -1, buffer, characters);
    wide.ReleaseBuffer();
    return wide;
}
} // namespace

// Callbacks.

void AttachMessageCallback(IMessagingSystem* messaging, IMessageCallback* callback)
{
    if (!messaging)
        return;
    messaging->SetCallback(callback);
    GivenCallbacks()[messaging] = callback;
}

void DetachMessageCallback(IMessagingSystem* messaging, IMessageCallback* callback)
{
    auto& given = GivenCallbacks();
    const auto found = given.find(messaging);
    if (!messaging || found == given.end() || found->second != callback)
        return;
    given.erase(found);
    messaging->SetCallback(nullptr);
}

bool IsDocumentCommand(const wchar_t* command, const wchar_t* argument)
{
    if (ThroughAnsiCodePage(command) != L"opendoc")
        return false;
    const CString text = ThroughAnsiCodePage(argument);
    int open = text.Find(L'"');
    int close = -1;
    if (open < 0)
    {
        open = text.Find(L'\'');
        if (open >= 0)
            close = text.Find(L'\'', open + 1);
    }
    else
        close = text.Find(L'"', open + 1);
    if (open < 0 || close < 0)
        return false;
    const CString named = text.Mid(open + 1, close - open - 1);
    return named == L"about" || named == L"help";
}

// The window.

BEGIN_MESSAGE_MAP(CMsgCenter, CStatic)
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CMsgCenter::CMsgCenter() = default;

CMsgCenter::~CMsgCenter()
{
    // The view must hear its end while this object still handles the window's last messages.
    if (GetSafeHwnd())
        DestroyWindow();
}

void CMsgCenter::CloseView()
{
    if (m_view)
        ::SendMessage(std::exchange(m_view, nullptr), WM_CLOSE, 0, 0);
}

void CMsgCenter::SetMessagingSystem(IMessagingSystem* messaging)
{
    if (!messaging)
        return;
    // Each call brings a new view, and the earlier one would stay behind it.
    CloseView();
    CRect client = GetClientRect();
    m_view = messaging->CreateMessageCenterView(&client, GetSafeHwnd());
    if (m_view)
        ::SetWindowPos(m_view, nullptr, client.left, client.top, client.right, client.bottom, SWP_NOZORDER);
}

void CMsgCenter::UpdateMessagingSystem(IMessagingSystem* messaging)
{
    SetMessagingSystem(messaging);
}

void CMsgCenter::OnPaint()
{
    CPaintDC paint(this);
    paint.FillSolidRect(GetClientRect(), kWhite);
}

void CMsgCenter::OnNcPaint()
{
    CWindowDC dc(this);
    CRect window = GetWindowRect();
    CRect client = GetClientRect();
    ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    window.OffsetRect(-window.left, -window.top);
    dc.ExcludeClipRect(client);
    // A picture of another size is one from before a resize or a toggle.
    if (m_frameImage && m_frameImage->GetSize() == window.Size() && m_frameImage->DrawCachedImage(&dc, window))
        return;
    if (!m_frameImage)
        m_frameImage = std::make_unique<CXCachedImage>();
    m_frameImage->Create(&dc, window.Width(), window.Height());
    CXUIVisualManager::GetInstance()->DrawMessageCenterFrame(m_frameImage.get(), window, client, /*active=*/true);
    m_frameImage->DrawCachedImage(&dc, window);
}

void CMsgCenter::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params)
{
    RECT& proposed = params->rgrc[0];
    // A window narrower than the column gives the view all of its width, never more.
    const LONG side = std::max<LONG>(0, (proposed.right - proposed.left - XUIScale(kViewColumnWidth)) / 2);
    proposed.left += side;
    proposed.right -= side;
    proposed.top += kFrameTop;
    proposed.bottom -= kFrameBottom;
    proposed.bottom = std::max(proposed.bottom, proposed.top);
    proposed.right = std::max(proposed.right, proposed.left);
    DefWindowProc(WM_NCCALCSIZE, calcValidRects, reinterpret_cast<LPARAM>(params));
}

LRESULT CMsgCenter::OnNcHitTest(CPoint point)
{
    const CRect window = GetWindowRect();
    const CRect grip(window.left, window.bottom - kSizeGrip, window.left + kSizeGrip, window.bottom);
    const CWnd* main = AfxGetMainWnd();
    if (grip.PtInRect(point) && !(main && main->IsZoomed()))
        return HTBOTTOMLEFT;
    return Default();
}

void CMsgCenter::OnNcLButtonDown(UINT hitTest, CPoint point)
{
    CWnd* main = AfxGetMainWnd();
    if (hitTest == HTBOTTOMLEFT && main && !main->IsZoomed())
    {
        main->SendMessage(WM_SYSCOMMAND, SC_SIZE + WMSZ_BOTTOMLEFT, MAKELPARAM(point.x, point.y));
        return;
    }
    Default();
}

int CMsgCenter::OnCreate(CREATESTRUCT*)
{
    return Default() == -1 ? -1 : 0;
}

void CMsgCenter::OnDestroy()
{
    Default();
    CloseView();
}

void CMsgCenter::OnSize(UINT, int cx, int cy)
{
    Default();
    if (m_view)
        ::SetWindowPos(m_view, nullptr, 0, 0, cx, cy, SWP_NOZORDER);
    if (m_view)
        ::RedrawWindow(m_view, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

// The tab.

CMsgCenterTab::CMsgCenterTab()
{
    m_commandType = kPanelMsgCenterTab;
    if (const CWinApp* app = AfxGetApp())
        m_open = app->GetProfileInt(kProfileSection, kProfileOpenEntry, 1) != 0;
    m_toggleButton.SetLocation(CPoint(0, 0));
    m_toggleButton.SetMaxWidth(kIconButtonWidth);
    m_toggleButton.SetCommandName(L"", kPanelMsgCenterToggle);
    m_archiveButton.SetLocation(CPoint(0, 0));
    m_archiveButton.SetMaxWidth(kIconButtonWidth);
    m_archiveButton.LoadIcon(IDB_MSG_ARCHIVE);
    m_archiveButton.SetCommandName(LoadControlsString(IDS_MSG_ARCHIVE_TIP), kPanelArchiveButton);
    // The picture shows what a press does to the state that the profile gave.
    ShowOpenState();
}

CMsgCenterTab::~CMsgCenterTab()
{
    LetGoOfMessaging();
    // A tab without the toggle button was kept open, which is no choice of the user's.
    if (m_minButtonShown)
        if (CWinApp* app = AfxGetApp())
            app->WriteProfileInt(kProfileSection, kProfileOpenEntry, m_open ? 1 : 0);
}

void CMsgCenterTab::ShowOpenState()
{
    m_toggleButton.LoadIcon(m_open ? IDB_MSG_CENTER_OPEN : IDB_MSG_CENTER_CLOSED);
}

void CMsgCenterTab::LetGoOfMessaging()
{
    IMessagingSystem* messaging = std::exchange(m_messaging, nullptr);
    if (!messaging)
        return;
    messaging->OnMessageCenterClosed();
    DetachMessageCallback(messaging, this);
}

void CMsgCenterTab::RedrawPanelFrame()
{
    if (m_panel)
        m_panel->InvalidateNCArea();
}

void CMsgCenterTab::Draw(CXCachedImage* image, bool measure)
{
    CRect rect = GetRect();
    CXCachedImage& cached = m_open ? m_hotImage : m_normalImage;
    // A picture of another size is one from before a resize.
    const bool reuse = !measure && cached.GetSize() == rect.Size() && cached.DrawCachedImage(image, rect);
    if (!reuse)
    {
        if (!measure)
            cached.Create(image, rect.Width(), std::max(rect.Height(), 1));
        const CRect taken = CXUIVisualManager::GetInstance()->DrawMessageCenterTab(
            &cached, CRect(CPoint(0, 0), rect.Size()), m_title, m_open, measure);
        if (measure)
        {
            m_height = taken.Height();
            rect = CRect(rect.TopLeft(), taken.Size());
            cached.Destroy();
        }
        else
            cached.DrawCachedImage(image, rect);
    }
    if (m_minButtonShown)
    {
        m_toggleButton.SetLocation(CPoint(rect.right - kToggleButtonFromRight.x, rect.top + kToggleButtonFromRight.y));
        m_toggleButton.Draw(image, measure);
    }
    m_archiveButton.SetLocation(CPoint(rect.left + kArchiveButtonAt.x, rect.top + kArchiveButtonAt.y));
    m_archiveButton.Draw(image, measure);
    if (m_icon && !measure && image)
        if (const std::unique_ptr<Gdiplus::Graphics> graphics = image->GetGraphics())
            m_icon->DrawImage(graphics.get(), rect.left + kIconAt.x, rect.top + kIconAt.y, false);
}

CPageElement* CMsgCenterTab::HitTest(CPoint point)
{
    if (CPageElement* hit = m_archiveButton.HitTest(point))
        return hit;
    if (m_minButtonShown)
        return m_toggleButton.HitTest(point);
    return nullptr;
}

CPageElement* CMsgCenterTab::GetHighlighted()
{
    if (CPageElement* archive = m_archiveButton.GetHighlighted())
        return archive;
    if (CPageElement* toggle = m_toggleButton.GetHighlighted())
        return toggle;
    return m_highlighted ? this : nullptr;
}

void CMsgCenterTab::SetMinButton(bool show)
{
    m_minButtonShown = show;
    if (show)
        return;
    m_open = true;
    ShowOpenState();
    m_toggleButton.SetLocation(CPoint(0, 0));
}

void CMsgCenterTab::Init(ICommandExecutionContext* context, IMessagingSystem* messaging, ITlxVela* tlx,
                         CCommandPanel* panel)
{
    // The earlier system would otherwise keep calling a tab that it was never told has gone.
    if (messaging != m_messaging)
        LetGoOfMessaging();
    m_context = context;
    m_messaging = messaging;
    m_tlx = tlx;
    m_panel = panel;
    if (messaging)
        AttachMessageCallback(messaging, this);
}

void CMsgCenterTab::ToggleOpen()
{
    m_open = !m_open;
    ShowOpenState();
    if (m_messaging)
        m_messaging->SetMessageCenterOpen(m_open);
}

bool CMsgCenterTab::IsOpen() const
{
    return m_open;
}

void CMsgCenterTab::ShowArchive()
{
    if (!m_messaging)
        return;
    CDlgMsgArchive archive(m_context, m_messaging, AfxGetMainWnd());
    archive.DoModal();
}

bool CMsgCenterTab::OnCommandInvoked(const wchar_t* command, const wchar_t* argument, const wchar_t*, HWND)
{
    return IsDocumentCommand(command, argument);
}

void CMsgCenterTab::OnMessageChanged(IXMLDOMNode* message)
{
    if (!m_messaging)
        return;
    // One more than the system is told of, so that a text that fills its room still ends.
    wchar_t priority[kPriorityCharacters + 1] = {};
    size_t size = kPriorityCharacters;
    if (!m_messaging->GetNodeAttribute(message, L"priority", priority, &size))
        return;
    if (_wtoi(priority) < kImportantPriority)
    {
        if (m_icon)
        {
            SetIcon(nullptr);
            RedrawPanelFrame();
        }
        return;
    }
    if (m_icon)
        return;
    wchar_t path[kIconPathCharacters + 1] = {};
    m_messaging->GetIconPath(path, kIconPathCharacters);
    // A picture that does not load is no icon, and the next important message tries again.
    CXToolbarImage icon;
    if (!icon.LoadFile(path))
        return;
    SetIcon(&icon);
    RedrawPanelFrame();
}

bool CMsgCenterTab::OnInvokeMessageArchive(HWND)
{
    ShowArchive();
    return true;
}

// The archive.

namespace
{
constexpr CSize kArchiveClient(516, 493);
constexpr int kCompactArchiveHeight = 225;
/// The edition whose archive is the short one.
constexpr int kCompactArchiveEdition = 2;
constexpr const wchar_t* kProductNamePlaceholder = L"%ProductName";
} // namespace

BEGIN_MESSAGE_MAP(CDlgMsgArchive, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgMsgArchive::CDlgMsgArchive(ICommandExecutionContext* context, IMessagingSystem* messaging, CWnd* parent)
    : CDialog(IDD_MSG_ARCHIVE, parent), m_context(context), m_messaging(messaging)
{
    const CTeskResourceManager resources(kControlsModule);
    InitModalIndirect(FindTemplate());
}

BOOL CDlgMsgArchive::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CRect client = GetClientRect();
    CRect window = GetWindowRect();
    // A panel that the host made before handing in its context has none: no edition and no product name then.
    CComPtr<IProductInfo> product;
    if (m_context)
    {
        CComPtr<IApplicationServices> services;
        m_context->GetServices(&services);
        if (services)
            services->GetProductInfo(&product);
    }
    const int edition = product ? product->GetEdition() : 0;
    const int height = edition == kCompactArchiveEdition ? kCompactArchiveHeight : kArchiveClient.cy;
    window.right += kArchiveClient.cx - client.Width();
    window.bottom += height - client.Height();
    MoveWindow(window);
    if (m_messaging)
    {
        m_view = m_messaging->CreateArchiveView(&window, GetSafeHwnd(), 0);
        if (m_view)
        {
            const CRect sized = GetClientRect();
            ::SetWindowPos(m_view, nullptr, 0, 0, sized.Width(), sized.Height(), SWP_NOZORDER);
        }
    }
    if (product)
    {
        CString caption = GetWindowText();
        caption.Replace(kProductNamePlaceholder, product->GetProductName());
        SetWindowText(caption);
    }
    return TRUE;
}

void CDlgMsgArchive::OnSize(UINT, int cx, int cy)
{
    Default();
    if (m_view)
        ::SetWindowPos(m_view, nullptr, 0, 0, cx, cy, SWP_NOZORDER);
}

void CDlgMsgArchive::OnDestroy()
{
    Default();
    if (!m_view)
        return;
    ::SendMessage(std::exchange(m_view, nullptr), WM_CLOSE, 0, 0);
    m_messaging->OnArchiveClosed();
}
