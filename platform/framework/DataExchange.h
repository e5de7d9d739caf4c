// Moving values between a dialog's members and its controls, in DoDataExchange.
#pragma once

#include "framework/Wnd.h"

/// One exchange between a dialog and its controls: from the members to the controls, or back with validation.
/// The dialog is borrowed. A failed validation focuses the control and raises CUserException.
class VELA_PLATFORM_API CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    /// The control with that id, which Fail will focus. Raises CResourceException when there is none.
    CWnd& PrepareCtrl(int id);
    /// As PrepareCtrl; Fail also selects the control's text.
    CWnd& PrepareEditCtrl(int id);
    /// Abandons the exchange, after the user has been told why.
    [[noreturn]] void Fail();

    CWnd* const m_pDlgWnd;
    const BOOL m_bSaveAndValidate;

private:
    HWND m_lastControl = nullptr;
    bool m_lastIsEdit = false;

    friend VELA_PLATFORM_API void DDV_MaxChars(CDataExchange*, const CString&, int);
};

/// Subclasses the control with the object, the first time.
VELA_PLATFORM_API void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
VELA_PLATFORM_API void DDX_Text(CDataExchange* exchange, int id, CString& value);
VELA_PLATFORM_API void DDX_Text(CDataExchange* exchange, int id, int& value);
VELA_PLATFORM_API void DDX_Text(CDataExchange* exchange, int id, double& value);
VELA_PLATFORM_API void DDX_Check(CDataExchange* exchange, int id, int& value);
/// Limits the length of the text that the DDX_Text before it exchanged.
VELA_PLATFORM_API void DDV_MaxChars(CDataExchange* exchange, const CString& value, int limit);
