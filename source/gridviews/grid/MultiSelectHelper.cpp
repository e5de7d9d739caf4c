/*
 * Keeps the selection flags, the active item and the anchor in step while keys, presses and size
 * changes act on them. DoKeyDown and DoLButtonDown work out an item and mostly end in NewSelPoint,
 * which clears the old selection if need be and sets a range. Flags change in SetFlag, which also
 * maintains the count and the span that lets clearing and walking skip the rest of the list.
 * Redrawing, scrolling and reporting go out through virtual calls.
 */
#include "gridviews/grid/MultiSelectHelper.h"

#include "frame/helpers/Numbers.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kNoItem = -1;

bool IsKeyDown(int key)
{
    // The high bit means that the key is down, which makes the value negative. The state is that
    // of the message being handled, not of the keyboard at this instant.
    return ::GetKeyState(key) < 0;
}
} // namespace

void CMultiSelectHelper::AllowMultiSelect(bool multi, bool allowNone)
{
    // Just the rules change. Items already selected stay so, even several of them when `multi` is
    // turned off.
    m_multiSelect = multi;
    m_allowNone = allowNone;
}

void CMultiSelectHelper::SetSize(int size)
{
    size = std::max(size, 0);
    // With item 9 active and a new size of 5, item 4 becomes active; an emptied list gives 0. The
    // anchor is checked afterwards because it falls back to the active item.
    if (m_active >= size)
        Activate(std::max(size - 1, 0));
    if (m_anchor >= size)
    {
        InvalidateItem(std::exchange(m_anchor, m_active));
        InvalidateItem(m_anchor);
    }

    // A selection that the user emptied on purpose stays empty.
    const bool wasEmptied = Size() > 0 && m_selectedCount == 0;
    // Dropped items are deselected before the resize, or the count would still include them.
    // SetFlag does not shrink the span, so the loop lowers its end itself: from 8 to a size of 5
    // it clears 7, 6 and 5.
    for (; m_spanEnd > size; --m_spanEnd)
        SetFlag(m_spanEnd - 1, false);
    m_selected.resize(size);
    if (!m_allowNone && size > 0 && m_selectedCount == 0 && !wasEmptied)
        SetFlag(m_active, true);
}

int CMultiSelectHelper::GetCurSel() const
{
    return m_allowNone && !IsSelectedIndex(m_active) ? kNoItem : m_active;
}

INT64 CMultiSelectHelper::GetNextSelectedItem(POSITION& position) const
{
    if (!IsValidIndex(position.m_index))
        return kNoItem;
    // Returns the current item and moves on in one step. With 2 and 5 selected, the calls return 2
    // and then 5, and the position ends at -1, which compares equal to null.
    return std::exchange(position.m_index, NextSelectedFrom(static_cast<int>(position.m_index) + 1));
}

void CMultiSelectHelper::SetCurSel(int index)
{
    SetAllSel(false);
    // SetAllSel redraws just the items whose flag changes, but the active item may look different
    // without being selected, so the old and the new one are redrawn explicitly.
    InvalidateItem(m_active);
    m_anchor = m_active = LimitTo(index, 0, Size() - 1);
    if (IsValidIndex(index) || (!m_allowNone && Size() > 0))
        SetFlag(m_active, true);
    InvalidateItem(m_active);
    MakeSelItemVisible(m_active);
}

void CMultiSelectHelper::SelectItem(int index, bool select)
{
    if (m_multiSelect && IsValidIndex(index))
        SetFlag(index, select);
}

bool CMultiSelectHelper::DoKeyDown(UINT key)
{
    // TargetOfKey divides by the line length.
    if (m_lineLength < 1)
        return false;
    if (key == VK_RETURN)
        return FinishSel();
    if (key == VK_ESCAPE)
        return CancelSel();

    const bool shift = m_multiSelect && IsKeyDown(VK_SHIFT);
    const bool control = m_multiSelect && IsKeyDown(VK_CONTROL);
    bool changed = true;
    // Shift and Ctrl together cancel out here, and Space then makes the active item the whole
    // selection, as it does alone.
    if (key == VK_SPACE)
        changed = NewSelPoint(m_active, /*extend=*/shift && !control, /*toggle=*/control && !shift);
    else if (control && (key == 'A' || key == 'D'))
        SetAllSel(key == 'A');
    else if (const int target = TargetOfKey(key); target != kNoItem)
        changed = target != m_active && MoveByKey(target, shift, control);
    else
        return false;

    // Comes last because this object may be deleted in the call; the return below uses no member.
    if (changed)
        ChangeSelNotification(/*immediate=*/true);
    return true;
}

