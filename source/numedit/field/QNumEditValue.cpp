// The field's value, and the ways to change it. They all end in SetDValue.
#include "numedit/field/QNumEdit.h"

#include "frame/DragLoop.h"
#include "frame/helpers/Numbers.h"
#include "numedit/field/QneEdit.h"
#include "numedit/field/QneSpinner.h"

void CQNumEdit::SetMode(EQneMode mode)
{
    m_model.SetMode(mode);
    m_sliderIncrement = mode;
}

double CQNumEdit::GetStrValue(const CString* text) const
{
    return m_model.Parse(text ? *text : m_edit ? m_edit->GetWindowText() : CString());
}

double CQNumEdit::GetDValue()
{
    if (HandleOf(m_edit.get()))
        m_model.value = ConstrainDValue(GetStrValue());
    return m_model.value;
}

int CQNumEdit::GetValue()
{
    return TruncateToInt(GetDValue());
}

bool CQNumEdit::ConstraintChange()
{
    const double typed = GetStrValue();
    return typed != ConstrainDValue(typed);
}

void CQNumEdit::SetDValue(double value, bool force, bool notify)
{
    m_model.value = ConstrainDValue(value);
    if (!HandleOf(m_edit.get()) || (m_edit->HasFocus() && !force))
        return;
    const CString shown = m_edit->GetWindowText();
    const CString text = GetValueStr(m_model.value);
    const CWindowWatch watch(*this);
    if (text != shown || force)
        m_edit->ShowText(text, notify && GetStrValue(&shown) != m_model.value);
    if (watch.IsGone())
        return;
    SyncSpinner();
    if (m_model.Contains(m_model.value))
        m_edit->SetInvalid(false);
}

void CQNumEdit::SetDRange(double minimum, double maximum, bool adjust, bool notify)
{
    m_model.SetRange(minimum, maximum);
    if (!HandleOf(m_spinner.get()))
        return;
    Invalidate();
    if (const double typed = GetStrValue(); adjust && !m_model.Contains(typed))
        SetDValue(m_model.Constrain(typed), /*force=*/true, notify);
}

void CQNumEdit::GetDRange(double& minimum, double& maximum) const
{
    minimum = m_model.minimum;
    maximum = m_model.maximum;
}

void CQNumEdit::GetRange(int& minimum, int& maximum) const
{
    minimum = TruncateToInt(m_model.minimum);
    maximum = TruncateToInt(m_model.maximum);
}

void CQNumEdit::IncValue(int count)
{
    SetDValue(GetStrValue() + count * m_model.increment, /*force=*/true, /*notify=*/true);
}

void CQNumEdit::IntIncValue(int count)
{
    SetDValue(m_model.WholeStep(GetDValue(), count), /*force=*/true, /*notify=*/true);
}

void CQNumEdit::StepExactly(int count, double step)
{
    const double value = GetStrValue() + count * (step != 0 ? step : m_model.increment);
    SetDValue(m_model.Constrain(value), /*force=*/true, /*notify=*/true);
}

void CQNumEdit::Step(int count)
{
    if (const bool ctrl = ::GetKeyState(VK_CONTROL) < 0; ctrl != m_invertSteps)
        IncValue(count);
    else
        IntIncValue(count);
}

void CQNumEdit::SyncSpinner()
{
    if (m_spinner->m_hWnd)
        m_spinner->SendMessage(UDM_SETPOS, 0, SpinnerVal());
}

void CQNumEdit::OnVScroll(UINT code, UINT position, CWnd* bar)
{
    const CWindowWatch watch(*this);
    if (code != SB_ENDSCROLL && bar == m_spinner.get() && FocusEdit())
    {
        // The position only tells the direction: SetDValue puts the button back near the middle of its range.
        const int moved = static_cast<int>(position) - SpinnerVal();
        SetDValue(GetStrValue(), /*force=*/true, /*notify=*/true);
        if (watch.IsGone())
            return;
        if (moved != 0)
            Step(moved > 0 ? 1 : -1);
        else
            SetDValue(m_model.value, /*force=*/true, /*notify=*/true);
    }
    Default();
}

double CQNumEdit::LogToLinearValue(double minimum, double maximum, int position, int range)
{
    return LimitTo(SQneScale{minimum, maximum, kQneLogarithmic}.ValueAt(position, range), minimum, maximum);
}

double CQNumEdit::RoundedForDrag(double value) const
{
    // Not by way of an int, which a range may exceed.
    return m_sliderIncrement == kQneWhole ? WithoutNegativeZero(std::nearbyint(value)) : value;
}

double CQNumEdit::MeterValueAt(int x) const
{
    if (m_sliderType != kQneLinear && m_sliderType != kQneLogarithmic)
        return 0;
    const CRect track = Layout().meter;
    return RoundedForDrag(Scale().ValueAt(x - track.left, track.Width()));
}

void CQNumEdit::DragMeterTo(double value)
{
    const CWindowWatch watch(*this);
    SetDValue(value, /*force=*/true, /*notify=*/true);
    if (watch.IsGone())
        return;
    Invalidate(FALSE);
    UpdateWindow();
}

void CQNumEdit::DragMeter()
{
    const auto follow = [this](CPoint) { DragMeterTo(MeterValueAt(GetCursorPosition().x)); };
    const auto filter = [window = m_hWnd](const MSG& message) {
        if (message.hwnd == window && message.message == WM_MOUSEMOVE && !(message.wParam & MK_LBUTTON))
            return EDragVerdict::DispatchAndStop;
        return message.hwnd == window && message.message == WM_CLOSE ? EDragVerdict::Stop : EDragVerdict::Usual;
    };
    if (RunDragLoop(*this, follow, filter) == EDragEnd::WindowGone || !FocusEdit())
        return;
    m_edit->SetSel(0, -1);
    Invalidate(FALSE);
    Default();
}

void CQNumEdit::OnLButtonDown(UINT flags, CPoint point)
{
    if (!m_showMeter)
        return;
    if (!IsWindowEnabled())
        return CWnd::OnLButtonDown(flags, point);
    if (!FocusEdit())
        return;
    const CPoint pointer = GetCursorPosition();
    const SQneLayout layout = Layout();
    if (!layout.meterStrip.PtInRect(pointer))
        return;

    const CWindowWatch watch(*this);
    if (pointer.x <= layout.meter.left)
        DragMeterTo(m_model.minimum);
    else
        DragMeterTo(pointer.x >= layout.meter.right ? m_model.maximum : MeterValueAt(pointer.x));
    if (!watch.IsGone())
        DragMeter();
}
