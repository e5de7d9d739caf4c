#include "xui/SkinnedWindows.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

IMPLEMENT_DYNAMIC(CXUICtrlContainer, CDialogEx)
IMPLEMENT_DYNAMIC(CXUIComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CXUIComboBox, CComboBox)
    ON_WM_CTLCOLOR()
    ON_CONTROL_REFLECT_EX(CBN_KILLFOCUS, &CXUIComboBox::OnFocusLost)
END_MESSAGE_MAP()

BOOL CXUICtrlContainer::OnInitDialog()
{
    CXUIVisualManager::GetInstance()->SkinWindow(m_hWnd, ESkinKind::Dialog);
    return CDialogEx::OnInitDialog();
}

HBRUSH CXUIComboBox::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    if (kind != CTLCOLOR_EDIT && kind != CTLCOLOR_LISTBOX)
        return CComboBox::OnCtlColor(dc, control, kind);
    dc->SetTextColor(XUIGetColor(COLOR_WINDOWTEXT));
    dc->SetBkColor(XUIGetColor(COLOR_WINDOW));
    return CXUIVisualManager::GetInstance()->GetFieldBrush();
}

/// Wine, unlike Windows, would leave the text highlighted as if the box still had the focus. The parent hears this too.
BOOL CXUIComboBox::OnFocusLost()
{
    SetEditSel(0, 0);
    return FALSE;
}
