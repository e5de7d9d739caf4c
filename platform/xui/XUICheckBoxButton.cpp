/*
 * Answers the colour request that the parent reflects to the check box with a text colour, a
 * background colour and a brush. The setters store the colours and ask for a repaint, and CtlColor
 * reads them at the next one. The face brush is a member because the system still paints with it
 * after CtlColor has returned.
 */
#include "xui/XUICheckBoxButton.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

IMPLEMENT_DYNAMIC(CXUICheckBoxButton, CButton)

BEGIN_MESSAGE_MAP(CXUICheckBoxButton, CButton)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

BOOL CXUICheckBoxButton::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                                COLORREF face, COLORREF textColour, CFont* font)
{
    m_textColour = textColour;
    SetFaceColor(face);
    // The type bits hold one number, not flags: a BS_RADIOBUTTON (4) left in would join
    // BS_AUTOCHECKBOX (3) to make 7, a group box.
    const DWORD kept = style & ~static_cast<DWORD>(BS_TYPEMASK);
    if (!CButton::Create(text, kept | WS_CHILD | BS_AUTOCHECKBOX, rect, parent, id))
        return FALSE;
    const CFont* shown = font && font->GetSafeHandle() ? font : parent ? parent->GetFont() : nullptr;
    if (shown)
        SetFont(shown, FALSE);
    return TRUE;
}

void CXUICheckBoxButton::SetTextColor(COLORREF colour)
{
    m_textColour = colour;
    if (m_hWnd)
        Invalidate();
}

void CXUICheckBoxButton::SetFaceColor(COLORREF colour)
{
    m_faceColour = colour;
    // The old brush must go first, so that CLR_NONE leaves none behind and a new one finds the
    // member free.
    m_face.DeleteObject();
    if (colour != CLR_NONE)
        m_face.CreateSolidBrush(colour);
    if (m_hWnd)
        Invalidate();
}

HBRUSH CXUICheckBoxButton::CtlColor(CDC* dc, UINT)
{
    if (m_textColour == CLR_NONE && m_faceColour == CLR_NONE)
        return nullptr;
    if (m_textColour != CLR_NONE)
        dc->SetTextColor(m_textColour);
    if (m_faceColour != CLR_NONE)
    {
        dc->SetBkColor(m_faceColour);
        return m_face;
    }
    // On the skin's dialog background, which is painted afresh with the box, so that no text is left behind.
    dc->SetBkColor(XUIGetColor(COLOR_BTNFACE));
    return CXUIVisualManager::GetInstance()->GetDialogBrush();
}
