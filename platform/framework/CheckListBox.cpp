/*
 * Adds a check box and an enabled state to each line of an owner-drawn list box. The states live
 * in m_lines, which must stay in step with the lines of the system's list box: WindowProc lets the
 * list box act first and then has FollowLines repeat the change. Clicks and the space bar lead to
 * ToggleByUser, which notifies the parent, while SetCheck changes a line silently. Both ask for a
 * repaint, and DrawItem paints from the stored state.
 */
#include "framework/CheckListBox.h"

#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"

#include <algorithm>

namespace
{
constexpr int kIndeterminate = 2;
/// Room between the line's left edge and its box, and between the box and the text.
constexpr int kBoxMargin = 2;
constexpr int kTextGap = 3;
/// How far the indeterminate square stands inside the box.
constexpr int kIndeterminateInset = 3;

// With the other styles a click changes nothing here, and the program sets the checks itself.
bool IsAutomatic(UINT style)
{
    return style == BS_AUTOCHECKBOX || style == BS_AUTO3STATE;
}

bool HasThreeStates(UINT style)
{
    return style == BS_3STATE || style == BS_AUTO3STATE;
}
} // namespace

IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)

BEGIN_MESSAGE_MAP(CCheckListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CCheckListBox::SetCheckStyle(UINT style)
{
    m_style = style;
}

void CCheckListBox::SetCheck(int index, int check)
{
    if (!IsValidLine(index) || check < 0 || check > kIndeterminate)
        return;
    // Only the styles with three states accept the indeterminate value; for the others the call
    // leaves the line as it was.
    if (check == kIndeterminate && !HasThreeStates(m_style))
        return;
    m_lines[index].check = check;
    InvalidateLine(index);
}

int CCheckListBox::GetCheck(int index) const
{
    return IsValidLine(index) ? m_lines[index].check : 0;
}

void CCheckListBox::Enable(int index, BOOL enabled)
{
    if (!IsValidLine(index))
        return;
    m_lines[index].enabled = enabled != FALSE;
    InvalidateLine(index);
}

BOOL CCheckListBox::IsEnabled(int index) const
{
    return IsValidLine(index) && m_lines[index].enabled;
}

int CCheckListBox::NextCheck(UINT style, int check)
{
    // Three states run 0, 1, 2 and back to 0. With two, anything but 0 goes to 0, which also
    // covers a 2 left from before the style was changed.
    if (style == BS_AUTO3STATE)
        return (check + 1) % (kIndeterminate + 1);
    return check == 0 ? 1 : 0;
}

CRect CCheckListBox::CheckBoxRect(const CRect& line)
{
    const int side = std::max(0, std::min<int>(::GetSystemMetrics(SM_CXMENUCHECK), line.Height() - 2 * kBoxMargin));
    const int top = line.top + (line.Height() - side) / 2;
    return {line.left + kBoxMargin, top, line.left + kBoxMargin + side, top + side};
}

void CCheckListBox::ToggleByUser(int index)
{
    if (!IsValidLine(index) || !m_lines[index].enabled || !IsAutomatic(m_style))
        return;
    m_lines[index].check = NextCheck(m_style, m_lines[index].check);
    InvalidateLine(index);
    // Sent after the state has changed, so a handler that calls GetCheck sees the new value.
    NotifyParent(CLBN_CHKCHANGE);
}

void CCheckListBox::DrawItem(DRAWITEMSTRUCT* item)
{
    CDC dc(item->hDC);
    const CSavedDC saved(dc);
    const CRect line = item->rcItem;
    // An empty list that has the focus is drawn with an itemID of -1, for which only the focus
    // rectangle is wanted.
    const int index = static_cast<int>(item->itemID);
    if (IsValidLine(index))
    {
        const SLineState& state = m_lines[index];
        const CRect box = CheckBoxRect(line);
        // The strip around the box keeps the window colour even when the line is selected; the
        // highlight covers the text part alone.
        dc.FillSolidRect(CRect(line.left, line.top, box.right + kTextGap, line.bottom), ::GetSysColor(COLOR_WINDOW));
        const bool inactive = !state.enabled || (item->itemState & ODS_DISABLED);
        UINT look = DFCS_BUTTONCHECK | DFCS_FLAT;
        if (state.check == 1)
            look |= DFCS_CHECKED;
        if (inactive)
            look |= DFCS_INACTIVE;
        dc.DrawFrameControl(box, DFC_BUTTON, look);
        // The indeterminate state is a square inside the box, which a grey check would not tell from a disabled one.
        if (state.check == kIndeterminate)
        {
            CRect mark = box;
            mark.DeflateRect(kIndeterminateInset, kIndeterminateInset);
            dc.FillSolidRect(mark, ::GetSysColor(inactive ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
        }

        const bool selected = (item->itemState & ODS_SELECTED) != 0;
        CRect text(box.right + kTextGap, line.top, line.right, line.bottom);
        dc.FillSolidRect(text, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor((item->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT
                                      : selected                       ? COLOR_HIGHLIGHTTEXT
                                                                       : COLOR_WINDOWTEXT));
        const auto font = dc.SelectObject(GetFont());
        CRect inside = text;
        inside.left += 1;
        dc.DrawText(GetText(index), &inside, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        if ((item->itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS)
            dc.DrawFocusRect(text);
    }
    else if ((item->itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) == ODS_FOCUS)
        dc.DrawFocusRect(line);
}

void CCheckListBox::PreSubclassWindow()
{
    // The window may already hold lines when it is attached, so each gets a default state.
    // GetCount can return -1 on failure, hence the lower limit.
    m_lines.assign(std::max(0, GetCount()), SLineState{});
}

LRESULT CCheckListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The list box goes first because only its result tells where a sorted list has put a new
    // line.
    const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
    if (message >= LB_ADDSTRING && message <= LB_MSGMAX)
        FollowLines(message, wParam, result);
    return result;
}

void CCheckListBox::FollowLines(UINT message, WPARAM wParam, LRESULT result)
{
    switch (message)
    {
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
        // Errors are negative and are skipped. Inserting at the returned index moves the later
        // states along with their lines, and an index equal to the size appends.
        if (result >= 0 && result <= static_cast<LRESULT>(m_lines.size()))
            m_lines.insert(m_lines.begin() + result, SLineState{});
        break;
    case LB_DELETESTRING:
        // The result of a deletion is the number of lines left, so the deleted index is taken from
        // wParam.
        if (result != LB_ERR && IsValidLine(static_cast<int>(wParam)))
            m_lines.erase(m_lines.begin() + static_cast<int>(wParam));
        break;
    case LB_RESETCONTENT:
        m_lines.clear();
        break;
    case LB_DIR:
    case LB_ADDFILE:
        // Lines that the system makes from file names come unchecked at the end.
        m_lines.resize(std::max(0, GetCount()));
        break;
    default:
        break;
    }
}

int CCheckListBox::LineAt(CPoint point) const
{
    const DWORD hit = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    // Windows names the nearest line even for a point outside the client area and then sets the
    // high word, so that is tested first.
    return HIWORD(hit) ? -1 : static_cast<int>(LOWORD(hit));
}

void CCheckListBox::InvalidateLine(int index)
{
    // No erasing is asked for, since DrawItem fills the line's whole width itself.
    if (CRect line; m_hWnd && GetItemRect(index, &line))
        InvalidateRect(&line, FALSE);
}

void CCheckListBox::OnLButtonDown(UINT, CPoint point)
{
    const int index = LineAt(point);
    Default();
    // The list box's own handling selects the line first, as a click on the text would.
    if (CRect line; index >= 0 && GetItemRect(index, &line) && CheckBoxRect(line).PtInRect(point))
        ToggleByUser(index);
}

void CCheckListBox::OnLButtonDblClk(UINT flags, CPoint point)
{
    // The second press of a quick pair toggles again, so that every click on the box counts.
    OnLButtonDown(flags, point);
}

void CCheckListBox::OnKeyDown(UINT key, UINT, UINT)
{
    // The space bar is kept from the list box's own handling. Without a caret line the index is
    // out of range and ToggleByUser ignores it.
    if (key == VK_SPACE)
        ToggleByUser(GetCaretIndex());
    else
        Default();
}
