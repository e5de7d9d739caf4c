#include "tests/gallery/Monkey.h"

#include "gallery/GalleryIds.h"
#include "gallery/host/Diagnostics.h"

#include <cstring>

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

/// Stands in for the calls that start another program. A result over 32 means success.
INT_PTR WINAPI PretendToStart()
{
    return 42;
}

/// Stands in for the file and folder browsers, whose caches of GDI objects would count as our leak.
void* WINAPI PretendToCancel()
{
    return nullptr;
}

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

/// CUser cannot hold one of these down.
bool IsOnCaptionButton(CPoint point)
{
    const LRESULT part = ::SendMessage(::WindowFromPoint(point), WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    return part == HTCLOSE || part == HTMINBUTTON || part == HTMAXBUTTON;
}

bool IsSystemDialog(HWND window)
{
    return !CWnd::FromHandlePermanent(window) &&
           ::GetClassLongPtr(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
}
} // namespace

CMonkey::CMonkey(CUser& user, CGalleryWindow& gallery, unsigned seed) : m_user(user), m_gallery(gallery), m_random(seed)
{
    for (const char* function : {"ShellExecuteW", "WinExec", "CreateProcessW"})
        RedirectImport(L"VelaControls.dll", function, reinterpret_cast<const void*>(PretendToStart));
    RedirectImport(L"VelaControls.dll", "SHBrowseForFolderW", reinterpret_cast<const void*>(PretendToCancel));
    RedirectImport(/*module=*/nullptr, "GetOpenFileNameW", reinterpret_cast<const void*>(PretendToCancel));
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
        {2, [&] { ::ReleaseCapture(); }},
    };
    int chosen = Below(100);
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

CPoint CMonkey::PickPoint()
{
    constexpr int kMargin = 3;
    const std::vector<HWND> popups = OpenPopups();
    const bool onPopup = !popups.empty() && (!m_gallery.IsWindowEnabled() || Below(3) != 0);
    const HWND top = onPopup ? popups.front() : m_gallery.GetPage()->m_hWnd;
    std::vector<HWND> windows{top};
    ::EnumChildWindows(top, CollectVisible, reinterpret_cast<LPARAM>(&windows));

    CRect area = CWnd::FromHandle(OneOf(windows))->GetWindowRect();
    area.InflateRect(kMargin, kMargin);
    area = area & CWnd::FromHandle(top)->GetWindowRect();
    if (area.IsRectEmpty())
        area = m_gallery.GetPage()->GetWindowRect();
    const CPoint point(area.left + Below(area.Width()), area.top + Below(area.Height()));
    return IsOnCaptionButton(point) ? PickPoint() : point;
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
    m_user.MoveToScreen(PickPoint());
    m_user.Press(button);
    m_user.Release(button);
}

void CMonkey::StartDrag()
{
    constexpr int kReach = 40;
    ReleaseButton();
    const CPoint start = PickPoint();
    m_user.MoveToScreen(start);
    m_user.Press();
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
    const CRect screen = GetWorkAreaNear(m_gallery.GetWindowRect());
    m_gallery.MoveWindow(CRect(screen.TopLeft(), CSize(Below(screen.Width()), Below(screen.Height()))));
    m_user.Settle();
}

bool CMonkey::CloseModalWindows()
{
    return m_user.WaitUntil([&] {
        if (m_gallery.IsWindowEnabled())
            return true;
        ReleaseButton();
        ::EndMenu();
        for (const HWND popup : OpenPopups())
        {
            if (::IsWindowEnabled(popup) && (::GetWindowLong(popup, GWL_STYLE) & WS_CAPTION) == WS_CAPTION)
                ::PostMessage(popup, WM_CLOSE, 0, 0);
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
