#include "xui/XUICheckBoxButton.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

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
    dc->SetBkMode(TRANSPARENT);
    // The parent's own background shows through.
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}
