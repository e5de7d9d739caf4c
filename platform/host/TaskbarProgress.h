#pragma once

#include "framework/ComPtr.h"

/// Shows progress on a main window's taskbar button. The editor registers it with CSingletonManager under the
/// interface's id.
struct ITaskbarProgress : IUnknown
{
    /// The button is left in the given state, which is a TBPFLAG; 0 shows nothing.
    virtual void EndProgress(HWND mainWindow, int state) = 0;
    virtual void SetProgress(HWND mainWindow, ULONGLONG done, ULONGLONG total) = 0;
    /// A null icon removes the overlay. The description may be null.
    virtual void SetOverlayIcon(HWND mainWindow, HICON icon, const wchar_t* description) = 0;
};
VELA_INTERFACE_ID(ITaskbarProgress, 0x141BAAB7, 0x68BF, 0x466C, 0xA0, 0xE7, 0xD6, 0x67, 0x97, 0x65, 0xB0, 0x66)
