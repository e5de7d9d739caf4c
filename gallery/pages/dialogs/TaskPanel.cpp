/*
 * Registers a gallery page that hosts CQuickFixPanel as a child window and also opens
 * CAutoPreserveFirstTimeDlg. OnInitDialog creates the panel where a placeholder control stood and
 * records that rectangle in m_room, from which OnTall later works out the panel's height. The
 * panel handles its own Apply and Reset buttons and reports through the log, while OnPrompt
 * carries the last confirmed choice from one prompt to the next.
 */
#include "gallery/Page.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "panels/dialogs/AutoPreserveFirstTimeDlg.h"
#include "panels/dialogs/TaskPanelDlg.h"

namespace
{
/// A host's panel of quick fixes: it reports its buttons to the page.
class CQuickFixPanel : public CTaskPanelDlg
{
public:
    CQuickFixPanel() : CTaskPanelDlg(IDD_QUICK_FIXES, nullptr) {}

private:
    BOOL OnInitDialog() override
    {
        CTaskPanelDlg::OnInitDialog();
        SetDlgItemText(IDC_FIX_BRIGHTNESS, L"0");
        SetDlgItemText(IDC_FIX_CONTRAST, L"0");
        SetDlgItemText(IDC_FIX_SATURATION, L"0");
        return TRUE;
    }

    afx_msg void OnApply()
    {
        int chosen = 0;
        // The loop relies on the ids from IDC_FIX_STRAIGHTEN to IDC_FIX_SHARPEN being consecutive
        // and all belonging to check boxes; OnReset walks the same range. A new fix needs an id
        // inside it to be counted and cleared.
        for (int id = IDC_FIX_STRAIGHTEN; id <= IDC_FIX_SHARPEN; ++id)
            chosen += IsDlgButtonChecked(id) ? 1 : 0;
        Log(CString::Formatted(L"Applied %d quick fixes, brightness %s", chosen,
                               GetDlgItemText(IDC_FIX_BRIGHTNESS).GetString()));
    }

    afx_msg void OnReset()
    {
        for (int id = IDC_FIX_STRAIGHTEN; id <= IDC_FIX_SHARPEN; ++id)
            CheckDlgButton(id, BST_UNCHECKED);
        Log(L"The quick fixes are reset");
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CQuickFixPanel, CTaskPanelDlg)
    ON_BN_CLICKED(IDC_FIX_APPLY, &CQuickFixPanel::OnApply)
    ON_BN_CLICKED(IDC_FIX_RESET, &CQuickFixPanel::OnReset)
END_MESSAGE_MAP()

class CTaskPanelPage : public CGalleryPage
{
public:
    CTaskPanelPage() : CGalleryPage(L"PAGE_TASK_PANEL") {}

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        // The template marks the panel's room; the panel takes its place, and its border.
        CWnd* place = GetDlgItem(IDC_TASK_PANEL_PLACE);
        // Taken before the placeholder is destroyed, since there is no window to measure
        // afterwards.
        m_room = place->GetRectInParent();
        place->DestroyWindow();
        if (m_panel.Create(IDD_QUICK_FIXES, this))
        {
            // Windows caches the frame, so the new border takes effect only with the
            // SWP_FRAMECHANGED passed to SetWindowPos below.
            m_panel.ModifyStyle(0, WS_BORDER | WS_TABSTOP | WS_GROUP);
            ::SetWindowLongPtrW(m_panel, GWLP_ID, IDC_TASK_PANEL_PANEL);
            // The content keeps its own full height; the page gives it less room.
            m_panel.EnableScrollbars(true);
            m_panel.SetWindowPos(nullptr, m_room, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
            m_panel.ShowWindow(SW_SHOW);
        }
        return TRUE;
    }

    CString Describe(const SNotification&) const override { return {}; }

    afx_msg void OnTall()
    {
        // Works on a copy, so m_room keeps the original size and clearing the box brings it back.
        CRect room = m_room;
        // The content's height inside the border.
        const int border = m_panel.GetWindowRect().Height() - m_panel.GetClientRect().Height();
        // The initial size covers the content only, so the frame is added. With content 600 high,
        // a window of 302 and a client area of 300, the border is 2 and the panel becomes 602
        // high.
        if (IsDlgButtonChecked(IDC_TASK_PANEL_TALL))
            room.bottom = room.top + m_panel.GetInitialSize().cy + border;
        m_panel.SetWindowPos(nullptr, room, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    afx_msg void OnPrompt()
    {
        CAutoPreserveFirstTimeDlg prompt(this);
        // The prompt opens on the current choice, and only OK writes a new one back; after a
        // cancel m_keepOriginals is unchanged.
        prompt.m_nChoice = m_keepOriginals;
        if (prompt.DoModal() != IDOK)
        {
            Log(L"Cancelled: the choice stays as it was");
            return;
        }
        m_keepOriginals = prompt.m_nChoice;
        Log(m_keepOriginals ? L"Originals are kept from now on" : L"The editor asks each time");
    }

    // A member and not a local, because its window lives on as a child of the page after
    // OnInitDialog returns.
    CQuickFixPanel m_panel;
    CRect m_room;
    // Zero means that the editor asks each time, nonzero that originals are kept. The choice lasts
    // as long as this page object and is not stored by it.
    int m_keepOriginals = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTaskPanelPage, CGalleryPage)
    ON_BN_CLICKED(IDC_TASK_PANEL_TALL, &CTaskPanelPage::OnTall)
    ON_BN_CLICKED(IDC_TASK_PANEL_PROMPT, &CTaskPanelPage::OnPrompt)
END_MESSAGE_MAP()

const TPageEntry<CTaskPanelPage> kEntry(
    {EPageGroup::Dialogs, L"task-panel", L"Task panel",
     L"CTaskPanelDlg scrolls a host's panel that is taller than its room; CAutoPreserveFirstTimeDlg asks once how to "
     L"treat originals."});
} // namespace
