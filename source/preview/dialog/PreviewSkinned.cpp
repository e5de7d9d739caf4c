// The skinned frame's own controls: the template's OK, Cancel, help, apply and reset drawn on the skin's face, and a
// zoom field in the skin's colours.
#include "numedit/field/QNumEditVariants.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/DlgWithZoomPreview.h"

void CDlgWithZoomPreview::MakeSkinnedButtons()
{
    if (!IsSkinned())
        return;
    const std::pair<CXMFCButton*, int> buttons[] = {
        {&m_btnOK, IDOK},
        {&m_btnCancel, IDCANCEL},
        {&m_btnHelp, IDC_EFFECT_HELP},
        {&m_btnApply, IDC_EFFECT_APPLY},
        {&m_btnReset, IDC_EFFECT_RESET},
    };
    for (const auto& [button, id] : buttons)
    {
        if (!GetDlgItem(id) || button->GetSafeHwnd())
            continue;
        button->SubclassDlgItem(id, this);
        button->SetFaceColor(id == IDC_EFFECT_HELP ? m_crWindow : m_crFace, /*redraw=*/false);
    }
    // The zoom field is made later, in its placeholder's place.
    if (!m_pZoomEdit || !m_pZoomEdit->GetSafeHwnd())
        m_pZoomEdit = std::make_unique<CQNumEditEx>();
}
