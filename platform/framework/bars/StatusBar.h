#pragma once

#include "framework/Controls.h"

/// The id of a frame's status bar, which code that shows prompts looks for.
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
/// The string that a status bar shows when no prompt is due.
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

/// What the two kinds of status bar share: the system's status window along the bottom of the parent, in panes.
class VELA_PLATFORM_API CStatusBarPanes : public CSystemControl
{
public:
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = AFX_IDW_STATUS_BAR);

    /// With `update` the pane is painted at once.
    BOOL SetPaneText(int pane, const wchar_t* text, BOOL update = TRUE);
    CString GetPaneText(int pane) const;
};

/// The classic status bar.
class VELA_PLATFORM_API CStatusBar : public CStatusBarPanes
{
    DECLARE_DYNAMIC(CStatusBar)
};

/// The status bar of the newer frames. A kind of its own: code that looks for a status bar tests for both.
class VELA_PLATFORM_API CMFCStatusBar : public CStatusBarPanes
{
    DECLARE_DYNAMIC(CMFCStatusBar)
};
