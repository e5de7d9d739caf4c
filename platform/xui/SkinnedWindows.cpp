#include "xui/SkinnedWindows.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

IMPLEMENT_DYNAMIC(CXUICtrlContainer, CDialogEx)
IMPLEMENT_DYNAMIC(CXUIComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CXUIComboBox, CComboBox)
    ON_WM_CTLCOLOR()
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
