#include "tests/gallery/Monkey.h"

#include "gallery/GalleryIds.h"
#include "gallery/host/Diagnostics.h"

#include <shellapi.h>

#include <cstring>
#include <map>
#include <numeric>

namespace
{
constexpr const wchar_t* kKeys[] = {L"{Tab}",        L"{Tab}",      L"{Shift+Tab}", L"{Ctrl+Tab}",  L"{Enter}",
                                    L"{Esc}",        L"{Space}",    L"{Backspace}", L"{Delete}",    L"{Left}",
                                    L"{Right}",      L"{Up}",       L"{Down}",      L"{Home}",      L"{End}",
                                    L"{PageUp}",     L"{PageDown}", L"{Ctrl+Up}",   L"{Ctrl+Down}", L"{Shift+Left}",
                                    L"{Shift+Down}", L"{Ctrl+End}", L"{Alt+Down}",  L"{Ctrl+A}",    L"{Ctrl+D}",
                                    L"{Ctrl+Z}",     L"{F1}",       L"{F2}",        L"{F4}"};
constexpr const wchar_t* kTypedTexts[] = {L"0", L"7", L"25", L"-",  L".", L",", L"e", L"f",
                                          L"b", L"s", L"%",  L"\\", L":", L"é", L"画"};
constexpr const wchar_t* kPastedTexts[] = {L"",           L"nan",        L"-inf",  L"1e999",  L"-2147483649",
                                           L"4294967296", L"0x7fffffff", L"1,5",   L"%s%n%d", L"a:b",
                                           L"one\r\ntwo", L"Слой 画像",  L"..\\.."};
constexpr int kLongTextLength = 30'000;

/// Stands in for the calls that start another program or show a browser of files, which are never made. The results
/// say that the program started, and that the browser was cancelled.
INT_PTR WINAPI PretendToStart()
{
    return 42;
}

BOOL WINAPI PretendToStartProcess(const void*, void*, void*, void*, BOOL, DWORD, void*, const void*, void*,
                                  PROCESS_INFORMATION* started)
{
    *started = {};
    return TRUE;
}

BOOL WINAPI PretendToExecute(SHELLEXECUTEINFOW* request)
{
    request->hInstApp = reinterpret_cast<HINSTANCE>(PretendToStart());
    request->hProcess = nullptr;
    return TRUE;
}

/// Also keeps out the browsers' caches of GDI objects, which would count as our leak.
void* WINAPI PretendToCancel()
{
    return nullptr;
}

std::vector<CString> g_writesRefused;

/// The system's own function, which the program's calls no longer reach once they are redirected.
template <class Function>
Function* Real(Function*, const char* name)
{
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name)));
}

