#include "tests/support/User.h"

#include "framework/MessageMap.h"
#include "framework/Scope.h"
#include "framework/WinApp.h"
#include "gallery/host/Diagnostics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
constexpr DWORD kPatienceMs = 15'000;
/// How long a started action's hidden dialogs are given to show themselves.
constexpr DWORD kHiddenDialogPatienceMs = 2'000;
/// How long the keyboard waits for a window that has just become active to take the display's keyboard state.
constexpr DWORD kFocusSettleMs = 100;
/// How long the display is given to report that its pointer has moved.
constexpr DWORD kPointerReportPatienceMs = 2'000;
constexpr SIZE_T kPumpStackBytes = 4 << 20;
/// Marks mouse input that no window is to see.
constexpr ULONG_PTR kUnseenInputMark = 0x6869'6465;
/// The span of the screen in absolute mouse coordinates.
constexpr int kAbsoluteSpan = 1 << 16;

CUser* g_user = nullptr;
/// How far the mouse's clock is ahead of the system's.
DWORD g_clockLead = 0;

constexpr struct
{
    DWORD down, up;
    int key;
} kButtons[] = {{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, VK_LBUTTON},
                {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, VK_RBUTTON},
                {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, VK_MBUTTON}};

WORD KeyNamed(const CString& name)
{
    static const std::map<CString, WORD> keys = {
        {L"Tab", VK_TAB},        {L"Enter", VK_RETURN},  {L"Esc", VK_ESCAPE},    {L"Space", VK_SPACE},
        {L"Backspace", VK_BACK}, {L"Delete", VK_DELETE}, {L"Insert", VK_INSERT}, {L"Left", VK_LEFT},
        {L"Right", VK_RIGHT},    {L"Up", VK_UP},         {L"Down", VK_DOWN},     {L"Home", VK_HOME},
        {L"End", VK_END},        {L"PageUp", VK_PRIOR},  {L"PageDown", VK_NEXT}, {L"Ctrl", VK_CONTROL},
        {L"Shift", VK_SHIFT},    {L"Alt", VK_MENU}};
    if (name.GetLength() == 1)
        return LOBYTE(::VkKeyScan(name[0]));
    if (name[0] == L'F')
        return static_cast<WORD>(VK_F1 - 1 + ::_wtoi(name.Mid(1)));
    return keys.at(name);
}

void SendKey(WORD key, DWORD flags, WORD character = 0)
{
    const bool isExtended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = key ? static_cast<WORD>(::MapVirtualKey(key, MAPVK_VK_TO_VSC)) : character;
    input.ki.dwFlags = flags | (isExtended ? KEYEVENTF_EXTENDEDKEY : 0);
    ::SendInput(1, &input, sizeof input);
}

/// Records the dialogs that this thread makes hidden while it lives, which a modal loop may show once it is idle.
class CDialogsMadeHidden
{
public:
    CDialogsMadeHidden() : m_hook(::SetWindowsHookEx(WH_CBT, Record, nullptr, ::GetCurrentThreadId()))
    {
        s_current = this;
    }
    CDialogsMadeHidden(const CDialogsMadeHidden&) = delete;
    CDialogsMadeHidden& operator=(const CDialogsMadeHidden&) = delete;
    ~CDialogsMadeHidden() { s_current = nullptr; }

    /// Whether each of them is visible by now, or destroyed.
    bool AreShown() const
    {
        return std::ranges::all_of(m_dialogs,
                                   [](HWND dialog) { return !::IsWindow(dialog) || ::IsWindowVisible(dialog); });
    }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_CREATEWND && s_current)
        {
            const CREATESTRUCT& creation = *reinterpret_cast<const CBT_CREATEWND*>(lParam)->lpcs;
            if (creation.lpszClass == WC_DIALOG && !(creation.style & WS_VISIBLE))
                s_current->m_dialogs.push_back(reinterpret_cast<HWND>(wParam));
        }
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline CDialogsMadeHidden* s_current = nullptr;
    CUniqueHook m_hook;
    std::vector<HWND> m_dialogs;
};

