#include "framework/PropertySheet.h"

#include "framework/DialogTemplate.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "framework/PropertySheetIds.h"

#include <uxtheme.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CMFCPropertySheet, CDialog)

BEGIN_MESSAGE_MAP(CMFCPropertySheet, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, &CMFCPropertySheet::OnTabChosen)
END_MESSAGE_MAP()

CString CPropertyPage::CreateIn(CWnd& sheet)
{
    const DLGTEMPLATE* source = FindTemplate();
    if (!source)
        throw CResourceException();
    CDialogTemplate child(source);
    child.ConvertToHiddenChild();
    if (!CreateIndirect(child.Get(), &sheet))
        throw CResourceException();
    ::EnableThemeDialogTexture(m_hWnd, ETDT_ENABLETAB);
    return child.GetTitle();
}

CMFCPropertySheet::CMFCPropertySheet(UINT captionId, CWnd* parent, UINT firstPage)
    : m_caption(CString::FromResource(captionId)), m_active(static_cast<int>(firstPage))
{
    const auto frame = AfxLoadResource(L"AFX_PROPERTY_SHEET", RT_DIALOG, AfxGetPlatformHandle());
    InitModalIndirect(reinterpret_cast<const DLGTEMPLATE*>(frame.data()), parent);
}

BOOL CMFCPropertySheet::OnInitDialog()
{
    SetWindowText(m_caption);
    CSize largest;
    for (int index = 0; index < GetPageCount(); ++index)
    {
        CString title = m_pages[index]->CreateIn(*this);
        TCITEM tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = title.GetBuffer(title.GetLength());
        SendDlgItemMessage(AFX_IDC_TAB_CONTROL, TCM_INSERTITEM, index, reinterpret_cast<LPARAM>(&tab));
        const CSize size = m_pages[index]->GetWindowRect().Size();
        largest = CSize(std::max(largest.cx, size.cx), std::max(largest.cy, size.cy));
    }
    GrowAround(largest);
    if (!SetActivePage(m_active))
        SetActivePage(0);
    return CDialog::OnInitDialog();
}

void CMFCPropertySheet::GrowAround(CSize page)
{
    CWnd& tabs = *GetDlgItem(AFX_IDC_TAB_CONTROL);
    const CRect tabsRect = tabs.GetRectInParent();
    CRect room = tabsRect;
    tabs.SendMessage(TCM_ADJUSTRECT, /*larger=*/FALSE, reinterpret_cast<LPARAM>(&room));
    const CSize growth(std::max<int>(page.cx - room.Width(), 0), std::max<int>(page.cy - room.Height(), 0));

    const CRect window = GetWindowRect();
    MoveWindow(CRect(window.TopLeft(), window.Size() + growth));
    tabs.MoveWindow(CRect(tabsRect.TopLeft(), tabsRect.Size() + growth));
    for (const int button : {IDOK, IDCANCEL})
        GetDlgItem(button)->MoveWindow(GetDlgItem(button)->GetRectInParent() + growth);
    // The pages lie on top of the tab control, which therefore comes last in the tab order.
    for (CPropertyPage* each : m_pages)
        each->SetWindowPos(HWND_TOP, CRect(room.TopLeft(), room.Size() + growth), SWP_NOACTIVATE);
}

BOOL CMFCPropertySheet::SetActivePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    m_active = index;
    SendDlgItemMessage(AFX_IDC_TAB_CONTROL, TCM_SETCURSEL, index);
    for (CPropertyPage* page : m_pages)
        page->ShowWindow(page == m_pages[index] ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CMFCPropertySheet::OnTabChosen(NMHDR*, LRESULT*)
{
    SetActivePage(static_cast<int>(SendDlgItemMessage(AFX_IDC_TAB_CONTROL, TCM_GETCURSEL)));
}

void CMFCPropertySheet::OnOK()
{
    for (int index = 0; index < GetPageCount(); ++index)
    {
        if (!m_pages[index]->UpdateData())
        {
            SetActivePage(index);
            return;
        }
    }
    CDialog::OnOK();
}
