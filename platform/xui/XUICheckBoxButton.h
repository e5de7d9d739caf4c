#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"

/// The skin's check box: the system's, with a text colour of its own over the skin's dialog background, or over a
/// face colour of its own.
class VELA_PLATFORM_API CXUICheckBoxButton : public CButton
{
    DECLARE_DYNAMIC(CXUICheckBoxButton)

public:
    /// Makes an automatic check box on that face, in that text colour and font (null: the parent's). `style` adds
    /// to WS_CHILD and BS_AUTOCHECKBOX; CLR_NONE keeps the skin's colour.
    BOOL Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id, COLORREF face,
                COLORREF textColour, CFont* font);
    /// CLR_NONE keeps the system's colour.
    void SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    /// CLR_NONE: the skin's dialog background.
    void SetFaceColor(COLORREF colour);

protected:
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);

    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_textColour = CLR_NONE;
    COLORREF m_faceColour = CLR_NONE;
    CBrush m_face;
};
