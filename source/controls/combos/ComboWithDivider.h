#pragma once

#include "frame/Api.h"
#include "framework/Controls.h"

/// A combo box whose list has a fixed head, a double line, and a tail that is kept sorted.
///
/// Give its window an owner-draw style, and not CBS_SORT. Without CBS_HASSTRINGS each item's data points to its text,
/// which is borrowed. It sends its parent what any combo box sends.
class VELA_CONTROLS_API CComboWithDivider : public CComboBox
{
public:
    /// Fits the heights to the font, and makes the items that are there now the head.
    void Initialize();
    /// The divider is the index of the head's last item; -1 for no head.
    void SetDivider(int index);
    int GetDivider() const { return m_divider; }
    /// Inserts into the tail, after any equal text, and returns the index.
    int AddStringSorted(const wchar_t* text);
    /// Empties the tail.
    void ResetDynamicContent();

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    /// The order of the tail. The items' data are their texts.
    int CompareItem(COMPAREITEMSTRUCT* items) override;
    /// Empty for a bad index.
    virtual CString GetItemText(int index);
    /// Also calls Initialize.
    virtual BOOL SubclassDlgItem(UINT id, CWnd* parent);

protected:
    DECLARE_MESSAGE_MAP()

private:
    int TailStart() const;
    bool SortsBefore(const wchar_t* text, int index);
    void DrawContent(CDC& dc, const DRAWITEMSTRUCT& item);

    bool m_hasStrings = true;
    int m_divider = -1;
};
