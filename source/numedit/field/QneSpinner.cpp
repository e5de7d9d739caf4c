/*
 * Lets the system or the skin paint the spin button, by style, and reports its focus changes to
 * the numeric field, which treats the button as one of its parts.
 */
#include "numedit/field/QneSpinner.h"

#include "framework/MessageMap.h"
#include "numedit/field/QNumEdit.h"

IMPLEMENT_DYNAMIC(CQneSpinner, CMFCSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CQneSpinner, CMFCSpinButtonCtrl)
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SETTINGCHANGE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CQneSpinnerEx, CQneSpinner)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CQneSpinner::OnPaint()
{
    // Default goes straight to the control's window procedure, past the drawing of
    // CMFCSpinButtonCtrl.
    if (m_style == XUIControlStyle::Classic)
        Default();
    else
        CMFCSpinButtonCtrl::OnPaint();
}

void CQneSpinner::OnSetFocus(CWnd* previous)
{
    CQNumEdit::HandlePartFocus(*this, EN_SETFOCUS, previous);
}

void CQneSpinner::OnKillFocus(CWnd* next)
{
    CQNumEdit::HandlePartFocus(*this, EN_KILLFOCUS, next);
}
