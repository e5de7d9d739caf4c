#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"
#include "xui/Pictures.h"

/// Shows a PNG in its top left corner, blended over the background that the parent gives its static controls: it
/// asks for that brush with WM_CTLCOLORSTATIC whenever its background is erased, and sends nothing else. It holds the
/// picture that it loads.
class VELA_CONTROLS_API CStaticPng : public CStatic
{
    DECLARE_DYNAMIC(CStaticPng)

public:
    /// A missing resource leaves only the background.
    void SetImage(HINSTANCE module, UINT id);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CXToolbarImage m_image;
};