/// Drive C is the prefix's own. The rest of the disk belongs to the machine.
bool IsInPrefix(const wchar_t* path)
{
    wchar_t full[MAX_PATH];
    const DWORD length = ::GetFullPathNameW(path, MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH && ::_wcsnicmp(full, L"C:\\", 3) == 0;
}

bool MayChange(const wchar_t* path)
{
    if (!path || IsInPrefix(path))
        return true;
    g_writesRefused.emplace_back(path);
    ::SetLastError(ERROR_ACCESS_DENIED);
    return false;
}

HANDLE WINAPI OpenInPrefix(const wchar_t* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                           DWORD disposition, DWORD attributes, HANDLE model)
{
    constexpr DWORD kChanging = GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA | DELETE;
    const bool changes = (access & kChanging) || disposition != OPEN_EXISTING;
    if (changes && !MayChange(path))
        return INVALID_HANDLE_VALUE;
    return Real(::CreateFileW, "CreateFileW")(path, access, sharing, security, disposition, attributes, model);
}

BOOL WINAPI DeleteInPrefix(const wchar_t* path)
{
    return MayChange(path) && Real(::DeleteFileW, "DeleteFileW")(path);
}

BOOL WINAPI MoveInPrefix(const wchar_t* from, const wchar_t* to, DWORD flags)
{
    return MayChange(from) && MayChange(to) && Real(::MoveFileExW, "MoveFileExW")(from, to, flags);
}

BOOL WINAPI MoveWithoutFlagsInPrefix(const wchar_t* from, const wchar_t* to)
{
    return MoveInPrefix(from, to, 0);
}

BOOL WINAPI CopyInPrefix(const wchar_t* from, const wchar_t* to, BOOL failIfThere)
{
    return MayChange(to) && Real(::CopyFileW, "CopyFileW")(from, to, failIfThere);
}

BOOL WINAPI MakeFolderInPrefix(const wchar_t* path, SECURITY_ATTRIBUTES* security)
{
    return MayChange(path) && Real(::CreateDirectoryW, "CreateDirectoryW")(path, security);
}

BOOL WINAPI RemoveFolderInPrefix(const wchar_t* path)
{
    return MayChange(path) && Real(::RemoveDirectoryW, "RemoveDirectoryW")(path);
}

/// The shell's operations on files take lists of paths; they are refused outright.
int WINAPI RefuseFileOperation(SHFILEOPSTRUCTW* operation)
{
    g_writesRefused.emplace_back(operation->pFrom ? operation->pFrom : L"");
    operation->fAnyOperationsAborted = TRUE;
    return ERROR_ACCESS_DENIED;
}

/// What may leave the process, and what happens instead, in every module of ours: a new page needs nothing here.
const struct
{
    const char* function;
    const void* standIn;
} kWaysOut[] = {
    {"ShellExecuteW", reinterpret_cast<const void*>(PretendToStart)},
    {"ShellExecuteExW", reinterpret_cast<const void*>(PretendToExecute)},
    {"WinExec", reinterpret_cast<const void*>(PretendToStart)},
    {"CreateProcessW", reinterpret_cast<const void*>(PretendToStartProcess)},
    {"CreateProcessA", reinterpret_cast<const void*>(PretendToStartProcess)},
    {"SHBrowseForFolderW", reinterpret_cast<const void*>(PretendToCancel)},
    {"GetOpenFileNameW", reinterpret_cast<const void*>(PretendToCancel)},
    {"GetSaveFileNameW", reinterpret_cast<const void*>(PretendToCancel)},
    {"CreateFileW", reinterpret_cast<const void*>(OpenInPrefix)},
    {"DeleteFileW", reinterpret_cast<const void*>(DeleteInPrefix)},
    {"MoveFileW", reinterpret_cast<const void*>(MoveWithoutFlagsInPrefix)},
    {"MoveFileExW", reinterpret_cast<const void*>(MoveInPrefix)},
    {"CopyFileW", reinterpret_cast<const void*>(CopyInPrefix)},
    {"CreateDirectoryW", reinterpret_cast<const void*>(MakeFolderInPrefix)},
    {"RemoveDirectoryW", reinterpret_cast<const void*>(RemoveFolderInPrefix)},
    {"SHFileOperationW", reinterpret_cast<const void*>(RefuseFileOperation)},
};
constexpr const wchar_t* kOurModules[] = {L"VelaControls.dll", L"VelaPlatform.dll", /*the program=*/nullptr};

BOOL CALLBACK CollectVisible(HWND window, LPARAM windows)
{
    if (::IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

void PutOnClipboard(HWND owner, const CString& text)
{
    if (!::OpenClipboard(owner))
        return;
    const size_t size = (text.GetLength() + 1) * sizeof(wchar_t);
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(::GlobalLock(block), text.GetString(), size);
    ::GlobalUnlock(block);
    ::EmptyClipboard();
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
}

/// The system's loops for a pressed caption button, and for the right button on a caption, take only mouse
/// messages, so CUser cannot run them.
bool TakesOnlyMouseInput(CPoint point, EButton button)
{
    const LRESULT part = ::SendMessage(::WindowFromPoint(point), WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    if (part == HTCLOSE || part == HTMINBUTTON || part == HTMAXBUTTON)
        return true;
    return button == EButton::Right && (part == HTCAPTION || part == HTSYSMENU);
}

bool IsSystemDialog(HWND window)
{
    return !CWnd::FromHandlePermanent(window) &&
           ::GetClassLongPtr(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
}
} // namespace

CMonkey::CMonkey(CUser& user, CGalleryWindow& gallery, unsigned seed) : m_user(user), m_gallery(gallery), m_random(seed)
{
    for (const wchar_t* module : kOurModules)
    {
        for (const auto& [function, standIn] : kWaysOut)
            RedirectImport(module, function, standIn);
    }
    // Or a key would soon turn the page.
    gallery.GetDlgItem(IDC_PAGE_LIST)->EnableWindow(FALSE);
}

void CMonkey::Act()
{
    const struct
    {
        int weight;
        std::function<void()> act;
    } actions[] = {
        {18, [&] { MoveAnywhere(); }},
        {20, [&] { Click(EButton::Left); }},
        {10, [&] { StartDrag(); }},
        {6, [&] { ReleaseButton(); }},
        {2,
         [&] {
             Click(OneOf(std::array{EButton::Right, EButton::Middle}));
         }},
        {3, [&] { ClickWithModifier(); }},
        {4, [&] { DoubleClick(); }},
        {6, [&] { TurnWheel(); }},
        {18, [&] { PressKey(); }},
        {7, [&] { TypeText(); }},
        {3, [&] { Paste(); }},
        {1, [&] { Resize(); }},
        {2, [&] { TakeCaptureAway(); }},
        {1, [&] { SwitchAway(); }},
        {2, [&] { LetGoFarAway(); }},
    };
    int chosen = Below(std::accumulate(std::begin(actions), std::end(actions), 0,
                                       [](int sum, const auto& action) { return sum + action.weight; }));
    for (const auto& action : actions)
    {
        if ((chosen -= action.weight) < 0)
        {
            action.act();
            break;
        }
    }
    CancelSystemDialogs();
}

std::vector<HWND> CMonkey::OpenPopups() const
{
    std::vector<HWND> popups;
    ::EnumThreadWindows(::GetCurrentThreadId(), CollectVisible, reinterpret_cast<LPARAM>(&popups));
    std::erase(popups, m_gallery.m_hWnd);
    return popups;
}

/// The system's file and folder dialogs can rename and delete files, so they get no input at all.
void CMonkey::CancelSystemDialogs()
{
    const auto noneIsOpen = [&] {
        const std::vector<HWND> popups = OpenPopups();
        const auto open = std::ranges::find_if(popups, IsSystemDialog);
        if (open != popups.end())
            ::PostMessage(*open, WM_COMMAND, IDCANCEL, 0);
        return open == popups.end();
    };
    if (!m_user.WaitUntil(noneIsOpen))
        throw std::runtime_error("a dialog of the system cannot be cancelled");
}

CPoint CMonkey::PickPoint(EButton button)
{
    constexpr int kMargin = 3;
    // The cursor cannot leave the screen, so a point beyond it would press whatever lies at the edge, unchecked: a
    // dialog dragged nearly off the screen, say, whose caption stays.
    const CRect screen(CPoint(), CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    for (;;)
    {
        const std::vector<HWND> popups = OpenPopups();
        const bool onPopup = !popups.empty() && (!m_gallery.IsWindowEnabled() || Below(3) != 0);
        const HWND top = onPopup ? popups.front() : m_gallery.GetPage()->m_hWnd;
        std::vector<HWND> windows{top};
        ::EnumChildWindows(top, CollectVisible, reinterpret_cast<LPARAM>(&windows));

        CRect area = CWnd::FromHandle(OneOf(windows))->GetWindowRect();
        area.InflateRect(kMargin, kMargin);
        area = area & CWnd::FromHandle(top)->GetWindowRect() & screen;
        if (area.IsRectEmpty())
            area = m_gallery.GetPage()->GetWindowRect() & screen;
        const CPoint point(area.left + Below(area.Width()), area.top + Below(area.Height()));
        if (!TakesOnlyMouseInput(point, button))
            return point;
    }
}

void CMonkey::MoveAnywhere()
{
    const bool farAway = m_buttonDown && Below(4) == 0;
    m_user.MoveToScreen(farAway ? CPoint(Below(::GetSystemMetrics(SM_CXSCREEN)), Below(::GetSystemMetrics(SM_CYSCREEN)))
                                : PickPoint());
}

void CMonkey::ReleaseButton()
{
    if (std::exchange(m_buttonDown, false))
        m_user.Release();
    CancelSystemDialogs();
}

void CMonkey::Click(EButton button)
{
    // The other buttons are also clicked in the middle of a drag.
    if (button == EButton::Left)
        ReleaseButton();
    m_user.MoveToScreen(PickPoint(button));
    if (PressAtCursor(button))
        m_user.Release(button);
}

/// A window may have appeared or moved under the point that was picked while the cursor got there.
bool CMonkey::PressAtCursor(EButton button)
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if (TakesOnlyMouseInput(cursor, button))
        return false;
    m_user.Press(button);
    return true;
}

void CMonkey::StartDrag()
{
    constexpr int kReach = 40;
    ReleaseButton();
    const CPoint start = PickPoint();
    m_user.MoveToScreen(start);
    if (!PressAtCursor(EButton::Left))
        return;
    m_buttonDown = true;
    m_user.MoveToScreen(start + CSize(Below(2 * kReach) - kReach, Below(2 * kReach) - kReach));
}

void CMonkey::ClickWithModifier()
{
    const WORD modifier = Below(2) ? VK_SHIFT : VK_CONTROL;
    m_user.HoldKey(modifier);
    Click(EButton::Left);
    m_user.ReleaseKey(modifier);
}

void CMonkey::DoubleClick()
{
    ReleaseButton();
    CPoint point = PickPoint();
    m_gallery.ScreenToClient(&point);
    m_user.DoubleClick(m_gallery, point);
}

void CMonkey::TurnWheel()
{
    m_user.Wheel(OneOf(std::array{WHEEL_DELTA, -WHEEL_DELTA, WHEEL_DELTA / 4, -20 * WHEEL_DELTA}));
}

void CMonkey::PressKey()
{
    m_user.Type(OneOf(kKeys));
}

void CMonkey::TypeText()
{
    m_user.Type(OneOf(kTypedTexts));
}

void CMonkey::Paste()
{
    PutOnClipboard(m_gallery, Below(8) == 0 ? CString(L'9', kLongTextLength) : CString(OneOf(kPastedTexts)));
    m_user.Type(L"{Ctrl+V}");
}

void CMonkey::Resize()
{
    if (Below(4) == 0)
    {
        // The page's client area is empty while the window is down on the taskbar.
        m_gallery.ShowWindow(SW_MINIMIZE);
        m_user.Settle();
        m_gallery.ShowWindow(SW_RESTORE);
    }
    else
    {
        const CRect screen = GetWorkAreaNear(m_gallery.GetWindowRect());
        m_gallery.MoveWindow(CRect(screen.TopLeft(), CSize(Below(screen.Width()), Below(screen.Height()))));
    }
    m_user.Settle();
}

/// As when another window takes the mouse. Not from the system's loop for moving or sizing a window, which under Wine
/// goes on without the capture: it then moves its window whenever the cursor crosses a client area, ends only on a
/// release over one or on Escape or Enter as WM_KEYDOWN (which no key is while nothing has the focus), and outlives
/// a dialog that closes meanwhile.
void CMonkey::TakeCaptureAway()
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (::GetGUIThreadInfo(::GetCurrentThreadId(), &thread) && !(thread.flags & GUI_INMOVESIZE))
        ::ReleaseCapture();
}

/// Another program comes to the front, as when the user switches to it in mid-drag. It does not take the mouse: a
/// window of this thread that did so while a progress popup was up stopped the popup's work for good under Wine,
/// most likely by leaving the system's loop for moving the popup waiting for a release that went elsewhere.
void CMonkey::SwitchAway()
{
    const CRect screen = GetWorkAreaNear(m_gallery.GetWindowRect());
    const HWND other = ::CreateWindowEx(WS_EX_TOOLWINDOW, WC_STATIC, L"", WS_POPUP | WS_VISIBLE, screen.left,
                                        screen.top, 1, 1, nullptr, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(other);
    m_user.Settle();
    ::DestroyWindow(other);
    m_gallery.SetForegroundWindow();
    m_user.Settle();
}

/// Only a pop-up of its own may hold the mouse when no button is down and it is far from every window of ours: one
/// that is open over the page waits for a click outside it.
void CMonkey::LetGoFarAway()
{
    ReleaseButton();
    const CRect screen(CPoint(), CSize(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    const CRect gallery = m_gallery.GetWindowRect();
    const CPoint corners[] = {{screen.right - 1, screen.bottom - 1}, {screen.right - 1, 0}, {0, screen.bottom - 1}};
    const auto away = std::ranges::find_if(corners, [&](CPoint corner) { return !gallery.PtInRect(corner); });
    if (away == std::end(corners))
        return;
    m_user.MoveToScreen(*away);
    HWND holder = nullptr;
    const auto pageLetGo = [&] {
        holder = ::GetCapture();
        return !holder || !m_gallery.IsWindowEnabled() || ::GetAncestor(holder, GA_ROOT) != m_gallery.m_hWnd;
    };
    // A window that took the capture for a move that came late, from where the cursor was, lets go when it hears
    // that the mouse has left, which takes a moment.
    if (m_user.WaitUntil(pageLetGo))
        return;
    // A polygon that is being drawn on the canvas holds the mouse between clicks, by design: each right press takes
    // back one of its vertices, and it lets go with the last.
    constexpr int kMostVerticesTakenBack = 1000;
    for (int taken = 0; taken < kMostVerticesTakenBack && !pageLetGo(); ++taken)
    {
        m_user.Press(EButton::Right);
        m_user.Release(EButton::Right);
    }
    if (pageLetGo())
        return;
    throw std::runtime_error("the mouse stays captured by " + CWnd::FromHandle(holder)->GetClassName().ToUtf8() + " " +
                             std::to_string(::GetDlgCtrlID(holder)));
}

std::string CMonkey::DescribePopups() const
{
    std::string described;
    for (const HWND popup : OpenPopups())
    {
        const CWnd* window = CWnd::FromHandle(popup);
        described += " [" + window->GetClassName().ToUtf8() + " \"" + window->GetWindowText().ToUtf8() + "\"" +
                     (window->IsWindowEnabled() ? "" : ", disabled") + "]";
    }
    return described.empty() ? " none" : described;
}

std::vector<CString> CMonkey::TakeWritesRefused()
{
    return std::exchange(g_writesRefused, {});
}

bool CMonkey::CloseModalWindows()
{
    // A dialog that stays open when it is closed, as one that waits for its OK does, has its default button pressed
    // after so many tries.
    constexpr int kClosesBeforeDefault = 10;
    std::map<HWND, int> tries;
    return m_user.WaitUntil([&] {
        if (m_gallery.IsWindowEnabled())
            return true;
        ReleaseButton();
        ::EndMenu();
        for (const HWND popup : OpenPopups())
        {
            if (!::IsWindowEnabled(popup) || (::GetWindowLong(popup, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
                continue;
            if (++tries[popup] <= kClosesBeforeDefault)
            {
                ::PostMessage(popup, WM_CLOSE, 0, 0);
                continue;
            }
            const auto answer = static_cast<DWORD>(::SendMessage(popup, DM_GETDEFID, 0, 0));
            if (HIWORD(answer) == DC_HASDEFID)
                ::PostMessage(popup, WM_COMMAND, MAKEWPARAM(LOWORD(answer), BN_CLICKED),
                              reinterpret_cast<LPARAM>(::GetDlgItem(popup, LOWORD(answer))));
        }
        return false;
    });
}

bool CMonkey::CloseEverything()
{
    ReleaseButton();
    // The system's menus and its loop for moving a window wait for Escape.
    return m_user.WaitUntil([&] {
        if (!CloseModalWindows() || !m_user.IsInNestedLoop())
            return true;
        m_user.Type(L"{Esc}");
        return false;
    }) && m_gallery.IsWindowEnabled();
}
