/*
 * Moves values between a dialog's controls and variables, in the direction that m_bSaveAndValidate
 * gives. UpdateData runs DoDataExchange, whose DDX_ functions prepare a control that the exchange
 * remembers as the last one. A refused value shows a message, then Fail returns the focus to that
 * control and throws, which UpdateData turns into FALSE. Variables saved before the refusal keep
 * their new values.
 */
#include "framework/DataExchange.h"

#include "framework/Exception.h"
#include "framework/ThreadState.h"
#include "framework/WinApp.h"

#include <climits>
#include <cmath>
#include <cwchar>
#include <optional>

namespace
{
// The message box comes first because it takes the focus, which Fail then gives to the refused
// control.
[[noreturn]] void Refuse(CDataExchange& exchange, const wchar_t* reason)
{
    AfxMessageBox(reason, MB_ICONEXCLAMATION);
    exchange.Fail();
}

std::optional<double> ReadNumber(const CWnd& control)
{
    const CString text = control.GetWindowText().Trim();
    wchar_t* end = nullptr;
    const double number = std::wcstod(text, &end);
    // Text left over after the number refuses it: 12x stops at x. An overflow such as 1e999 gives
    // infinity and is refused too.
    return text.IsEmpty() || *end || !std::isfinite(number) ? std::nullopt : std::optional(number);
}

/// Spares the caret and the selection when the text is right already.
void ShowText(CWnd& control, const CString& text)
{
    if (control.GetWindowText() != text)
        control.SetWindowText(text);
}
} // namespace

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    if (!m_hWnd)
        return FALSE;
    const TScopedValue exchanging(ThreadState().exchangingData, m_hWnd);
    CDataExchange exchange(this, saveAndValidate);
    try
    {
        DoDataExchange(&exchange);
        return TRUE;
    }
    catch (const CUserException&)
    {
        return FALSE;
    }
}

CWnd& CDataExchange::PrepareCtrl(int id)
{
    CWnd* control = m_pDlgWnd->GetDlgItem(id);
    if (!control)
        throw CResourceException();
    m_lastControl = *control;
    // PrepareEditCtrl sets this to true afterwards, so the flag describes only the latest control.
    m_lastIsEdit = false;
    return *control;
}

CWnd& CDataExchange::PrepareEditCtrl(int id)
{
    CWnd& control = PrepareCtrl(id);
    m_lastIsEdit = true;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_lastControl)
    {
        ::SetFocus(m_lastControl);
        if (m_lastIsEdit)
            ::SendMessage(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    // A control that already has its window is left alone, so repeated exchanges subclass it once.
    if (!control.m_hWnd && !control.SubclassWindow(exchange->PrepareCtrl(id)))
        throw CResourceException();
}

void DDX_Text(CDataExchange* exchange, int id, CString& value)
{
    CWnd& control = exchange->PrepareEditCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = control.GetWindowText();
    else
        ShowText(control, value);
}

void DDX_Text(CDataExchange* exchange, int id, int& value)
{
    CWnd& control = exchange->PrepareEditCtrl(id);
    if (!exchange->m_bSaveAndValidate)
        return ShowText(control, CString::Formatted(L"%d", value));
    const std::optional<double> number = ReadNumber(control);
    // Checked as a double because converting an out-of-range value to int is undefined. 1e3 is
    // accepted as 1000; 2.5 and 2147483648 are refused.
    if (!number || *number != std::trunc(*number) || *number < INT_MIN || *number > INT_MAX)
        Refuse(*exchange, L"Please enter a whole number.");
    value = static_cast<int>(*number);
}

void DDX_Text(CDataExchange* exchange, int id, double& value)
{
    CWnd& control = exchange->PrepareEditCtrl(id);
    // Fifteen digits show 0.1 as 0.1, where seventeen would show 0.10000000000000001.
    if (!exchange->m_bSaveAndValidate)
        return ShowText(control, CString::Formatted(L"%.15g", value));
    const std::optional<double> number = ReadNumber(control);
    if (!number)
        Refuse(*exchange, L"Please enter a number.");
    value = *number;
}

void DDX_Check(CDataExchange* exchange, int id, int& value)
{
    const CWnd& control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = static_cast<int>(control.SendMessage(BM_GETCHECK));
    else
        control.SendMessage(BM_SETCHECK, value);
}

// Works on the control prepared last, so it must directly follow the DDX_Text call for the same
// value.
void DDV_MaxChars(CDataExchange* exchange, const CString& value, int limit)
{
    if (exchange->m_bSaveAndValidate && value.GetLength() > limit)
        Refuse(*exchange, CString::Formatted(L"Please enter no more than %d characters.", limit));
    if (exchange->m_lastIsEdit)
        ::SendMessage(exchange->m_lastControl, EM_LIMITTEXT, limit, 0);
}
