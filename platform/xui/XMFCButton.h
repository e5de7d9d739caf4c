#pragma once

#include "framework/MFCButton.h"
#include "xui/Pictures.h"

/// The skin's push button: a CMFCButton that shows a picture of the language resources in place of its caption,
/// centred, and grey while the button is disabled.
class VELA_PLATFORM_API CXMFCButton : public CMFCButton
{
    DECLARE_DYNCREATE(CXMFCButton)

public:
    /// A PNG or else a bitmap resource of the module (null: the resource chain). False when neither loads; the
    /// button then draws its caption.
    bool SetSkinImage(HINSTANCE module, UINT id);
    bool HasImage() const { return m_image.GetSize().cx > 0; }

protected:
    void OnDraw(CDC* dc, const CRect& inside, UINT state) override;

private:
    CXToolbarImage m_image;
};
