/*
 * Asks a two-way question in a modal dialog: OnInitDialog checks the button that matches
 * m_nChoice, and OnOK turns the checked state back into 1 or 0 before the base class ends the
 * dialog.
 */
#include "panels/dialogs/AutoPreserveFirstTimeDlg.h"

#include "frame/TeskResourceManager.h"
#include "framework/MessageMap.h"
#include "panels/dialogs/AppDialogIds.h"

IMPLEMENT_DYNAMIC(CAutoPreserveFirstTimeDlg, CDialog)

BEGIN_MESSAGE_MAP(CAutoPreserveFirstTimeDlg, CDialog)
END_MESSAGE_MAP()

CAutoPreserveFirstTimeDlg::CAutoPreserveFirstTimeDlg(CWnd* parent) : CDialog(IDD_AUTO_PRESERVE_FIRST_TIME, parent)
{
    const CTeskResourceManager resources(kControlsModule);
    InitModalIndirect(FindTemplate());
}

void CAutoPreserveFirstTimeDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
}

BOOL CAutoPreserveFirstTimeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A template without the buttons still opens; the choice then stays as the host set it.
    SendDlgItemMessage(m_nChoice ? IDC_AUTO_PRESERVE_ALWAYS : IDC_AUTO_PRESERVE_ASK, BM_SETCHECK, BST_CHECKED);
    return TRUE;
}

void CAutoPreserveFirstTimeDlg::OnOK()
{
    // Any state but checked gives 0, so a host's choice of 5 comes back as 1 or 0. Without this
    // button m_nChoice keeps the host's value.
    if (GetDlgItem(IDC_AUTO_PRESERVE_ALWAYS))
        m_nChoice = SendDlgItemMessage(IDC_AUTO_PRESERVE_ALWAYS, BM_GETCHECK) == BST_CHECKED ? 1 : 0;
    CDialog::OnOK();
}

void CAutoPreserveFirstTimeDlg::OnCancel()
{
    CDialog::OnCancel();
}
