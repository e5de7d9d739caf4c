#pragma once

#include "gallery/host/HostObject.h"
#include "host/TaskbarProgress.h"

#include <optional>

struct ITaskbarList3;

/// Shows progress on the system's taskbar, where there is one.
class CSampleTaskbar final : public THostObject<ITaskbarProgress>
{
public:
    CSampleTaskbar();
    ~CSampleTaskbar() override;

    void EndProgress(HWND mainWindow, int state) override;
    void SetProgress(HWND mainWindow, ULONGLONG done, ULONGLONG total) override;
    void SetOverlayIcon(HWND mainWindow, HICON icon, const wchar_t* description) override;

    /// What the button shows; the system cannot be asked.
    std::optional<int> ShownPercentage() const { return m_percentage; }
    bool ShowsOverlay() const { return m_overlay; }

private:
    ITaskbarList3* Taskbar();

    CComPtr<ITaskbarList3> m_taskbar;
    std::optional<int> m_percentage;
    bool m_overlay = false;
};
