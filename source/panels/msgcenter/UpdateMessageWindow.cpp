#include "panels/msgcenter/UpdateMessageWindow.h"

#include "frame/TeskResourceManager.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "panels/msgcenter/MsgCenterIds.h"

namespace
{
constexpr const wchar_t* kCategory = L"Update";
constexpr const wchar_t* kProfileSection = L"UpdateMessages";
constexpr const wchar_t* kProfileEntry = L"IgnoredMessages";
constexpr const wchar_t* kSeparator = L"|";

constexpr int kLinkPointSize = 80;
constexpr const wchar_t* kLinkFace = L"Arial";
/// Where the window stands from the main window's bottom-right corner.
constexpr int kCornerGap = 10;
constexpr int kDefaultBodySize = 190;
/// A body's width or height beyond this, or below 1, comes from a damaged message: no window could hold it, and the
/// link's strip added to the largest would overflow.
constexpr int kLargestBodySize = 4096;

constexpr UINT kTimerPeriodMs = 100;
constexpr DWORD kMillisecondsPerSecond = 1000;
constexpr size_t kTextCharacters = 1024;

/// A text that the messaging system reads into a buffer; empty when the read fails.
template <class Read>
CString ReadText(Read read)
{
    // One more than the system is told of, so that a text that fills its room still ends.
    wchar_t buffer[kTextCharacters + 1] = {};
    size_t size = kTextCharacters;
    return read(buffer, &size) ? CString(buffer) : CString();
}

CString GetUpdateMessageId(IMessagingSystem* messaging, int index)
{
    return ReadText(
        [&](wchar_t* buffer, size_t* size) { return messaging->GetMessageId(kCategory, index, buffer, size, 0); });
}

CString GetUpdateMessageTimestamp(IMessagingSystem* messaging, const CString& id)
{
    return ReadText([&](wchar_t* buffer, size_t* size) {
        return messaging->GetMessageAttribute(id, L"modified-timestamp", buffer, size);
    });
}

/// A value of 0 leaves the default.
bool GetMessageAttributeInt(IMessagingSystem* messaging, const CString& id, const wchar_t* element,
                            const wchar_t* attribute, int* value)
{
    wchar_t buffer[kTextCharacters + 1] = {};
    size_t size = kTextCharacters;
    if (!messaging->GetMessageElementAttribute(id, element, attribute, buffer, &size))
        return false;
    if (const int read = static_cast<int>(_wtol(buffer)))
        *value = read;
    return true;
}

bool IsBodySize(int size)
{
    return size > 0 && size <= kLargestBodySize;
}

CString ReadTurnedDownList()
{
    const CWinApp* app = AfxGetApp();
    return app ? app->GetProfileString(kProfileSection, kProfileEntry, L"") : CString();
}
} // namespace

bool IsTurnedDown(const CString& list, const CString& id)
{
    // An empty id stands in every list, as before.
    if (id.IsEmpty())
        return true;
    for (int start = 0; start <= list.GetLength();)
    {
        int end = list.Find(L'|', start);
        if (end < 0)
            end = list.GetLength();
        if (list.Mid(start, end - start) == id)
            return true;
        start = end + 1;
    }
    return false;
}

CUpdateMessageWindow* CUpdateMessageWindow::m_pThis = nullptr;

