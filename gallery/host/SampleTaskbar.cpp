/*
 * Forwards progress and overlay icons to the shell's taskbar object and remembers what was last
 * set. The remembered values change first, so they are kept even where no taskbar object can be
 * had.
 */
#include "gallery/host/SampleTaskbar.h"

#include <shobjidl.h>

namespace
{
constexpr ULONGLONG kPercent = 100;
} // namespace

CSampleTaskbar::CSampleTaskbar() = default;
CSampleTaskbar::~CSampleTaskbar() = default;

ITaskbarList3* CSampleTaskbar::Taskbar()
{
    // Created on first use. If HrInit fails the object is dropped again, so the caller gets null
    // and the next call starts over.
    if (!m_taskbar &&
        SUCCEEDED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&m_taskbar.p))) &&
        FAILED(m_taskbar->HrInit()))
        m_taskbar.Release();
    return m_taskbar;
}

void CSampleTaskbar::EndProgress(HWND mainWindow, int state)
{
    m_percentage.reset();
    if (ITaskbarList3* taskbar = Taskbar())
        taskbar->SetProgressState(mainWindow, static_cast<TBPFLAG>(state));
}

void CSampleTaskbar::SetProgress(HWND mainWindow, ULONGLONG done, ULONGLONG total)
{
    // A total of zero counts as 0 percent; 1 of 3 gives 33.
    m_percentage = total ? static_cast<int>(done * kPercent / total) : 0;
    if (ITaskbarList3* taskbar = Taskbar())
        taskbar->SetProgressValue(mainWindow, done, total);
}

void CSampleTaskbar::SetOverlayIcon(HWND mainWindow, HICON icon, const wchar_t* description)
{
    m_overlay = icon != nullptr;
    if (ITaskbarList3* taskbar = Taskbar())
        taskbar->SetOverlayIcon(mainWindow, icon, description);
}
