// Private to the framework: keeping the user out of the windows behind a modal one.
#pragma once

#include <windows.h>

#include <utility>

/// Disables a window for the moment, unless it is disabled already.
class [[nodiscard]] CDisabledWindow
{
public:
    explicit CDisabledWindow(HWND window)
        : m_window(window && window != ::GetDesktopWindow() && ::IsWindowEnabled(window) ? window : nullptr)
    {
        ::EnableWindow(m_window, FALSE);
    }
    CDisabledWindow(const CDisabledWindow&) = delete;
    CDisabledWindow& operator=(const CDisabledWindow&) = delete;
    ~CDisabledWindow() { Enable(); }

    void Enable() { ::EnableWindow(std::exchange(m_window, nullptr), TRUE); }

private:
    HWND m_window;
};

/// The end of a window's chain of owners, such as the main window behind a palette. Null when nothing owns it.
inline HWND TopOwnerOf(HWND window)
{
    HWND top = nullptr;
    while ((window = ::GetWindow(window, GW_OWNER)))
        top = window;
    return top;
}
