#pragma once

#include "framework/Api.h"

/// Stands for one dialog's creation, from PreCreateDialog to PostCreateDialog.
struct _AFX_OCC_DIALOG_INFO
{
    /// Set by a manager that has already replaced the template.
    DLGTEMPLATE* m_pNewTemplate = nullptr;
};

/// Hooks around the creation of every dialog. Creations nest when one dialog makes another while it initialises.
class VELA_PLATFORM_API COccManager
{
public:
    virtual ~COccManager();

    /// Returns the template to use, which must last until PostCreateDialog.
    virtual const DLGTEMPLATE* PreCreateDialog(_AFX_OCC_DIALOG_INFO*, const DLGTEMPLATE* original) { return original; }
    virtual void PostCreateDialog(_AFX_OCC_DIALOG_INFO*) {}
};

/// Installs the manager, which is borrowed and takes itself out when it ends.
VELA_PLATFORM_API void AfxEnableControlContainer(COccManager* manager);
/// The installed manager, or null.
VELA_PLATFORM_API COccManager* AfxGetOccManager();
