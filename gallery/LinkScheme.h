#pragma once

#include "framework/Wnd.h"

/// While it lives, links of the form "vela-gallery:topic" work. The shell starts the gallery a second time, with
/// --link, and that copy only hands the link to this object, which logs it. So a link can be tried without a browser.
class CLinkScheme : public CWnd
{
public:
    CLinkScheme();
    ~CLinkScheme() override;

    /// For the second copy. False when no gallery is listening.
    static bool Forward(const CString& link);

private:
    afx_msg LRESULT OnCopyData(WPARAM, LPARAM data);

    DECLARE_MESSAGE_MAP()
};
