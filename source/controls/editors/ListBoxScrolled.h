#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"

/// A list box that tells its parent after each WM_VSCROLL, so that a second list can be kept in step.
class VELA_CONTROLS_API CListBoxScrolled : public CListBox
{
public:
    /// The code of its WM_COMMAND.
    static constexpr UINT kScrolled = 100;

protected:
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);

    DECLARE_MESSAGE_MAP()
};
