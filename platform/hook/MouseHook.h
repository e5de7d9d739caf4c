// The mouse hook library, VelaHook.dll, which a program loads by path and reaches by name. While the hook is
// installed, every mouse event of the desktop is sent, synchronously, to one window as WM_MOUSEHOOK_EVENT with the
// mouse message in wParam; button presses and releases go no further.
#pragma once

#include <windows.h>

constexpr UINT WM_MOUSEHOOK_EVENT = 0xEBC;

constexpr const wchar_t* kMouseHookLibrary = L"VelaHook.dll";
constexpr const char* kLoadMouseHook = "LoadMouseHook";
constexpr const char* kSetGlobalCursor = "SetGlobalCursor";
constexpr const char* kUnloadMouseHook = "UnloadMouseHook";

/// Installs the hook for the window; 1 on success. A hook that is installed already reports to the new window.
using LoadMouseHookFunction = int (*)(HWND target);
/// The cursor shown over every window while the hook is installed; null leaves the cursor alone.
using SetGlobalCursorFunction = void (*)(HCURSOR cursor);
/// Removes the hook. It may be called while the hook's own message is being handled; the library must then stay
/// loaded until that message has returned.
using UnloadMouseHookFunction = void (*)();
