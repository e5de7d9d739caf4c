#pragma once

#include "framework/MFCButton.h"

/// The skin's dark push button: light text on the skin's accent shade, lighter under the mouse.
class VELA_PLATFORM_API CXMFCDarkButton : public CMFCButton
{
    DECLARE_DYNCREATE(CXMFCDarkButton)

protected:
    void OnFillBackground(CDC* dc, const CRect& client) override;
    void OnDrawBorder(CDC* dc, CRect& client, UINT state) override;
    void OnDrawText(CDC* dc, const CRect& rect, const CString& text, UINT format, UINT state) override;
};
