/*
 * Joins two dialog classes to the placement code in VPositionedDlg, one keeping its data through a
 * registry object, the other through a parameter repository. Each constructor names the dialog as
 * the window to place, and OnInitDialog and OnOK call both bases. The repository form also loads
 * its own template and answers help requests.
 */
#include "frame/dialogs/PositionedDialog.h"

#include "framework/MessageMap.h"
#include "framework/WinApp.h"

CPositionedDialogRegistry::CPositionedDialogRegistry(UINT templateId, IRegistry* registry, const wchar_t* section,
                                                     CWnd* parent)
    : CDialog(templateId, parent), CPositionedDlgRegistry(registry, section)
{
    m_placedWindow = this;
}

BOOL CPositionedDialogRegistry::OnInitDialog()
{
    CDialog::OnInitDialog();
    return VPositionedDlg::OnInitDialog();
}

void CPositionedDialogRegistry::OnOK()
{
    // The placement part goes first, while the dialog is still open; CDialog::OnOK ends it.
    VPositionedDlg::OnOK();
    CDialog::OnOK();
}

BEGIN_MESSAGE_MAP(CPositionedDialogRepository, CDialogEx)
    ON_COMMAND(ID_HELP, &CPositionedDialogRepository::OnHelp)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CPositionedDialogRepository::CPositionedDialogRepository(UINT templateId, CWnd* parent) : CDialogEx(templateId, parent)
{
    m_placedWindow = this;
}

CPositionedDialogRepository::CPositionedDialogRepository(UINT templateId, IParameterRepository* repository,
                                                         CWnd* parent)
    : CDialogEx(templateId, parent), CPositionedDlgRepository(repository)
{
    m_placedWindow = this;
}

// Gives -1 without a name or a template. Success clears the name, so a second call also gives -1.
int CPositionedDialogRepository::LoadTemplate()
{
    const DLGTEMPLATE* found = m_lpszTemplateName ? FindTemplate() : nullptr;
    if (!found)
        return -1;
    InitModalIndirect(found, m_pParentWnd, FindDialogInit());
    m_lpszTemplateName = nullptr;
    return 0;
}

BOOL CPositionedDialogRepository::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    return VPositionedDlg::OnInitDialog();
}

void CPositionedDialogRepository::OnOK()
{
    VPositionedDlg::OnOK();
    CDialogEx::OnOK();
}

void CPositionedDialogRepository::OnHelp()
{
    if (CWinApp* application = AfxGetApp())
        application->WinHelp(HID_BASE_RESOURCE + m_nIDHelp, HELP_CONTEXT);
}

BOOL CPositionedDialogRepository::OnHelpInfo(HELPINFO*)
{
    // F1 opens the whole dialog's topic, whichever control has the focus.
    OnHelp();
    return TRUE;
}
