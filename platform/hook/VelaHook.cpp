#include "hook/MouseHook.h"

namespace
{
HHOOK g_hook = nullptr;
HWND g_target = nullptr;
HCURSOR g_cursor = nullptr;

bool IsButtonMessage(WPARAM message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK OnMouse(int code, WPARAM message, LPARAM event)
{
    if (code != HC_ACTION || !g_target)
        return ::CallNextHookEx(g_hook, code, message, event);
    // The window may unhook us while it handles this; nothing of the hook is touched afterwards.
    const HHOOK hook = g_hook;
    ::SendMessageW(g_target, WM_MOUSEHOOK_EVENT, message, 0);
    if (message == WM_MOUSEMOVE && g_cursor)
        ::SetCursor(g_cursor);
    if (IsButtonMessage(message))
        return 1;
    return ::CallNextHookEx(hook, code, message, event);
}

HINSTANCE ThisLibrary()
{
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<const wchar_t*>(&OnMouse), &module);
    return module;
}
} // namespace

extern "C" __declspec(dllexport) int LoadMouseHook(HWND target)
{
    if (!::IsWindow(target))
        return 0;
    if (!g_hook)
        g_hook = ::SetWindowsHookExW(WH_MOUSE_LL, OnMouse, ThisLibrary(), 0);
    if (!g_hook)
        return 0;
    g_target = target;
    return 1;
}

extern "C" __declspec(dllexport) void SetGlobalCursor(HCURSOR cursor)
{
    g_cursor = cursor;
    if (g_hook && cursor)
        ::SetCursor(cursor);
}

extern "C" __declspec(dllexport) void UnloadMouseHook()
{
    if (g_hook)
        ::UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    g_target = nullptr;
    g_cursor = nullptr;
}
