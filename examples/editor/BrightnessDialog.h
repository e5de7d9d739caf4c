// The editor's effect dialog: the library's frame around the brightness command, with its one field.
#pragma once

#include "Brightness.h"

#include "numedit/field/QNumEdit.h"
#include "preview/dialog/DlgWithZoomPreview.h"

/// Shows the picture before and after the effect in the frame's two panes, and writes the amount that the user sets
/// into the command's repository; after IDOK the repository holds the amount to apply.
class CBrightnessDialog : public CDlgWithZoomPreview
{
public:
    CBrightnessDialog(ICommandExecutionContext* context, CBrightness* command, CWnd* parent);

    void PreviewComplete() override {}
    void ChildPaintPreview(HDC, const CRect&, bool) override {}

protected:
    BOOL OnInitDialog() override;
    /// Cancel and the defaults button hand the command another repository: the field shows what it holds.
    void RestoreParameters() override;

private:
    void AddAmountField();
    afx_msg void OnAmountChange();

    DECLARE_MESSAGE_MAP()

    CComPtr<CBrightness> m_command;
    CQNumEdit m_amount;
};
