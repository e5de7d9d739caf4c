#pragma once

#include "framework/Scope.h"
#include "framework/Wnd.h"

#include <functional>
#include <optional>
#include <set>

enum class EButton
{
    Left,
    Right,
    Middle
};

/// A person at the mouse and keyboard. The input is real, and each action returns when it has been handled.
///
/// Messages are pumped on a fiber of their own, which hands control back whenever its queue is empty, also from
/// inside a nested loop. So a test reads straight down through a drag or a modal dialog:
///
///     user.Start([&] { answer = dialog.DoModal(); });
///     user.Type(L"12{Enter}");
///     EXPECT_EQ(answer, IDOK);
///
/// The system's loop for a pressed caption button takes only mouse messages and never hands back; send
/// WM_SYSCOMMAND instead.
class CUser
{
public:
    /// Marks the mouse input that the user sends, as against the moves that the system makes of the cursor.
    static constexpr ULONG_PTR kUserInputMark = 0x7573'6572;

    CUser();
    CUser(const CUser&) = delete;
    CUser& operator=(const CUser&) = delete;
    ~CUser();

    // Points are in the window's client coordinates; without one, its middle is meant.
    void MoveTo(const CWnd& window, std::optional<CPoint> point = {});
    void MoveToScreen(CPoint point);
    /// Presses never pair up into a double click, however fast the test runs.
    void Press(EButton button = EButton::Left);
    void Release(EButton button = EButton::Left);
    void Click(const CWnd& window, std::optional<CPoint> point = {}, EButton button = EButton::Left);
    void DoubleClick(const CWnd& window, std::optional<CPoint> point = {});
    void Drag(const CWnd& window, CPoint from, CPoint to);
    /// WHEEL_DELTA is one notch away from the user.
    void Wheel(int delta);

    /// Characters, and keys in braces: L"2.5{Tab}{Ctrl+Up}{Shift+Tab}{Ctrl+A}{F1}".
    void Type(const wchar_t* keys);
    void HoldKey(WORD key);
    void ReleaseKey(WORD key);

    /// Runs something that loops, such as DoModal, and returns when it has ended or is waiting for input.
    void Start(std::function<void()> action);
    /// Lets everything that is queued be handled and painted.
    void Settle();
    /// Lets messages be handled until the condition holds. False when it has not after some seconds.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
    /// The active window once it shows; null when it stays hidden. A modal loop shows its window only once its queue
    /// is empty, which on a busy machine comes after the click that started the loop has returned: the window is
    /// active by then, but a click on it would reach the disabled window below.
    CWnd* ShownActiveWindow();
    /// Whether a handler or a started action has yet to return.
    bool IsInNestedLoop() const { return m_busy; }
    /// The exit code of a WM_QUIT that reached the outermost loop.
    std::optional<int> TakeQuit() { return std::exchange(m_quit, std::nullopt); }

private:
    static void CALLBACK Pump(void* self);
    static void CALLBACK OnIdle(HWND, UINT, UINT_PTR timer, DWORD);
    void SendMouse(DWORD flags, DWORD data = 0, CPoint at = {}, ULONG_PTR mark = kUserInputMark);
    /// Moves the pointer of the display there as well as the system's, with the held keys still down at the move.
    void MoveHolding(CPoint point);
    void TypeCharacter(wchar_t character);
    /// Lets a window that has become active since the last keys take the keyboard's state first.
    void AwaitKeyboardFocus();
    /// Waits until a modifier just pressed is seen as down.
    void HoldModifier(WORD key);
    void TypeChord(const CString& chord);
    bool WaitUntil(const std::function<bool()>& condition, DWORD patienceMs);

    void* m_testFiber;
    void* m_pumpFiber;
    HWND m_mailbox = nullptr;
    CUniqueHook m_echoFilter;
    UINT_PTR m_idleTimer = 0;
    /// The keys pressed with HoldKey and not yet released.
    std::set<WORD> m_heldKeys;
    /// The active window when keys were last typed.
    HWND m_keyboardWindow = nullptr;
    bool m_busy = false;
    std::optional<int> m_quit;
};
