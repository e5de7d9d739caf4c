#include "tests/resources/ShellPrompts.h"

#include "framework/Wnd.h"

namespace
{
constexpr const wchar_t* kDialogClass = L"#32770";
CShellPromptAnswer* g_answer = nullptr;

/// A prompt is the system's: it has an owner, which the test's own dialogs have not, and no object of the framework,
/// which the library's own dialogs have. A manager page that a test opens is owned too, and becomes active again once
/// the prompt has gone.
bool IsPrompt(HWND window)
{
    if (!::GetWindow(window, GW_OWNER) || CWnd::FromHandlePermanent(window))
        return false;
    wchar_t name[16] = {};
    ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return CString(name) == kDialogClass;
}
} // namespace

CShellPromptAnswer::CShellPromptAnswer(int button)
    : m_button(button), m_hook(::SetWindowsHookExW(WH_CBT, OnWindowEvent, nullptr, ::GetCurrentThreadId()))
{
    g_answer = this;
}

CShellPromptAnswer::~CShellPromptAnswer()
{
    g_answer = nullptr;
}

LRESULT CALLBACK CShellPromptAnswer::OnWindowEvent(int code, WPARAM wParam, LPARAM lParam)
{
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && g_answer && IsPrompt(window))
    {
        wchar_t title[256] = {};
        ::GetWindowTextW(window, title, static_cast<int>(std::size(title)));
        g_answer->prompts.emplace_back(title);
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(g_answer->m_button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, g_answer->m_button)));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
