// Bases for windows in the skin's look.
#pragma once

#include "framework/Controls.h"
#include "framework/Dialog.h"

/// A dialog that is skinned from OnInitDialog on, with the controls in it.
class VELA_PLATFORM_API CXUICtrlContainer : public CDialogEx
{
    DECLARE_DYNAMIC(CXUICtrlContainer)

public:
    explicit CXUICtrlContainer(UINT templateId, CWnd* parent = nullptr, UINT /*reserved*/ = 0)
        : CDialogEx(templateId, parent)
    {
    }

    BOOL OnInitDialog() override;
};

/// A combo box whose edit field and list have the skin's colours, whatever dialog it is in. Its parent hears every
/// notification that a combo box sends, CBN_KILLFOCUS too.
class VELA_PLATFORM_API CXUIComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CXUIComboBox)

protected:
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    afx_msg BOOL OnFocusLost();

    DECLARE_MESSAGE_MAP()
};