BEGIN_MESSAGE_MAP(CUpdateMessageWindow, CFrameWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CString CUpdateMessageWindow::PickUpdateMessage(IMessagingSystem* messaging)
{
    if (!messaging)
        return {};
    const int count = messaging->GetMessageCount(kCategory, 0);
    if (count < 1)
        return {};
    CString turnedDown = ReadTurnedDownList();
    turnedDown.MakeUpper();
    CString best;
    CString bestTime;
    for (int index = 0; index < count; ++index)
    {
        CString id = GetUpdateMessageId(messaging, index);
        id.Trim().MakeUpper();
        if (IsTurnedDown(turnedDown, id))
            continue;
        // Ties keep the earlier message, and a message without a time stamp is never chosen.
        const CString time = GetUpdateMessageTimestamp(messaging, id);
        if (time.Compare(bestTime) > 0)
        {
            best = id;
            bestTime = time;
        }
    }
    return best;
}

bool CUpdateMessageWindow::Show(IMessagingSystem* messaging)
{
    const CString id = PickUpdateMessage(messaging);
    if (id.IsEmpty())
        return false;
    int width = kDefaultBodySize;
    int height = kDefaultBodySize;
    if (!GetMessageAttributeInt(messaging, id, L"body", L"width", &width) ||
        !GetMessageAttributeInt(messaging, id, L"body", L"height", &height) || !IsBodySize(width) ||
        !IsBodySize(height))
        return false;
    auto* window = new CUpdateMessageWindow;
    bool created = false;
    bool deleted = false;
    {
        const CWindowWatch watch(*window);
        created = window->CreateFor(LoadControlsString(IDS_UPDATE_TITLE), CSize(width, height + kLinkHeight));
        deleted = watch.IsObjectDeleted();
    }
    if (!created)
    {
        if (!deleted)
            delete window;
        return false;
    }
    m_pThis = window;
    window->InternalShow(id, messaging, CRect(0, 0, width, height));
    return true;
}

void CUpdateMessageWindow::Close()
{
    if (m_pThis && m_pThis->GetSafeHwnd())
        m_pThis->EndWindow();
}

void CUpdateMessageWindow::EndWindow()
{
    m_closeTimer.Stop();
    ShowWindow(SW_HIDE);
    DestroyWindow();
}

CUpdateMessageWindow::~CUpdateMessageWindow()
{
    if (m_view)
        ::SendMessage(std::exchange(m_view, nullptr), WM_CLOSE, 0, 0);
    // An older window's end must leave the newer one tracked.
    if (m_pThis == this)
        m_pThis = nullptr;
}

bool CUpdateMessageWindow::CreateFor(const CString& title, const CSize& clientSize)
{
    CWnd* main = AfxGetMainWnd();
    CRect rect(CPoint(0, 0), clientSize);
    if (main)
    {
        const CRect frame = main->GetWindowRect();
        rect.OffsetRect(frame.right - kCornerGap - rect.right, frame.bottom - kCornerGap - rect.bottom);
    }
    // One class for every window: the white is the stock brush.
    const CString windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)), ::LoadIcon(nullptr, IDI_APPLICATION));
    if (!CreateEx(WS_EX_TOOLWINDOW, windowClass, title, WS_OVERLAPPEDWINDOW, rect, main, 0))
        return false;
    // The frame's borders take their room outside the client size, and the bottom-right corner stays.
    const CRect client = GetClientRect();
    const int dx = clientSize.cx - client.Width();
    const int dy = clientSize.cy - client.Height();
    if (dx || dy)
    {
        const CRect window = GetWindowRect();
        SetWindowPos(nullptr, window.left - dx, window.top - dy, window.Width() + dx, window.Height() + dy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const CRect fitted = GetClientRect();
    const HWND link = ::CreateWindowEx(0, WC_STATIC, LoadControlsString(IDS_UPDATE_NO_THANKS),
                                       WS_CHILD | WS_VISIBLE | SS_NOTIFY | SS_NOPREFIX | SS_CENTER, fitted.left,
                                       fitted.bottom - kLinkHeight, fitted.Width(), kLinkHeight, GetSafeHwnd(), nullptr,
                                       nullptr, nullptr);
    if (link)
    {
        ::SetWindowLongPtr(link, GWLP_ID, kLinkId);
        m_link.SubclassWindow(link);
        CFont font;
        font.CreatePointFont(kLinkPointSize, kLinkFace);
        m_link.SetupFont(&font);
        m_link.SetUnderline(TRUE);
        // Only the text is the link. The link fitted itself to its text as it was subclassed, in the font that it
        // had then; fitted again in the font that it shows, its text is not cut where that font is the larger.
        m_link.SetURL(m_link.GetURL());
    }
    return true;
}

void CUpdateMessageWindow::InternalShow(const CString& messageId, IMessagingSystem* messaging, const CRect& viewRect)
{
    m_messageId = messageId;
    if (messaging)
    {
        CRect place = viewRect;
        m_view = messaging->CreateMessageView(&place, GetSafeHwnd(), messageId, 0);
    }
    m_shownTime = 0;
    m_lastTick = 0;
    if (m_displaySeconds > 0)
        m_closeTimer.Start(m_hWnd, kTimerPeriodMs);
    SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

bool CUpdateMessageWindow::MouseIsInOurWindow() const
{
    POINT cursor;
    if (!::GetCursorPos(&cursor))
        return false;
    const HWND under = ::WindowFromPoint(cursor);
    return under == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), under);
}

BOOL CUpdateMessageWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kLinkId && HIWORD(wParam) == STN_CLICKED)
    {
        OnNoThanks();
        return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

void CUpdateMessageWindow::OnTimer(UINT_PTR)
{
    if (m_displaySeconds < 1)
    {
        m_closeTimer.Stop();
        return;
    }
    if (!m_pThis || !GetSafeHwnd() || MouseIsInOurWindow())
        return;
    const DWORD now = ::GetTickCount();
    if (m_lastTick != 0)
        m_shownTime += now - m_lastTick;
    m_lastTick = now;
    if (m_shownTime > static_cast<DWORD>(m_displaySeconds) * kMillisecondsPerSecond)
        EndWindow();
}

void CUpdateMessageWindow::OnNoThanks()
{
    CString list = ReadTurnedDownList();
    list.Trim(kSeparator);
    list += kSeparator;
    list += m_messageId;
    list.Trim(kSeparator);
    list.MakeUpper();
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString(kProfileSection, kProfileEntry, list);
    // The link ends its own window, whichever window was shown last.
    EndWindow();
}
