#include "frame/dialogs/BasicDialog.h"

#include "frame/helpers/Numbers.h"
#include "framework/Scope.h"

#include <cstdlib>
#include <cwchar>

int CBasicDialog::GetInteger(int id, const wchar_t* format) const
{
    if (CString(format).FindOneOf(L"xX") < 0)
        return static_cast<int>(GetDlgItemInt(id));
    return static_cast<int>(std::wcstoul(GetDlgItemText(id), nullptr, kHexadecimalBase));
}

int CBasicDialog::GetBoundedInteger(int id, int min, int max, const wchar_t* format) const
{
    return LimitTo(GetInteger(id, format), min, max);
}

BOOL CBasicDialog::LimitInteger(int id, int min, int max, const wchar_t* format)
{
    const int bounded = GetBoundedInteger(id, min, max, format);
    if (bounded == GetInteger(id, format))
        return FALSE;
    SetInteger(id, bounded, format);
    return TRUE;
}

void CBasicDialog::SetInteger(int id, int value, const wchar_t* format)
{
    if (format || GetInteger(id) != value)
        SetText(id, CString::Formatted(format ? format : L"%d", value));
}

double CBasicDialog::GetDouble(int id) const
{
    return ::_wtof(GetDlgItemText(id));
}

void CBasicDialog::SetDouble(int id, double value, const wchar_t* format)
{
    SetText(id, CString::Formatted(format ? format : L"%.3f", value));
}

void CBasicDialog::SetText(int id, const wchar_t* text)
{
    const TScopedValue writing(m_controlBeingWritten, id);
    if (GetDlgItemText(id) != text)
        SetDlgItemText(id, text);
}

void CBasicDialog::FocusControl(int id)
{
    CWnd* control = GetDlgItem(id);
    if (!control)
        return;
    control->SetFocus();
    if (IsEditControl(id))
        SendDlgItemMessage(id, EM_SETSEL, 0, -1);
}

int CBasicDialog::EditChange(int, int)
{
    return 0;
}

BOOL CBasicDialog::IsEditControl(int id) const
{
    const CWnd* control = GetDlgItem(id);
    return control && control->GetClassName().CompareNoCase(WC_EDIT) == 0;
}

BOOL CBasicDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == m_controlBeingWritten)
        return TRUE;
    const CWindowWatch watch(*this);
    if ((code == EN_CHANGE || code == EN_KILLFOCUS) && IsEditControl(id) && EditChange(id, code == EN_KILLFOCUS))
        return TRUE;
    return watch.IsGone() || CXUICtrlContainer::OnCommand(wParam, lParam);
}
