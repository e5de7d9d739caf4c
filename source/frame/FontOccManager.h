#pragma once

#include "frame/Api.h"
#include "framework/DialogTemplate.h"
#include "framework/OccManager.h"

#include <map>

/// Shows dialogs whose template asks for "MS Shell Dlg 2" in the system's dialog font, "Segoe UI". The host makes
/// one, keeps it for as long as dialogs are made, and hands it to AfxEnableControlContainer, which borrows it.
/// It sends nothing.
class VELA_CONTROLS_API CFontOccManager : public COccManager
{
public:
    CFontOccManager();

    const DLGTEMPLATE* PreCreateDialog(_AFX_OCC_DIALOG_INFO* info, const DLGTEMPLATE* original) override;
    void PostCreateDialog(_AFX_OCC_DIALOG_INFO* info) override;

protected:
    /// Chooses the face for this version of Windows, unless one is chosen already.
    void InitEnv();

private:
    bool m_keepFont = false;
    CString m_face;
    /// A copy for each creation under way: a dialog may create another while it initialises.
    std::map<const _AFX_OCC_DIALOG_INFO*, CDialogTemplate> m_rewritten;
};
