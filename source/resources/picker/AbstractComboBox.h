// The category list of a picker that the host holds as an object rather than as a combo-box window.
#pragma once

#include "frame/Api.h"
#include "framework/StringArray.h"

/// A list of strings and a current index, with the operations of a combo box that a picker uses to fill and read its
/// category list. The host uses it as it is or overrides the operations with its own control; their order is kept.
/// The index is not checked: GetLBText and SetCurSel trust the caller to keep it in range.
class VELA_CONTROLS_API CAbstractComboBox
{
public:
    virtual int GetCurSel() { return m_nCurSel; }
    virtual void GetLBText(int index, CString& text) { text = m_strings[index]; }
    /// The new item's position.
    virtual int AddString(const wchar_t* text) { return m_strings.Add(text); }
    virtual int EnableWindow(int) { return 0; }
    /// The current index stays as it was.
    virtual void ResetContent() { m_strings.RemoveAll(); }
    virtual int SetCurSel(int index) { return m_nCurSel = index; }
    /// The first item from `start` on (a negative start counts as 0) that equals the text, with case; -1 when none.
    virtual int FindStringExact(int start, const wchar_t* text);
    /// A refill is bracketed by these two.
    virtual void BeginUpdateContent() {}
    virtual void EndUpdateContent() {}

    int m_nCurSel = -1;
    /// The picker reads the items directly when it mirrors them into a window.
    CStringArray m_strings;
};
