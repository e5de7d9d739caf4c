#include "BrightnessDialog.h"

#include "EditorIds.h"

#include "frame/HostResources.h"
#include "framework/MessageMap.h"
#include "preview/PreviewIds.h"

namespace
{
// In dialog units: the label's and the field's places in the settings group, from its top left corner.
constexpr CRect kLabel(8, 16, 58, 25);
constexpr CRect kField(60, 14, 110, 27);
} // namespace

BEGIN_MESSAGE_MAP(CBrightnessDialog, CDlgWithZoomPreview)
    ON_EN_CHANGE(IDC_BRIGHTNESS_AMOUNT, &CBrightnessDialog::OnAmountChange)
END_MESSAGE_MAP()

CBrightnessDialog::CBrightnessDialog(ICommandExecutionContext* context, CBrightness* command, CWnd* parent)
    : CDlgWithZoomPreview(IDD_EFFECT_PLAIN, context, command, /*preview=*/true, parent), m_command(command)
{
    SetID(IDD_EFFECT_PLAIN);
}

BOOL CBrightnessDialog::OnInitDialog()
{
    const BOOL result = CDlgWithZoomPreview::OnInitDialog();
    SetWindowText(CString::FromResource(IDS_BRIGHTNESS));
    AddAmountField();
    FindBestZoom(false); // the library leaves the first zoom to the dialog
    return result;
}

/// A label and a numeric field in the frame's settings group, the field after the label in the tab order.
void CBrightnessDialog::AddAmountField()
{
    CWnd* group = GetDlgItem(IDC_EFFECT_HOST_AREA);
    if (!group)
        return;
    const CPoint corner = group->GetRectInParent().TopLeft();
    CRect label = kLabel;
    CRect field = kField;
    ::MapDialogRect(m_hWnd, &label);
    ::MapDialogRect(m_hWnd, &field);
    label.OffsetRect(corner);
    field.OffsetRect(corner);
    const HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    const auto add = [&](const CString& text, const CRect& place, int id, DWORD style) {
        const HWND made = ::CreateWindowExW(0, L"Static", text, WS_CHILD | style, place.left, place.top, place.Width(),
                                            place.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                            nullptr, nullptr);
        ::SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return made;
    };
    const HWND text = add(CString::FromResource(IDS_BRIGHTNESS_AMOUNT), label, IDC_STATIC, WS_VISIBLE);
    add(CString(), field, IDC_BRIGHTNESS_AMOUNT, 0); // the field's placeholder
    m_amount.Create(IDC_BRIGHTNESS_AMOUNT, this, brightness::kLeast, brightness::kMost,
                    m_command->Parameters().Get<int>(brightness::kAmount));
    ::SetWindowPos(m_amount.GetSafeHwnd(), text, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CBrightnessDialog::RestoreParameters()
{
    m_amount.SetValue(m_command->Parameters().Get<int>(brightness::kAmount), /*force=*/true, /*notify=*/false);
    CDlgWithZoomPreview::RestoreParameters();
}

void CBrightnessDialog::OnAmountChange()
{
    if (!m_amount.GetSafeHwnd())
        return;
    const int amount = static_cast<int>(m_amount.GetDValue());
    if (amount == m_command->Parameters().Get<int>(brightness::kAmount))
        return;
    m_command->Parameters().SetInt(brightness::kAmount, amount, false);
    PreviewDataUpdated(true); // renders once the user pauses
}
