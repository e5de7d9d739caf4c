#pragma once

#include "framework/Controls.h"

/// A push button that draws itself, in steps that a subclass can replace one by one. The window is the system's
/// owner-draw button, so its parent hears BN_CLICKED as from any other.
class VELA_PLATFORM_API CMFCButton : public CButton
{
    DECLARE_DYNCREATE(CMFCButton)

public:
    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    void PreSubclassWindow() override;

    // The state is that of DRAWITEMSTRUCT.
    virtual void OnFillBackground(CDC* dc, const CRect& client);
    /// Takes the border off the rectangle.
    virtual void OnDrawBorder(CDC* dc, CRect& client, UINT state);
    virtual void OnDrawFocusRect(CDC* dc, const CRect& inside);
    virtual void OnDraw(CDC* dc, const CRect& inside, UINT state);
};
