/*
 * Hosts a property sheet as a child window inside a preview pane. The sheet object is made first
 * and given its pages; its window comes into being only in OnInitDialog, which then fits sheet and
 * pane to each other. From then on the pane relays paging keys, activation, OK, cancel, restore
 * and randomize to the sheet as window messages. Calls that arrive before the sheet exists do
 * nothing or return a neutral value.
 */
#include "preview/sheets/PreviewChildWithSheet.h"

#include "framework/MessageMap.h"

#include <algorithm>

namespace
{
/// The skinned frame's sheet leaves this much of the pane's width free at its right.
constexpr int kSkinnedSheetMargin = 20;
} // namespace

// Returns 0 for a key that does not page, which the caller takes as not handled. Shift reverses
// Tab and Page Down, while Page Up goes backward either way.
UINT SheetStepForKey(WPARAM key, bool shift)
{
    switch (key)
    {
    case VK_TAB:
    case VK_NEXT:
        return shift ? WM_PREVIEWSHEET_BACKWARD : WM_PREVIEWSHEET_FORWARD;
    case VK_PRIOR:
        return WM_PREVIEWSHEET_BACKWARD;
    default:
        return 0;
    }
}

BEGIN_MESSAGE_MAP(CPreviewChildWithSheet, CPreviewChild)
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CPreviewChildWithSheet::~CPreviewChildWithSheet()
{
    // The sheet's window goes before the pane's, whose destruction would otherwise take it without its object.
    if (m_pSheet && m_pSheet->GetSafeHwnd())
        m_pSheet->DestroyWindow();
}

void CPreviewChildWithSheet::CreateSheet(UINT captionId, int selectPage)
{
    // A negative index would turn into a huge unsigned one, so -1 selects page 0.
    const auto page = static_cast<UINT>(std::max(selectPage, 0));
    // The sheet class is fixed here, so m_eTemplate must be set before this call.
    if (m_eTemplate == kDialogTemplate12062)
        m_pSheet = std::make_unique<CPreviewSheetEx>(captionId, this, page);
    else
        m_pSheet = std::make_unique<CPreviewSheet>(captionId, this, page);
}

void CPreviewChildWithSheet::AddPage(CPropertyPage* page)
{
    if (m_pSheet)
        m_pSheet->AddPage(page);
}

int CPreviewChildWithSheet::GetActiveIndex() const
{
    // -1 means no sheet, since 0 is a valid page index.
    return m_pSheet ? m_pSheet->GetActiveIndex() : -1;
}

int CPreviewChildWithSheet::GetPageCount() const
{
    return m_pSheet ? m_pSheet->GetPageCount() : 0;
}

BOOL CPreviewChildWithSheet::SetActivePage(int page)
{
    return m_pSheet ? m_pSheet->SetActivePage(page) : FALSE;
}

void CPreviewChildWithSheet::SetTitle(UINT stringId)
{
    // Only stored here; OnInitDialog puts it on the resizing dialog, so a later call leaves that
    // caption unchanged.
    m_strTitle = CString::FromResource(stringId);
}

BOOL CPreviewChildWithSheet::OnInitDialog()
{
    const BOOL result = CPreviewChild::OnInitDialog();
    if (!m_bToolMode && m_dlgResizing.GetSafeHwnd())
        m_dlgResizing.SetWindowText(m_strTitle);
    if (m_pSheet && m_pSheet->Create(this, WS_CHILD | WS_VISIBLE, 0))
    {
        // Lets Tab navigation descend into the sheet's controls, while the next line stops the
        // sheet itself from being a tab stop.
        m_pSheet->ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        m_pSheet->ModifyStyle(0, WS_TABSTOP);
        PlaceSheet();
    }
    // Comes after PlaceSheet, which may have changed this window's size.
    if (m_bUsingBestZoom && m_dlgResizing.GetSafeHwnd())
        m_dlgResizing.FindBestZoom(true);
    (void)result;
    return TRUE;
}

