#pragma once

#include "frame/Api.h"
#include "framework/Dialog.h"

/// Asks, the first time a picture is saved over its original, whether the host should always keep the original. The
/// host sets the choice before DoModal to preselect a button, and reads it once the dialog has ended with IDOK.
class VELA_CONTROLS_API CAutoPreserveFirstTimeDlg : public CDialog
{
    DECLARE_DYNAMIC(CAutoPreserveFirstTimeDlg)

public:
    explicit CAutoPreserveFirstTimeDlg(CWnd* parent = nullptr);

    /// Non-zero: always keep the original; zero: ask each time. Cancel leaves it as it was.
    int m_nChoice = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()
};
