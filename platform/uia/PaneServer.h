#pragma once

#include "uia/Uia.h"

#include <windows.h>

/// The base of a window that clients see as a pane: a plain container of other elements, with no pattern of its
/// own. It passes on WM_GETOBJECT:
///
///     const LRESULT result = UiaOnGetObject(wParam, lParam);
///     return result >= 0 ? result : CWnd::OnGetObject(wParam, lParam);
class VELA_PLATFORM_API CUiaBaseWinPaneServer
{
public:
    CUiaBaseWinPaneServer() = default;
    CUiaBaseWinPaneServer(const CUiaBaseWinPaneServer&) = delete;
    CUiaBaseWinPaneServer& operator=(const CUiaBaseWinPaneServer&) = delete;
    virtual ~CUiaBaseWinPaneServer() = default;

    virtual HWND UiaGetHwnd() = 0;

    /// Answers WM_GETOBJECT; negative when the message is not for UI Automation or there is no window.
    LRESULT UiaOnGetObject(WPARAM wParam, LPARAM lParam);

private:
    CUiaLink m_link;
};
