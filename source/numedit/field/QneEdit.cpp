// Typing, stepping, and the way from a change to its commit.
#include "numedit/field/QneEdit.h"

#include "frame/KeyDelivery.h"
#include "framework/MessageMap.h"
#include "numedit/field/QNumEdit.h"

namespace
{
constexpr wchar_t Ctrl(wchar_t letter)
{
    return letter - L'@';
}

bool IsEditingCommand(wchar_t character)
{
    return character == L'\b' || character == Ctrl('C') || character == Ctrl('V') || character == Ctrl('X') ||
           character == Ctrl('Z');
}

/// The keys that are typed even where the host has accelerators on them.
bool IsReservedKey(WPARAM key)
{
    return (key >= '0' && key <= '9') || (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) || key == VK_SUBTRACT ||
           key == VK_DELETE || key == 'A' || key == 'B';
}
} // namespace

BEGIN_MESSAGE_MAP(CQneEdit, CEdit)
    ON_CONTROL_REFLECT(EN_CHANGE, &CQneEdit::OnChange)
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_TIMER()
    ON_MESSAGE(WM_GETOBJECT, &CQneEdit::OnGetObject)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_GETDLGCODE()
    ON_WM_PAINT()
    ON_WM_SETFONT()
END_MESSAGE_MAP()

void CQneEdit::PreSubclassWindow()
{
    // A field may be created again after its window was destroyed.
    m_commitTimer.Stop();
    m_starting = true;
    m_invalid = m_leaving = m_uncommitted = m_centred = false;
}

void CQneEdit::StartNotifying()
{
    m_starting = false;
    m_notifyNextChange = true;
}

void CQneEdit::ShowText(const CString& text, bool notify)
{
    int start = text.GetLength();
    int end = start;
    if (text == GetWindowText())
        GetSel(start, end);
    m_notifyNextChange = notify;
    const CWindowWatch watch(*this);
    SetWindowText(text);
    if (!watch.IsGone())
        SetSel(start, end, /*noScroll=*/TRUE);
}

void CQneEdit::SetInvalid(bool invalid)
{
    if (std::exchange(m_invalid, invalid) != invalid)
        Invalidate();
}

void CQneEdit::OnChange()
{
    CQNumEdit* field = CQNumEdit::Of(*this);
    if (m_starting || !field)
        return;
    field->GetDValue();
    field->SyncSpinner();
    field->InvalidateValue();
    if (!std::exchange(m_notifyNextChange, true))
        return;

    m_commitTimer.Stop();
    m_uncommitted = true;
    if (!field->NotifyParent(EN_CHANGE))
        return;
    SetInvalid(!field->m_model.IsValid(GetWindowText(), m_symbols));
    const int timeoutMs = field->GetTimeout();
    if (!m_invalid && (timeoutMs == 0 || m_leaving))
        Commit(*field);
    else if (timeoutMs > 0 && !m_leaving)
        m_commitTimer.Start(m_hWnd, timeoutMs);
}

void CQneEdit::Commit(CQNumEdit& field)
{
    m_uncommitted = false;
    field.NotifyParent(EN_UPDATE);
}

void CQneEdit::OnTimer(UINT_PTR id)
{
    if (id != kCommitTimer)
    {
        KillTimer(id);
        return CEdit::OnTimer(id);
    }
    m_commitTimer.Stop();
    CQNumEdit* field = CQNumEdit::Of(*this);
    if (!field)
        return;
    // The pop-up slider holds the capture for as long as it is open.
    if (const bool dragging = !field->IsForiegnWindow(FromHandle(::GetCapture())); dragging)
        m_commitTimer.Start(m_hWnd, field->GetTimeout());
    else if (!m_invalid)
        Commit(*field);
}

void CQneEdit::OnSetFocus(CWnd* previous)
{
    Default();
    if (IsRestyled())
        Invalidate();
    if (CQNumEdit* field = CQNumEdit::Of(*this))
        field->ReportFocus(EN_SETFOCUS, previous);
}

void CQneEdit::OnKillFocus(CWnd* next)
{
    const CWindowWatch watch(*this);
    m_leaving = true;
    Default();
    if (IsRestyled())
        Invalidate();
    if (CQNumEdit* field = CQNumEdit::Of(*this); field && field->ReportFocus(EN_KILLFOCUS, next))
        CommitOnLeaving(*field);
    if (!watch.IsGone())
        m_leaving = false;
}

void CQneEdit::CommitOnLeaving(CQNumEdit& field)
{
    const CWindowWatch watch(*this);
    const double typed = field.GetStrValue();
    field.SetDValue(field.ConstrainDValue(field.GetDValue()), /*force=*/false, /*notify=*/true);
    if (watch.IsGone())
        return;
    SetInvalid(false);
    if (const double value = field.GetDValue(); typed != value)
        SetWindowText(field.GetValueStr(value));
    if (!watch.IsGone() && m_uncommitted && !m_commitTimer.IsRunning())
        Commit(field);
}

bool CQneEdit::MayType(wchar_t character, const CQNumEdit& field) const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const CString text = GetWindowText();
    const CString kept = text.Left(start) + text.Mid(end);
    return IsEditingCommand(character) || field.m_model.Allows(character, start, kept.View(), m_symbols);
}

void CQneEdit::OnChar(UINT character, UINT, UINT)
{
    CQNumEdit* field = CQNumEdit::Of(*this);
    if (!field || !MayType(static_cast<wchar_t>(character), *field))
        return;
    const CWindowWatch watch(*this);
    Default();
    if (watch.IsGone())
        return;
    field->SyncSpinner();
    if (UiaIsEnabled())
        UiaIssueInternalCommandW(GetWindowText());
}

void CQneEdit::OnKeyDown(UINT key, UINT repeats, UINT)
{
    if (key != VK_UP && key != VK_DOWN)
        Default();
    else if (CQNumEdit* field = CQNumEdit::Of(*this))
        field->Step((key == VK_UP ? 1 : -1) * static_cast<int>(repeats));
}

BOOL CQneEdit::OnMouseWheel(UINT, short delta, CPoint)
{
    if (CQNumEdit* field = CQNumEdit::Of(*this))
        field->Step(delta / WHEEL_DELTA);
    return TRUE;
}

BOOL CQneEdit::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || !IsReservedKey(message->wParam))
        return CEdit::PreTranslateMessage(message);
    return DeliverAtOnce(*message);
}

LRESULT CQneEdit::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = UiaOnGetObject(wParam, lParam, this);
    return result >= 0 ? result : CEdit::OnGetObject(wParam, lParam);
}

BOOL CQneEdit::UiaRunInternalCommandW(const wchar_t* command)
{
    SetWindowText(command);
    return TRUE;
}
