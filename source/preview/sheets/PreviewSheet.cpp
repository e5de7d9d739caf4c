#include "preview/sheets/PreviewSheet.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "preview/sheets/PreviewPage.h"
#include "xui/Colours.h"

namespace
{
bool ModifierKeyDown()
{
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (::GetKeyState(key) < 0)
            return true;
    return false;
}
} // namespace

BEGIN_MESSAGE_MAP(CPreviewSheet, CMFCPropertySheet)
    ON_MESSAGE(WM_PREVIEWSHEET_FORWARD, &CPreviewSheet::OnMoveForward)
    ON_MESSAGE(WM_PREVIEWSHEET_BACKWARD, &CPreviewSheet::OnMoveBackward)
    ON_MESSAGE(WM_PREVIEWSHEET_RESTORE, &CPreviewSheet::OnRestoreParameters)
    ON_MESSAGE(WM_PREVIEWSHEET_RANDOMIZED, &CPreviewSheet::OnRandomized)
    ON_MESSAGE(WM_PREVIEWSHEET_OK, &CPreviewSheet::OnProcessOK)
    ON_MESSAGE(WM_PREVIEWSHEET_CANCEL, &CPreviewSheet::OnProcessCancel)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPreviewSheet::CPreviewSheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CMFCPropertySheet(captionId, parent, selectPage)
{
}

CPreviewSheet::CPreviewSheet(const wchar_t* caption, CWnd* parent, UINT selectPage)
    : CMFCPropertySheet(CString(caption ? caption : L""), parent, selectPage)
{
}

LRESULT CPreviewSheet::OnMoveForward(WPARAM, LPARAM)
{
    if (const int count = GetPageCount())
        SetActivePage((GetActiveIndex() + 1) % count);
    return 0;
}

LRESULT CPreviewSheet::OnMoveBackward(WPARAM, LPARAM)
{
    if (const int count = GetPageCount())
        SetActivePage((GetActiveIndex() + count - 1) % count);
    return 0;
}

template <typename Action>
void CPreviewSheet::ForEachPageThenShow(Action action)
{
    if (!GetPageCount())
        return;
    for (int index = 0; index < GetPageCount(); ++index)
        if (auto* page = dynamic_cast<CPreviewPage*>(GetPage(index)))
            action(*page);
    if (CPropertyPage* active = GetActivePage(); active && active->GetSafeHwnd())
        active->UpdateData(FALSE);
}

LRESULT CPreviewSheet::OnRestoreParameters(WPARAM, LPARAM)
{
    ForEachPageThenShow([](CPreviewPage& page) { page.RestoreParameters(); });
    return 0;
}

LRESULT CPreviewSheet::OnRandomized(WPARAM, LPARAM)
{
    ForEachPageThenShow([](CPreviewPage& page) { page.Randomized(); });
    return 0;
}

LRESULT CPreviewSheet::OnProcessOK(WPARAM, LPARAM)
{
    PressButton(PSBTN_OK);
    return 0;
}

LRESULT CPreviewSheet::OnProcessCancel(WPARAM, LPARAM)
{
    PressButton(PSBTN_CANCEL);
    return 0;
}

BOOL CPreviewSheet::OnHelpInfo(HELPINFO*)
{
    // With a modifier the key belongs to the host's accelerators.
    if (ModifierKeyDown())
        return FALSE;
    SendMessage(WM_COMMAND, ID_HELP);
    return TRUE;
}

// The skinned sheet

BEGIN_MESSAGE_MAP(CPreviewSheetEx, CPreviewSheet)
    ON_WM_PAINT()
    ON_WM_DESTROY()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

BOOL CPreviewSheetEx::OnInitDialog()
{
    const BOOL result = CPreviewSheet::OnInitDialog();
    m_crBackground = XUIGetColor(SkinColour::kEffectDialogFace);
    m_crText = XUIGetColor(SkinColour::kEffectDialogFaceText);
    m_brBackground.DeleteObject();
    m_brBackground.CreateSolidBrush(m_crBackground);
    if (CWnd* tabs = GetTabControl())
    {
        m_tabClassBrush = ::SetClassLongPtrW(tabs->GetSafeHwnd(), GCLP_HBRBACKGROUND,
                                             reinterpret_cast<LONG_PTR>(m_brBackground.GetSafeHandle()));
        m_bTabClassBrushTaken = true;
        tabs->ShowWindow(SW_HIDE);
    }
    return result;
}

void CPreviewSheetEx::OnDestroy()
{
    if (CWnd* tabs = GetTabControl(); tabs && m_bTabClassBrushTaken)
        ::SetClassLongPtrW(tabs->GetSafeHwnd(), GCLP_HBRBACKGROUND, m_tabClassBrush);
    m_bTabClassBrushTaken = false;
    m_brBackground.DeleteObject();
    CWnd::OnDestroy();
}

void CPreviewSheetEx::OnPaint()
{
    CPaintDC paint(this);
    paint.FillRect(GetClientRect(), m_brBackground);
}

void CPreviewSheetEx::OnDrawItem(int id, DRAWITEMSTRUCT* item)
{
    if (item->CtlType != ODT_TAB)
    {
        CPreviewSheet::OnDrawItem(id, item);
        return;
    }
    CDC dc(item->hDC);
    dc.FillRect(item->rcItem, m_brBackground);
    wchar_t title[MAX_PATH] = {};
    TCITEMW tab{};
    tab.mask = TCIF_TEXT;
    tab.pszText = title;
    tab.cchTextMax = MAX_PATH;
    ::SendMessageW(item->hwndItem, TCM_GETITEMW, item->itemID, reinterpret_cast<LPARAM>(&tab));
    const COLORREF text = dc.SetTextColor(m_crText);
    const int mode = dc.SetBkMode(TRANSPARENT);
    CRect place = item->rcItem;
    ::DrawTextW(dc, title, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkMode(mode);
    dc.SetTextColor(text);
}