/// While it lives, sees when the display reports that its pointer has reached a point.
class CPointerArrival
{
public:
    explicit CPointerArrival(CPoint point)
        : m_hook(::SetWindowsHookEx(WH_MOUSE_LL, Record, ::GetModuleHandle(nullptr), 0)), m_point(point)
    {
        s_current = this;
    }
    CPointerArrival(const CPointerArrival&) = delete;
    CPointerArrival& operator=(const CPointerArrival&) = delete;
    ~CPointerArrival() { s_current = nullptr; }

    bool HasArrived() const { return m_arrived; }

private:
    static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        if (code == HC_ACTION && s_current && !(event.flags & LLMHF_INJECTED) && CPoint(event.pt) == s_current->m_point)
            s_current->m_arrived = true;
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline CPointerArrival* s_current = nullptr;
    CUniqueHook m_hook;
    CPoint m_point;
    bool m_arrived = false;
};

/// Discards, while it lives, the moves of the mouse that the user did not send, such as the one of SetCursorPos.
LRESULT CALLBACK DropSystemMoves(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0 && (wParam == WM_MOUSEMOVE || wParam == WM_NCMOUSEMOVE) &&
        reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->dwExtraInfo != CUser::kUserInputMark)
        return TRUE;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

/// Runs the actions that CUser::Start posts, in whichever loop is running.
LRESULT CALLBACK RunPostedAction(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_APP)
        return ::DefWindowProc(window, message, wParam, lParam);
    const std::unique_ptr<std::function<void()>> action(reinterpret_cast<std::function<void()>*>(lParam));
    try
    {
        (*action)();
    }
    catch (...)
    {
        AfxReportException(std::current_exception(), MSG{});
    }
    return 0;
}
} // namespace

CUser::CUser() : m_testFiber(::ConvertThreadToFiber(nullptr)), m_pumpFiber(::CreateFiber(kPumpStackBytes, Pump, this))
{
    g_user = this;
    m_mailbox = ::CreateWindow(WC_STATIC, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ::SetWindowLongPtr(m_mailbox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RunPostedAction));
    m_echoFilter = DropPointerEchoes();
    ::SetCursorPos(0, 0);
}

CUser::~CUser()
{
    for (const auto& button : kButtons)
    {
        if (::GetAsyncKeyState(button.key) < 0)
            SendMouse(button.up);
    }
    for (const WORD key : {VK_CONTROL, VK_SHIFT, VK_MENU})
    {
        if (::GetAsyncKeyState(key) < 0)
            ReleaseKey(key);
    }
    ::DestroyWindow(m_mailbox);
    ::DeleteFiber(m_pumpFiber);
    ::ConvertFiberToThread();
}

void CALLBACK CUser::Pump(void* self)
{
    CUser& user = *static_cast<CUser*>(self);
    for (MSG message;;)
    {
        if (::GetMessage(&message, nullptr, 0, 0) == 0)
            user.m_quit = static_cast<int>(message.wParam);
        else if (message.message == WM_TIMER && !message.hwnd && message.wParam == user.m_idleTimer)
            OnIdle(nullptr, WM_TIMER, message.wParam, 0);
        else
        {
            const TScopedValue busy(user.m_busy, true);
            AfxProcessMessage(message);
        }
    }
}

void CALLBACK CUser::OnIdle(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(nullptr, timer);
    ::SwitchToFiber(g_user->m_testFiber);
}

void CUser::Settle()
{
    // A timer's message comes only when there is no other, and every loop dispatches it.
    m_idleTimer = ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnIdle);
    ::SwitchToFiber(m_pumpFiber);
}

bool CUser::WaitUntil(const std::function<bool()>& condition)
{
    return WaitUntil(condition, kPatienceMs);
}

