/*
 * Keeps a slider and an edit control in step. A move of the slider reaches Update, which writes
 * the position as text; a change of the text reaches CopyEdit, which parses it and moves the
 * slider. Both remember the text in m_lastText, so that one change does not echo back as another.
 * The reversed slider only replaces the two conversions, FromEdit and ToEdit.
 */
#include "numedit/sliders/BuddySliderCtrl.h"

#include "frame/helpers/Numbers.h"
#include "framework/MessageMap.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

IMPLEMENT_DYNAMIC(CBuddySliderCtrl, CCustomSlider)

BEGIN_MESSAGE_MAP(CBuddySliderCtrl, CCustomSlider)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
constexpr int kTicksBelowMiddle = 8;
constexpr int kLeftTickInset = 9;
constexpr int kRightTickInset = 10;
/// A row of ticks begins and ends this much further in than the two end marks do.
constexpr int kTickRowInset = 3;
} // namespace

void CBuddySliderCtrl::OnScroll(CWnd* bar)
{
    // The cast gives null for a null bar or another kind of control, so one scroll handler can
    // pass on whatever it receives.
    if (auto* slider = dynamic_cast<CBuddySliderCtrl*>(bar))
        slider->Update();
}

void CBuddySliderCtrl::SetBuddy(int id)
{
    // An unknown id keeps the earlier buddy, yet still ends the automatic search.
    if (const HWND edit = ::GetDlgItem(::GetParent(m_hWnd), id))
        m_buddy = edit;
    m_buddyPending = false;
}

void CBuddySliderCtrl::SetBuddy(CEdit* edit)
{
    m_buddy = HandleOf(edit);
    m_buddyPending = false;
}

void CBuddySliderCtrl::FindBuddy()
{
    // Without a window the search stays pending, and a later CopyEdit tries again.
    if (!m_hWnd)
        return;
    const CWnd* before = FromHandle(::GetNextDlgTabItem(::GetParent(m_hWnd), m_hWnd, /*previous=*/TRUE));
    // Only an edit control just before the slider in tab order is taken. The search is over after
    // this, even if it found none.
    if (before && before->GetClassName().CompareNoCase(WC_EDIT) == 0)
        m_buddy = before->m_hWnd;
    m_buddyPending = false;
}

void CBuddySliderCtrl::SetRangeResync(int minimum, int maximum)
{
    SetRange(minimum, maximum, /*redraw=*/TRUE);
    // Forgetting the text makes CopyEdit read it again. If the edit holds 150 and the range grows
    // from 100 to 200, the slider moves on from 100 to 150.
    m_lastText.Empty();
    CopyEdit();
}

void CBuddySliderCtrl::ShowTicks(bool show, int interval)
{
    m_showTicks = show;
    m_tickInterval = interval;
}

BOOL CBuddySliderCtrl::FromEdit(CString& text, int* position)
{
    // An emptied edit leaves the slider where it is, whereas text without a leading number is read
    // as 0.
    if (text.IsEmpty())
        return FALSE;
    *position = std::wcstol(text, nullptr, kDecimalBase);
    return TRUE;
}

void CBuddySliderCtrl::ToEdit(CString& text, int position)
{
    text.Format(L"%d", position);
}

void CBuddySliderCtrl::Update()
{
    if (!m_buddy)
        return;
    // Remembering the text keeps the EN_CHANGE that it causes from coming back as a move.
    ToEdit(m_lastText, GetPos());
    ::SetWindowText(m_buddy, CString(m_lastText));
}

// Returns TRUE only if the slider moved. In a range of 0 to 100, 150 becomes 100, and nothing
// happens if it is there already. The edit is not rewritten, so typing is not disturbed.
BOOL CBuddySliderCtrl::Edit(int position)
{
    position = LimitTo(position, GetRangeMin(), GetRangeMax());
    if (position == GetPos())
        return FALSE;
    SetPos(position);
    return TRUE;
}

BOOL CBuddySliderCtrl::Edit(CString text)
{
    int position = 0;
    if (!FromEdit(text, &position))
        return FALSE;
    // Remembers the text as typed, before the position is limited.
    m_lastText = text;
    return Edit(position);
}

BOOL CBuddySliderCtrl::CopyEdit()
{
    if (m_buddyPending)
        FindBuddy();
    if (!m_buddy)
        return FALSE;
    const CString text = FromHandle(m_buddy)->GetWindowText();
    return text != m_lastText && Edit(text);
}

void CBuddySliderCtrl::OnPaint()
{
    // The control paints itself first; the ticks then go on the parent, not on the slider's own
    // surface.
    Default();
    if (CWnd* parent = GetParent(); parent && m_showTicks)
        DrawTicks(parent);
}

void CBuddySliderCtrl::DrawTicks(CWnd* parent)
{
    CRect area = GetClientRect();
    // The ticks are drawn through the parent's DC, so the area must be in its coordinates.
    MapWindowPoints(parent, area);
    const int left = area.left + kLeftTickInset;
    const int right = area.right - kRightTickInset;
    const int y = area.top + area.Height() / 2 + kTicksBelowMiddle;
    CClientDC dc(parent);
    const auto drawTick = [&](int x) {
        dc.DrawLines({{x, y}, {x, y + m_tickHeight}}, ::GetSysColor(COLOR_3DDKSHADOW));
    };

    if (m_tickInterval == 0)
    {
        for (const int x : {left, static_cast<int>(area.CenterPoint().x), right})
            drawTick(x);
        return;
    }
    // From 0 to 9 with an interval of 1 there are 10 ticks and 9 gaps. The 64-bit sum holds the
    // widest int range, and a single tick gets a step of 0 instead of a division by zero.
    const int64_t count = (int64_t{GetRangeMax()} - GetRangeMin() + 1) / m_tickInterval;
    const double step = count > 1 ? (right - left - 2.0 * kTickRowInset) / static_cast<double>(count - 1) : 0;
    for (int64_t i = 0; i < count; ++i)
        drawTick(RoundHalfAwayFromZero(left + kTickRowInset + static_cast<double>(i) * step));
}

int CReversedSliderCtrl::Mirror(int value) const
{
    // In a range of 10 to 20, 12 becomes 30 - 12 = 18, and 18 becomes 12 again, so the same method
    // serves both directions. A typed number may lie far outside the range, hence the wide sum and
    // the limits.
    return static_cast<int>(std::clamp<int64_t>(int64_t{GetRangeMax()} + GetRangeMin() - value, INT_MIN, INT_MAX));
}

BOOL CReversedSliderCtrl::FromEdit(CString& text, int* position)
{
    // On failure the position is left unmirrored, and the caller does not use it.
    if (!CBuddySliderCtrl::FromEdit(text, position))
        return FALSE;
    *position = Mirror(*position);
    return TRUE;
}

void CReversedSliderCtrl::ToEdit(CString& text, int position)
{
    CBuddySliderCtrl::ToEdit(text, Mirror(position));
}
