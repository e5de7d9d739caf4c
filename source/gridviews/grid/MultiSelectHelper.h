#pragma once

#include "frame/Api.h"

#include <vector>

/// The selection of a list whose items lie in rows of equal length, and what keys and presses do to it. It has no
/// window; a derived class redraws, scrolls and reports through the virtual operations.
///
/// The *active* item has the keyboard focus and the *anchor* is the fixed end of a range. Both lie in the list, or
/// are 0 when it is empty. Selecting one item takes the same time however long the list is.
class VELA_CONTROLS_API CMultiSelectHelper
{
public:
    /// A place in the walk over the selected items. It equals null when there is no further item.
    class POSITION
    {
    public:
        POSITION(INT64 index = -1) : m_index(index) {}

        bool operator==(const void* pointer) const { return !pointer && m_index < 0; }
        bool operator!=(const void* pointer) const { return !(*this == pointer); }

    private:
        friend class CMultiSelectHelper;

        INT64 m_index;
    };

    CMultiSelectHelper() = default;
    CMultiSelectHelper(const CMultiSelectHelper&) = default;
    CMultiSelectHelper& operator=(const CMultiSelectHelper&) = default;
    virtual ~CMultiSelectHelper() = default;

    virtual void InvalidateItem(int /*index*/) {}
    virtual void MakeSelItemVisible(int /*index*/) {}
    /// Escape and Enter. True when the key was used.
    virtual bool CancelSel() { return false; }
    virtual bool FinishSel() { return false; }
    /// The user changed the selection: with a key (immediate) or a press. This object may be deleted in it.
    virtual void ChangeSelNotification(bool /*immediate*/) {}

    /// Without `multi`, Shift and Ctrl are ignored. Ctrl+D and Ctrl+click can empty the selection even when
    /// `allowNone` is false.
    void AllowMultiSelect(bool multi, bool allowNone);
    bool IsMultiSelect() const { return m_multiSelect; }
    /// The items in a row, and the rows in a page, for the keys.
    void SetSelColumns(int columns) { m_lineLength = columns; }
    void SetSelRows(int rows) { m_pageHeight = rows; }
    /// Sets the number of items. Those that remain keep their selection.
    void SetSize(int size);

    int GetActiveIndex() const { return m_active; }
    bool IsActiveIndex(int index) const { return IsValidIndex(index) && index == m_active; }
    bool IsValidIndex(INT64 index) const { return index >= 0 && index < Size(); }
    bool IsSelectedIndex(int index) const { return IsValidIndex(index) && m_selected[index]; }
    int GetSelCount() const { return m_selectedCount; }
    /// The active item; -1 when it is not selected and an empty selection is allowed.
    int GetCurSel() const;

    ///     for (auto position = list.GetFirstSelectedItemPosition(); position != nullptr;)
    ///         Use(list.GetNextSelectedItem(position));
    POSITION GetFirstSelectedItemPosition() const { return NextSelectedFrom(0); }
    INT64 GetNextSelectedItem(POSITION& position) const;

    /// Makes an item active and the whole selection, and shows it; nothing is reported. An index outside the list
    /// activates the nearest item, and selects it only when an empty selection is not allowed.
    void SetCurSel(int index);
    /// For multiple selections only. Nothing is redrawn or reported.
    void SelectItem(int index, bool select);

    /// True when the key is one of the selection's, even if nothing moved.
    bool DoKeyDown(UINT key);
    /// The flags are a mouse message's, and the index is -1 for a press beside the items.
    void DoLButtonDown(UINT flags, int index);
    void DoRButtonDown(UINT flags, int index);

protected:
    /// Activates an item and selects it, or with `extend` the range from the anchor to it. With `toggle` the rest of
    /// the selection stays, and a single item is inverted. True when any item changed.
    bool NewSelPoint(int index, bool extend, bool toggle);
    bool SetAllSel(bool select);
    bool IsNoneAllowed() const { return m_allowNone; }

private:
    int Size() const { return static_cast<int>(m_selected.size()); }
    void SetFlag(int index, bool select);
    bool SetRange(int first, int end, bool select);
    int NextSelectedFrom(int index) const;
    void Activate(int index);
    int TargetOfKey(UINT key) const;
    bool MoveByKey(int target, bool shift, bool control);

    bool m_multiSelect = false;
    bool m_allowNone = false;
    int m_active = 0;
    int m_lineLength = 1;
    int m_pageHeight = 1;
    int m_anchor = 0;
    int m_selectedCount = 0;
    std::vector<bool> m_selected;
    // No item outside this span is selected, so nothing needs to search the whole list.
    int m_spanFirst = 0;
    int m_spanEnd = 0;
};
