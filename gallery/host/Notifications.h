#pragma once

#include "framework/String.h"

/// A message that a control sent its parent.
struct SNotification
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    /// Commands, scrolling, WM_NOTIFY and private or registered messages; not the chatter of drawing and tool tips.
    bool IsFromControl() const;
    /// The sender's id; 0 for a private message, which has no fixed place for it.
    int SenderId() const;
    /// "EN_CHANGE", "BN_CLICKED", "WM_COMMAND(3)", "WM_HSCROLL(5)", "WM_NOTIFY(-176)", a registered message's name,
    /// or a private one's number, "0x8001".
    CString Name() const;
};