bool CUser::WaitUntil(const std::function<bool()>& condition, DWORD patienceMs)
{
    for (const ULONGLONG start = ::GetTickCount64(); !condition(); Settle())
    {
        if (::GetTickCount64() - start > patienceMs)
            return false;
    }
    return true;
}

CWnd* CUser::ShownActiveWindow()
{
    HWND active = nullptr;
    const bool shown = WaitUntil([&] {
        active = ::GetActiveWindow();
        return active && ::IsWindowVisible(active);
    });
    return shown ? CWnd::FromHandle(active) : nullptr;
}

void CUser::Start(std::function<void()> action)
{
    // A modal dialog shows itself only once its loop finds the queue empty. On a busy machine the idle timer is due
    // before the loop has handled what the dialog queued first, so the turns go on until every dialog that the action
    // made hidden is shown, or has gone. A page that stays hidden on purpose costs a moment.
    const CDialogsMadeHidden dialogs;
    ::PostMessage(m_mailbox, WM_APP, 0, reinterpret_cast<LPARAM>(new std::function(std::move(action))));
    Settle();
    Settle();
    (void)WaitUntil([&] { return dialogs.AreShown(); }, kHiddenDialogPatienceMs);
}

void CUser::SendMouse(DWORD flags, DWORD data, CPoint at, ULONG_PTR mark)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.mouseData = data;
    input.mi.dwFlags = flags;
    input.mi.dwExtraInfo = mark;
    if (flags & MOUSEEVENTF_ABSOLUTE)
    {
        // Rounded up, so that the system's rounding down gives the pixel back.
        const auto toAbsolute = [](int pixel, int span) { return (pixel * kAbsoluteSpan + span - 1) / span; };
        input.mi.dx = toAbsolute(at.x, ::GetSystemMetrics(SM_CXSCREEN));
        input.mi.dy = toAbsolute(at.y, ::GetSystemMetrics(SM_CYSCREEN));
    }
    input.mi.time = ::GetTickCount() + g_clockLead;
    ::SendInput(1, &input, sizeof input);
}

void CUser::MoveTo(const CWnd& window, std::optional<CPoint> point)
{
    CPoint target = point.value_or(window.GetClientRect().CenterPoint());
    window.ClientToScreen(&target);
    MoveToScreen(target);
}

void CUser::MoveToScreen(CPoint point)
{
    if (!m_heldKeys.empty())
        return MoveHolding(point);
    ::SetCursorPos(point.x, point.y);
    Settle();
}

void CUser::MoveHolding(CPoint point)
{
    // Moving the display's pointer makes the display tell its keyboard's state, in which no key that the user pressed
    // is down, and the system lets go of them without a word. So the system's own move of the cursor is held back;
    // once the display's report has come, the keys are pressed again, as a keyboard repeats a key that is held, and
    // the user's move follows with them down. The system makes no move to where the cursor already is, so the cursor
    // steps to a neighbouring pixel first, unseen: moving the system's cursor leaves the display's pointer alone.
    {
        const CUniqueHook systemMoves(::SetWindowsHookEx(WH_MOUSE, DropSystemMoves, nullptr, ::GetCurrentThreadId()));
        // The system moves the display's pointer only when its cursor moves.
        if (CPoint cursor; ::GetCursorPos(&cursor) && cursor != point)
        {
            ::SetCursorPos(point.x, point.y);
            // Where the system has put it, which keeps it on the screen.
            ::GetCursorPos(&cursor);
            const CPointerArrival arrival(cursor);
            (void)WaitUntil([&] { return arrival.HasArrived(); }, kPointerReportPatienceMs);
            // The display's state comes in the same turn as its report of the pointer.
            Settle();
        }
        // The pixel beside it in the same pair of columns, which is on the screen too.
        SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, CPoint(point.x ^ 1, point.y), kUnseenInputMark);
        Settle();
    }
    for (const WORD key : m_heldKeys)
    {
        if (::GetAsyncKeyState(key) >= 0)
        {
            SendKey(key, 0);
            HoldModifier(key);
        }
    }
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, 0, point);
    Settle();
}

