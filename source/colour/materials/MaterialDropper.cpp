// The material window's screen eyedropper, its tips and its end.
#include "colour/materials/MaterialWnd.h"

#include "colour/ColourIds.h"
#include "colour/materials/SwatchMouse.h"
#include "controls/tips/TipSupport.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Libraries.h"
#include "framework/CommonControls.h"
#include "framework/DeviceContext.h"
#include "framework/Scope.h"
#include "hook/MouseHook.h"

namespace
{
/// How often a library whose hook was still on the stack is tried again.
constexpr UINT kLibraryRetryMs = 50;

/// Shared by every material window of the process.
struct SDropperState
{
    bool active = false;
    /// The window that the hook reports to.
    HWND owner = nullptr;
    HMODULE library = nullptr;
    /// How many of the hook's messages are being handled: while any is, its library is on the stack.
    int hookCallsRunning = 0;
    UINT_PTR retryTimer = 0;
    CString title;
    STipClock tips;
};
SDropperState s_dropper;

template <class Function>
Function HookFunction(const char* name)
{
    const FARPROC found = s_dropper.library ? ::GetProcAddress(s_dropper.library, name) : nullptr;
    // The library's functions are found by name, and have the types that its header gives them.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

/// The hook library beside this one, and no other of that name.
HMODULE LoadHookLibrary()
{
    const CString folder = GetThisLibraryFolder();
    return folder.IsEmpty() ? nullptr : LoadLibraryAt(folder + kMouseHookLibrary);
}

void CALLBACK RetryFreeingLibrary(HWND, UINT, UINT_PTR, DWORD);

/// Frees the library now when none of its calls is on the stack, else as soon as the last has returned.
void FreeHookLibrarySoon()
{
    if (!s_dropper.library)
        return;
    if (s_dropper.hookCallsRunning > 0)
    {
        if (!s_dropper.retryTimer)
            s_dropper.retryTimer = ::SetTimer(nullptr, 0, kLibraryRetryMs, RetryFreeingLibrary);
        return;
    }
    if (s_dropper.retryTimer)
        ::KillTimer(nullptr, std::exchange(s_dropper.retryTimer, 0));
    ::FreeLibrary(std::exchange(s_dropper.library, nullptr));
}

void CALLBACK RetryFreeingLibrary(HWND, UINT, UINT_PTR, DWORD)
{
    FreeHookLibrarySoon();
}

/// Removes the hook. Safe inside one of its messages; the library stays loaded until it may go.
void UnloadHook()
{
    if (const auto unload = HookFunction<UnloadMouseHookFunction>(kUnloadMouseHook))
        unload();
    s_dropper.active = false;
    s_dropper.owner = nullptr;
}

/// The key as it is now, not as the queue has seen it: the hook's events come before the queue's.
bool IsControlHeld()
{
    return ::GetAsyncKeyState(VK_CONTROL) < 0;
}

/// The screen's colour under the pointer; CLR_INVALID when it cannot be read.
COLORREF ScreenPixelAtCursor()
{
    CPoint cursor;
    if (!::GetCursorPos(&cursor))
        return CLR_INVALID;
    const CClientDC screen(nullptr);
    return ::GetPixel(screen, cursor.x, cursor.y);
}
} // namespace

bool CMaterialWnd::IsDropperActive()
{
    return s_dropper.active;
}

void CMaterialWnd::DropperMode()
{
    if (m_interactionDisabled || s_dropper.active)
        return;
    StopTip();
    if (!m_solidColourMode && !MaterialTakesColour())
        return;
    s_dropper.title = LoadControlsString(IDS_MATERIAL_DROPPER_TITLE);
    if (!s_dropper.library)
        s_dropper.library = LoadHookLibrary();
    const auto load = HookFunction<LoadMouseHookFunction>(kLoadMouseHook);
    if (!load || load(m_hWnd) != 1)
    {
        FreeHookLibrarySoon();
        return;
    }
    s_dropper.active = true;
    s_dropper.owner = m_hWnd;
}

LRESULT CMaterialWnd::OnMouseHookMessage(WPARAM message, LPARAM)
{
    // The hook's own messages carry the mouse message; the one that this window posts itself carries none.
    const bool fromHook = message != 0;
    const TScopedValue running(s_dropper.hookCallsRunning, s_dropper.hookCallsRunning + (fromHook ? 1 : 0));
    if (!s_dropper.active || s_dropper.owner != m_hWnd)
    {
        if (!s_dropper.active)
            FreeHookLibrarySoon();
        return 1;
    }
    switch (message)
    {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        if (!IsControlHeld())
        {
            EndDropper();
            break;
        }
        if (const auto setCursor = HookFunction<SetGlobalCursorFunction>(kSetGlobalCursor))
            setCursor(m_cursor);
        if (m_solidColourMode || MaterialTakesColour())
        {
            if (const COLORREF pixel = ScreenPixelAtCursor(); pixel != CLR_INVALID)
                m_tip.ShowToolTipColor(static_cast<DWORD>(pixel), false, true, nullptr, &s_dropper.title, 1, false,
                                       true);
        }
        break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
        PickColour();
        break;
    default:
        break;
    }
    return 1;
}

void CMaterialWnd::PickColour()
{
    if (!m_solidColourMode && !MaterialTakesColour())
        return;
    const COLORREF pixel = ScreenPixelAtCursor();
    if (pixel == CLR_INVALID)
        return;
    StoreColour(pixel);
    if (m_services)
        m_services->NotifyDropperColor(pixel);
    ValidateColor();
    UpdateIterator(/*redraw=*/true);
    NotifyParent(kChanged);
}

void CMaterialWnd::EndDropper()
{
    m_tip.HideToolTip();
    UnloadHook();
    PostMessage(WM_MOUSEHOOK_EVENT, 0, 0);
}

void CMaterialWnd::OnDestroy()
{
    m_tip.Destroy();
    // The hook reports to this window alone: without it nothing would ever end the eyedropper.
    if (s_dropper.active && s_dropper.owner == m_hWnd)
    {
        UnloadHook();
        FreeHookLibrarySoon();
    }
    CWnd::OnDestroy();
    m_services.Release();
}

BOOL CMaterialWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    if (m_services && !s_dropper.active)
        ::SetCursor(m_cursor);
    return TRUE;
}

