// The list box with a check box on each line.
#pragma once

#include "framework/Controls.h"

#include <vector>

/// Sent to the parent with WM_COMMAND when a click or the Space key changed a line's check box.
constexpr UINT CLBN_CHKCHANGE = 40;

/// A list box that draws a check box in front of each line's text. A check box has three states (0 unchecked,
/// 1 checked, 2 indeterminate) and can be disabled line by line; a disabled one ignores the mouse and the keys.
///
/// The window must be an owner-drawn list box with strings (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS); `Create` gives it
/// both. An item's data stays the caller's. The check states follow the lines when lines are added, inserted or
/// deleted, whoever sends the message.
class VELA_PLATFORM_API CCheckListBox : public CListBox
{
    DECLARE_DYNAMIC(CCheckListBox)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CListBox::Create(style | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, rect, parent, id);
    }

    /// BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE or BS_AUTO3STATE. With an automatic style a click on the box and the
    /// Space key change the state: the two-state styles toggle between checked and unchecked (an indeterminate line
    /// becomes unchecked), BS_AUTO3STATE goes round unchecked, checked, indeterminate. The style also bounds
    /// SetCheck: a two-state style has no indeterminate state to set.
    void SetCheckStyle(UINT style);
    UINT GetCheckStyle() const { return m_style; }

    void SetCheck(int index, int check);
    /// The line's state; 0 for a bad index.
    int GetCheck(int index) const;
    void Enable(int index, BOOL enabled = TRUE);
    /// False for a bad index.
    BOOL IsEnabled(int index) const;

    int GetItemHeight(int index) const { return Ask(LB_GETITEMHEIGHT, index); }
    int SetItemHeight(int index, int height) { return Ask(LB_SETITEMHEIGHT, index, height); }
    /// False for a bad index.
    bool GetItemRect(int index, RECT* rect) const { return Ask(LB_GETITEMRECT, index, rect) != LB_ERR; }
    int GetTopIndex() const { return Ask(LB_GETTOPINDEX); }
    int GetCaretIndex() const { return Ask(LB_GETCARETINDEX); }

    /// The state that the user's toggle gives a line in that state.
    static int NextCheck(UINT style, int check);

    void DrawItem(DRAWITEMSTRUCT* item) override;

protected:
    /// A template's list box may come with lines; they start unchecked and enabled.
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// The check box of the line whose rectangle this is. Painting and hit testing both use it.
    static CRect CheckBoxRect(const CRect& line);
    /// Toggles the line as the user would and tells the parent. Nothing for a bad index, a disabled line or a style
    /// that is not automatic.
    void ToggleByUser(int index);

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);

    DECLARE_MESSAGE_MAP()

private:
    struct SLineState
    {
        int check = 0;
        bool enabled = true;
    };

    /// Keeps m_lines in step with a message that adds or removes lines, once the list box has handled it.
    void FollowLines(UINT message, WPARAM wParam, LRESULT result);
    /// The line under a client point, or -1.
    int LineAt(CPoint point) const;
    void InvalidateLine(int index);
    bool IsValidLine(int index) const { return index >= 0 && index < static_cast<int>(m_lines.size()); }

    UINT m_style = BS_AUTOCHECKBOX;
    std::vector<SLineState> m_lines;
};