void CUser::Press(EButton button)
{
    g_clockLead += ::GetDoubleClickTime() + 1;
    SendMouse(kButtons[static_cast<int>(button)].down);
    Settle();
}

void CUser::Release(EButton button)
{
    SendMouse(kButtons[static_cast<int>(button)].up);
    Settle();
}

void CUser::Click(const CWnd& window, std::optional<CPoint> point, EButton button)
{
    MoveTo(window, point);
    Press(button);
    Release(button);
}

void CUser::DoubleClick(const CWnd& window, std::optional<CPoint> point)
{
    MoveTo(window, point);
    g_clockLead += ::GetDoubleClickTime() + 1;
    // All at once, so that a slow machine cannot part them.
    for (const DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN})
        SendMouse(flags);
    Settle();
    Release();
}

void CUser::Drag(const CWnd& window, CPoint from, CPoint to)
{
    // The drag may move or destroy the window.
    window.ClientToScreen(&from);
    window.ClientToScreen(&to);
    MoveToScreen(from);
    Press();
    MoveToScreen(CRect(from, to).CenterPoint());
    MoveToScreen(to);
    Release();
}

void CUser::Wheel(int delta)
{
    SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(delta));
    Settle();
}

void CUser::HoldKey(WORD key)
{
    AwaitKeyboardFocus();
    m_heldKeys.insert(key);
    SendKey(key, 0);
    HoldModifier(key);
}

void CUser::ReleaseKey(WORD key)
{
    m_heldKeys.erase(key);
    SendKey(key, KEYEVENTF_KEYUP);
    Settle();
}

void CUser::Type(const wchar_t* keys)
{
    AwaitKeyboardFocus();
    const CString script = keys;
    for (int at = 0; at < script.GetLength(); ++at)
    {
        const int close = script[at] == L'{' ? script.Find(L'}', at) : -1;
        if (close < 0)
            TypeCharacter(script[at]);
        else
        {
            TypeChord(script.Mid(at + 1, close - at - 1));
            at = close;
        }
        Settle();
    }
}

void CUser::TypeCharacter(wchar_t character)
{
    constexpr BYTE kWithShift = 1;
    const SHORT key = ::VkKeyScan(character);
    if (HIBYTE(key) <= kWithShift)
        return TypeChord(HIBYTE(key) ? L"Shift+" + CString(character) : CString(character));
    SendKey(0, KEYEVENTF_UNICODE, character);
    SendKey(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character);
}

void CUser::AwaitKeyboardFocus()
{
    // When a window gains the focus, Wine takes the keyboard's state from the display, where no key is down, and so
    // lets go of a modifier pressed in the meantime: a moment after the active window changes, that has happened.
    const HWND active = ::GetActiveWindow();
    if (active == m_keyboardWindow)
        return;
    m_keyboardWindow = active;
    for (const ULONGLONG start = ::GetTickCount64(); ::GetTickCount64() - start < kFocusSettleMs;)
        Settle();
}

void CUser::HoldModifier(WORD key)
{
    // Should the display's state still come after all, the modifier is pressed again until it stays down.
    constexpr int kTries = 3;
    for (int tries = 0; tries < kTries; ++tries)
    {
        Settle();
        if (::GetAsyncKeyState(key) < 0)
            return;
        SendKey(key, 0);
    }
}

void CUser::TypeChord(const CString& chord)
{
    const int plus = chord.Find(L'+', 1);
    const WORD key = KeyNamed(plus < 0 ? chord : chord.Left(plus));
    SendKey(key, 0);
    if (plus >= 0)
    {
        HoldModifier(key);
        TypeChord(chord.Mid(plus + 1));
        // The modifier is really down while the key is handled, for code that asks the keyboard itself.
        Settle();
    }
    SendKey(key, KEYEVENTF_KEYUP);
}