// Tips ------------------------------------------------------------------------------------------------------------

void CMaterialWnd::StopTip()
{
    if (!m_tipTimers.IsRunning())
        return;
    m_tipTimers.Stop();
    m_tip.HideToolTip();
}

void CMaterialWnd::OnMouseMove(UINT flags, CPoint)
{
    if (s_dropper.active)
        return;
    TrackMouseLeave();
    if (flags & MK_CONTROL)
    {
        DropperMode();
        return;
    }
    if (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON) || m_tipTimers.IsRunning() || !GetSharedToolTipCtrl())
        return;
    m_tipTimers.delay.Start(m_hWnd, static_cast<UINT>(SharedTipDelay(TTDT_INITIAL)));
}

void CMaterialWnd::OnMouseLeave()
{
    m_tip.HideToolTip();
    ::SetCursor(m_cursor);
}

void CMaterialWnd::OnTimer(UINT_PTR id)
{
    if (!s_dropper.tips.inTimer && (id == kTipDelayTimer || id == kTipTrackTimer))
    {
        const TScopedValue guard(s_dropper.tips.inTimer, true);
        if (id == kTipDelayTimer)
            ShowTip();
        else
            FollowTip();
    }
    Default();
}

void CMaterialWnd::ShowTip()
{
    m_tipTimers.delay.Stop();
    if (m_solidColourMode)
        m_tip.ShowToolTipColor(static_cast<DWORD>(m_solidColour), false, true, this, &m_tipTitle, 1, false, false);
    else if (m_material)
    {
        CString text;
        m_tip.GetMaterialToolTipString(m_material, text);
        m_tip.UpdateTipTitleText(m_tipTitle);
        m_tip.UpdateTipText(text);
        m_tip.ShowToolTip(this, nullptr);
    }
    m_tipTimers.track.Start(m_hWnd, STipClock::kTickMs);
}

void CMaterialWnd::FollowTip()
{
    if (s_dropper.tips.TickPastAutoPop())
        m_tip.HideToolTip();
    CPoint cursor;
    ::GetCursorPos(&cursor);
    if (!GetWindowRect().PtInRect(cursor) || IsAnyMouseButtonHeld())
    {
        m_tipTimers.Stop();
        m_tip.HideToolTip();
        s_dropper.tips.elapsedMs = 0;
    }
}