void CPreviewChildWithSheet::PlaceSheet()
{
    const CRect pane = GetClientRect();
    const CRect sheet = m_pSheet->GetRectInParent();
    // Centres the sheet but keeps its corner visible: a pane 400 wide and a sheet 300 wide give
    // 50, a sheet 500 wide gives 0 instead of -50.
    const int x = std::max<int>(pane.left + (pane.Width() - sheet.Width()) / 2, 0);
    const int y = std::max<int>(pane.top + (pane.Height() - sheet.Height()) / 2, 0);
    CWnd* tabs = m_pSheet->GetTabControl();
    if (m_bToolMode)
    {
        if (tabs)
            tabs->ShowWindow(SW_HIDE);
        // In tool mode the active page covers the whole pane without tabs, and the pane keeps its
        // size.
        const CRect whole(CPoint(), pane.Size());
        m_pSheet->SetWindowPos(nullptr, whole.left, whole.top, whole.Width(), whole.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
        if (CPropertyPage* active = m_pSheet->GetActivePage())
            active->SetWindowPos(nullptr, 0, 0, whole.Width(), whole.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (m_eTemplate != kDialogTemplate12062)
        m_pSheet->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
    {
        CRect room(0, 0, pane.Width() - kSkinnedSheetMargin, sheet.Height());
        m_pSheet->MoveWindow(room, TRUE);
        if (tabs)
        {
            tabs->MoveWindow(room, TRUE);
            // FALSE shrinks the tab control's rectangle to its display area, so the pages moved
            // below sit clear of the tabs.
            tabs->SendMessage(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&room));
        }
        // Pages without a window yet are skipped.
        for (int index = 0; index < m_pSheet->GetPageCount(); ++index)
            if (CPropertyPage* page = m_pSheet->GetPage(index); page && page->GetSafeHwnd())
                page->MoveWindow(room, TRUE);
    }
    const CRect placed = m_pSheet->GetWindowRect();
    // Each dimension takes the larger value: a 400 by 300 pane with a 420 by 250 sheet becomes 420
    // by 300.
    SetWindowPos(nullptr, 0, 0, std::max<int>(pane.Width(), placed.Width()),
                 std::max<int>(pane.Height(), placed.Height()), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CPreviewChildWithSheet::PreTranslateMessage(MSG* message)
{
    if (CWnd::PreTranslateMessage(message))
        return TRUE;
    if (message->message == WM_KEYDOWN && ::GetKeyState(VK_CONTROL) < 0)
        if (const UINT step = SheetStepForKey(message->wParam, ::GetKeyState(VK_SHIFT) < 0))
        {
            // Posted, so the page changes after this key message is finished. The key is consumed
            // even without a sheet.
            if (m_pSheet && m_pSheet->GetSafeHwnd())
                m_pSheet->PostMessage(step);
            return TRUE;
        }
    return CPreviewChild::PreTranslateMessage(message);
}

void CPreviewChildWithSheet::SendToSheet(UINT message)
{
    if (m_pSheet && m_pSheet->GetSafeHwnd())
        m_pSheet->SendMessage(message);
}

void CPreviewChildWithSheet::RestoreParameters()
{
    SendToSheet(WM_PREVIEWSHEET_RESTORE);
}

void CPreviewChildWithSheet::Randomized()
{
    SendToSheet(WM_PREVIEWSHEET_RANDOMIZED);
}

void CPreviewChildWithSheet::OnOK()
{
    // Sent synchronously, so the sheet has handled it before the base class acts on OK.
    SendToSheet(WM_PREVIEWSHEET_OK);
    CPreviewChild::OnOK();
}

void CPreviewChildWithSheet::OnCancel()
{
    SendToSheet(WM_PREVIEWSHEET_CANCEL);
    CPreviewChild::OnCancel();
}

void CPreviewChildWithSheet::OnActivate(UINT state, CWnd* other, BOOL minimised)
{
    // Windows activates top-level windows only, so the child sheet has to be told by hand. The
    // minimised flag is not passed on.
    if (m_pSheet && m_pSheet->GetSafeHwnd())
        m_pSheet->SendMessage(WM_ACTIVATE, LOWORD(state), reinterpret_cast<LPARAM>(other ? other->m_hWnd : nullptr));
    CDialogEx::OnActivate(state, other, minimised);
}