void CMultiSelectHelper::DoLButtonDown(UINT flags, int index)
{
    if (NewSelPoint(index, m_multiSelect && (flags & MK_SHIFT), m_multiSelect && (flags & MK_CONTROL)))
        ChangeSelNotification(/*immediate=*/false);
}

void CMultiSelectHelper::DoRButtonDown(UINT flags, int index)
{
    // A context menu is about the whole selection, so a press inside it changes nothing.
    if (!IsSelectedIndex(index) && !(flags & MK_CONTROL))
        DoLButtonDown(flags, index);
}

bool CMultiSelectHelper::NewSelPoint(int index, bool extend, bool toggle)
{
    if (!m_allowNone && !IsValidIndex(index))
        return false;
    const bool cleared = !toggle && SetAllSel(false);
    if (!IsValidIndex(index))
        return cleared;

    if (index != m_active)
        Activate(index);
    // While a range is extended the anchor stays, so each one is measured from the same item. With
    // the anchor at 3, Shift to 6 selects 3 to 6, and Shift to 1 then selects 1 to 3.
    if (!extend)
        m_anchor = index;
    const bool select = extend || !toggle || !m_selected[index];
    // SetRange stands to the left of || so that it runs even if clearing has already changed
    // something.
    return SetRange(std::min(m_anchor, index), std::max(m_anchor, index) + 1, select) || cleared;
}

bool CMultiSelectHelper::SetAllSel(bool select)
{
    return select ? SetRange(0, Size(), true) : SetRange(m_spanFirst, m_spanEnd, false);
}

/// The one place where an item's selection changes.
void CMultiSelectHelper::SetFlag(int index, bool select)
{
    // Setting a flag to the value it has must not alter the count.
    if (m_selected[index] == select)
        return;
    m_selected[index] = select;
    if (select)
    {
        // Deselecting leaves the span as it is, so it may be too wide but not too narrow. The
        // first item of a new selection starts it afresh: after 4 and 9 were cleared, selecting 2
        // turns 4 to 10 into 2 to 3.
        const bool isFirst = m_selectedCount == 0;
        m_spanFirst = isFirst ? index : std::min(m_spanFirst, index);
        m_spanEnd = isFirst ? index + 1 : std::max(m_spanEnd, index + 1);
    }
    m_selectedCount += select ? 1 : -1;
}

/// Sets the items from `first` up to `end`, and has those that change redrawn.
bool CMultiSelectHelper::SetRange(int first, int end, bool select)
{
    bool changed = false;
    for (int index = first; index < end; ++index)
    {
        if (m_selected[index] == select)
            continue;
        InvalidateItem(index);
        SetFlag(index, select);
        changed = true;
    }
    return changed;
}

int CMultiSelectHelper::NextSelectedFrom(int index) const
{
    for (index = std::max(index, m_spanFirst); index < m_spanEnd; ++index)
    {
        if (m_selected[index])
            return index;
    }
    return kNoItem;
}

void CMultiSelectHelper::Activate(int index)
{
    InvalidateItem(std::exchange(m_active, index));
    InvalidateItem(index);
}

/// The item that a key moves to, without wrapping; kNoItem for a key that is no move.
int CMultiSelectHelper::TargetOfKey(UINT key) const
{
    const int last = std::max(Size() - 1, 0);
    const int column = m_active % m_lineLength;
    // Stays in the column and stops at its last filled row. With 10 items in rows of 4, Down from
    // 5 gives 9, but Down from 7 stays at 7, since column 3 has no item in the last row.
    const auto rowsDown = [&](int rows) {
        const int lastRow = (last - column) / m_lineLength;
        return std::clamp(m_active / m_lineLength + rows, 0, lastRow) * m_lineLength + column;
    };
    switch (key)
    {
    case VK_PRIOR:
        return rowsDown(-m_pageHeight);
    case VK_NEXT:
        return rowsDown(m_pageHeight);
    case VK_UP:
        return rowsDown(-1);
    case VK_DOWN:
        return rowsDown(1);
    case VK_LEFT:
        return column > 0 ? m_active - 1 : m_active;
    case VK_RIGHT:
        // Stops at the end of the row, and at the last item when that row is not full.
        return column < m_lineLength - 1 ? std::min(m_active + 1, last) : m_active;
    case VK_HOME:
        return 0;
    case VK_END:
        return last;
    default:
        return kNoItem;
    }
}

/// True when the selection changed. With Ctrl alone only the focus moves.
bool CMultiSelectHelper::MoveByKey(int target, bool shift, bool control)
{
    // The target is scrolled into view even when Ctrl moves just the focus.
    MakeSelItemVisible(target);
    if (shift || !control)
        return NewSelPoint(target, /*extend=*/shift, /*toggle=*/false);
    Activate(target);
    return false;
}
