#include "framework/ThreadState.h"

SThreadState& ThreadState()
{
    // A system slot, because the compiler's thread_local is emulated and too slow for every message. The state is
    // never freed: windows may outlive the thread's destructors.
    static const DWORD slot = ::TlsAlloc();
    auto* state = static_cast<SThreadState*>(::TlsGetValue(slot));
    if (!state)
    {
        state = new SThreadState;
        ::TlsSetValue(slot, state);
    }
    return *state;
}

void SThreadState::DropTemporaries()
{
    if (currentMessage)
        return;
    // A wrapper whose window lives costs little and spares whoever has kept it.
    std::erase_if(foreignWindows, [](const auto& entry) { return !::IsWindow(entry.first); });
    std::erase_if(foreignFonts,
                  [](const auto& entry) { return ::GetObjectType(entry.first) != OBJ_FONT && entry.second->Detach(); });
}

CWindowCreation::CWindowCreation(CWnd& object)
    : m_object(object), m_outer(std::exchange(ThreadState().awaitingWindow, this)),
      m_hook(::SetWindowsHookEx(WH_CBT, OnHook, nullptr, ::GetCurrentThreadId()))
{
}

CWindowCreation::~CWindowCreation()
{
    ThreadState().awaitingWindow = m_outer;
}

void CWindowCreation::Finish()
{
    if (m_hook)
        m_object.PostNcDestroy();
    if (m_failure)
        std::rethrow_exception(m_failure);
}

LRESULT CALLBACK CWindowCreation::OnHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto window = reinterpret_cast<HWND>(wParam);
    CWindowCreation* creation = ThreadState().awaitingWindow;
    // The system may slip in a window for the input method.
    if (code != HCBT_CREATEWND || !creation || (::GetClassLongPtr(window, GCL_STYLE) & CS_IME))
        return ::CallNextHookEx(nullptr, code, wParam, lParam);

    ThreadState().awaitingWindow = nullptr;
    const CUniqueHook hook = std::move(creation->m_hook);
    try
    {
        creation->m_object.SubclassWindow(window);
    }
    catch (...)
    {
        creation->m_failure = std::current_exception();
        creation->m_object.UnsubclassWindow();
        return TRUE;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
