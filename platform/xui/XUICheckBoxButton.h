#pragma once

#include "framework/Controls.h"

/// The skin's check box: the system's, with a text colour of its own over the skin's dialog background.
class VELA_PLATFORM_API CXUICheckBoxButton : public CButton
{
    DECLARE_DYNAMIC(CXUICheckBoxButton)

public:
    /// CLR_NONE keeps the system's colour.
    void SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }

protected:
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);

    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_textColour = CLR_NONE;
};
