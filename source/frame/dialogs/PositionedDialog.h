// Dialogs that reopen where the user left them with OK. Cancel stores nothing.
#pragma once

#include "frame/dialogs/PositionedDlg.h"
#include "framework/Dialog.h"

/// Keeps its placement in a section of the editor's registry, on which it holds a reference.
class VELA_CONTROLS_API CPositionedDialogRegistry : public CDialog, public CPositionedDlgRegistry
{
public:
    CPositionedDialogRegistry(UINT templateId, IRegistry* registry, const wchar_t* section, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
};

/// Keeps its placement in a command's parameter repository, on which it holds a reference. F1 and ID_HELP ask the
/// application object for the dialog's help topic.
class VELA_CONTROLS_API CPositionedDialogRepository : public CDialogEx, public CPositionedDlgRepository
{
public:
    /// The repository comes from GetParameterRepository.
    explicit CPositionedDialogRepository(UINT templateId, CWnd* parent = nullptr);
    CPositionedDialogRepository(UINT templateId, IParameterRepository* repository, CWnd* parent);

    /// Finds the template and its list contents now, with the present resource handle, instead of when the window is
    /// created. 0, or -1 when there is no such template or it has been loaded already.
    int LoadTemplate();

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnHelp();
    afx_msg BOOL OnHelpInfo(HELPINFO*);

    DECLARE_MESSAGE_MAP()
};
