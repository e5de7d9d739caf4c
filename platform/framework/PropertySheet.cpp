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
    return m_caption.IsEmpty() ? child.GetTitle() : m_caption;
}

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId)
    : CDialog(templateId), m_caption(captionId ? CString::FromResource(captionId) : CString())
{
}

CMFCPropertySheet::CMFCPropertySheet(UINT captionId, CWnd* parent, UINT firstPage)
    : CMFCPropertySheet(CString::FromResource(captionId), parent, firstPage)
{
}

CMFCPropertySheet::CMFCPropertySheet(const CString& caption, CWnd* parent, UINT firstPage)
    : m_caption(caption), m_active(static_cast<int>(firstPage))
{
    const auto frame = AfxLoadResource(L"AFX_PROPERTY_SHEET", RT_DIALOG, AfxGetPlatformHandle());
    InitModalIndirect(reinterpret_cast<const DLGTEMPLATE*>(frame.data()), parent);
}

BOOL CMFCPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle)
{
    const DLGTEMPLATE* frame = FindTemplate();
    if (!(style & WS_CHILD) || !frame)
        return FALSE;
    CDialogTemplate child(frame);
    child.ConvertToHiddenChild();
    if (!CreateIndirect(child.Get(), parent))
        return FALSE;
    ModifyStyleEx(0, exStyle);
    ModifyStyle(0, style & ~WS_VISIBLE);
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOWNA);
    return TRUE;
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
    if (GetStyle() & WS_CHILD)
        FitAround(largest);
    else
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

void CMFCPropertySheet::FitAround(CSize page)
{
    for (const int button : {IDOK, IDCANCEL})
        GetDlgItem(button)->DestroyWindow();
    // The tabs take the size whose display area holds the page, from the sheet's corner.
    CRect tabsRect(CPoint(), page);
    CWnd& tabs = *GetTabControl();
    tabs.SendMessage(TCM_ADJUSTRECT, /*larger=*/TRUE, reinterpret_cast<LPARAM>(&tabsRect));
    tabsRect = CRect(CPoint(), tabsRect.Size());
    tabs.MoveWindow(tabsRect);
    SetWindowPos(nullptr, CRect(CPoint(), tabsRect.Size()), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect room = tabsRect;
    tabs.SendMessage(TCM_ADJUSTRECT, /*larger=*/FALSE, reinterpret_cast<LPARAM>(&room));
    for (CPropertyPage* each : m_pages)
        each->SetWindowPos(HWND_TOP, room, SWP_NOACTIVATE);
}

CPropertyPage* CMFCPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

CWnd* CMFCPropertySheet::GetTabControl() const
{
    return m_hWnd ? GetDlgItem(AFX_IDC_TAB_CONTROL) : nullptr;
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

CPropertyPage* CMFCPropertySheet::FirstRefusingPage()
{
    for (int index = 0; index < GetPageCount(); ++index)
    {
        if (!m_pages[index]->UpdateData())
        {
            SetActivePage(index);
            return m_pages[index];
        }
    }
    return nullptr;
}

void CMFCPropertySheet::OnOK()
{
    if (!FirstRefusingPage())
        CDialog::OnOK();
}

BOOL CMFCPropertySheet::PressButton(int button)
{
    const bool child = GetStyle() & WS_CHILD;
    if (button == PSBTN_OK && child)
        return !FirstRefusingPage();
    if (button == PSBTN_OK)
        OnOK();
    else if (button == PSBTN_CANCEL && !child)
        OnCancel();
    return button == PSBTN_OK || button == PSBTN_CANCEL;
}
