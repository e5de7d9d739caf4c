// The editor's main window: a frame whose client area is the panel.
#pragma once

#include "Panel.h"

#include "framework/FrameWnd.h"

/// Sized to fit its panel, and it passes the keyboard focus on to the panel's controls. Make it with `new`: it deletes
/// itself with its window.
class CEditorWindow : public CFrameWnd
{
public:
    bool Open(const wchar_t* title);
    CPanel& Panel() { return m_panel; }

private:
    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimised);
    afx_msg void OnSetFocus(CWnd* previous);

    DECLARE_MESSAGE_MAP()

    CPanel m_panel;
    HWND m_lastFocus = nullptr; ///< the panel's control that had the focus when the window was left
};
