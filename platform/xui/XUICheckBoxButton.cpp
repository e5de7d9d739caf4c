#include "xui/XUICheckBoxButton.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

IMPLEMENT_DYNAMIC(CXUICheckBoxButton, CButton)

BEGIN_MESSAGE_MAP(CXUICheckBoxButton, CButton)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

void CXUICheckBoxButton::SetTextColor(COLORREF colour)
{
    m_textColour = colour;
    if (m_hWnd)
        Invalidate();
}

HBRUSH CXUICheckBoxButton::CtlColor(CDC* dc, UINT)
{
    if (m_textColour == CLR_NONE)
        return nullptr;
    dc->SetTextColor(m_textColour);
    // On the skin's dialog background, which is painted afresh with the box, so that no text is left behind.
    dc->SetBkColor(XUIGetColor(COLOR_BTNFACE));
    return CXUIVisualManager::GetInstance()->GetDialogBrush();
}
