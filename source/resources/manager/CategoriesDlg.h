// The dialog that assigns the selected resources to categories.
#pragma once

#include "frame/Api.h"
#include "framework/CheckListBox.h"
#include "framework/Dialog.h"
#include "framework/StringArray.h"

#include <map>
#include <optional>
#include <set>

/// The category editor's check list: Space toggles the current line between checked and unchecked, and the parent
/// hears WM_COMMAND with kListScrolled after the list scrolled with its bar.
class CCheckListBoxCategories : public CCheckListBox
{
public:
    static constexpr UINT kListScrolled = 100;

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);

    DECLARE_MESSAGE_MAP()
};

/// Orders category names without regard to letter case: two names that differ only in case are one category here.
struct SCategoryNameLess
{
    bool operator()(const CString& left, const CString& right) const { return left.CompareNoCase(right) < 0; }
};

/// Decides which categories the resources that the manager page selected belong to, and makes new ones. A line per
/// category is checked when every resource is in it, indeterminate when some are, unchecked when none is; a
/// resource's own default category cannot be changed. The dialog changes nothing itself: after IDOK the caller
/// applies m_setAdd, m_setRemove and m_setNew.
///
/// Before DoModal the caller hands over the categories: AddCategories once with every known name and `fromResource`
/// false, then once per resource with its names and `fromResource` true, and AddFixedCategory for each default one.
class CCategoriesDlg : public CDialog
{
    DECLARE_DYNCREATE(CCategoriesDlg)

public:
    using TNames = std::set<CString, SCategoryNameLess>;
    using FIsReserved = bool (*)(const CString&);

    explicit CCategoriesDlg(CWnd* parent = nullptr);

    void AddCategories(const CStringArray& names, bool fromResource);
    void AddFixedCategory(const CString& name);
    /// The names that a new category may not take. Without one, the all-categories text and the open-image category.
    void SetReservedTest(FIsReserved isReserved) { m_isReserved = isReserved; }

    // Check states of a line.
    static constexpr int kUnchecked = 0;
    static constexpr int kChecked = 1;
    static constexpr int kIndeterminate = 2;

    CEdit m_edit;
    CCheckListBoxCategories m_list;
    /// The line being named, -1 when none.
    int m_nEditItem = -1;
    /// How many resources handed their categories over.
    int m_nItemCount = 0;
    CString m_strEditText;
    /// How many of the resources are in each category.
    std::map<CString, int, SCategoryNameLess> m_mapCategoryCount;
    TNames m_setFixed;
    // The result: what to add every resource to, remove every resource from, and new names assigned to none.
    TNames m_setAdd;
    TNames m_setRemove;
    TNames m_setNew;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnEditChange();
    afx_msg void OnEditSetFocus();
    afx_msg void OnEditKillFocus();
    afx_msg void OnNewCategory();
    afx_msg void OnListScrolled();

    DECLARE_MESSAGE_MAP()

private:
    /// Puts the editor over the current line; with `scroll`, scrolls the line into view first, and without it ends
    /// the edit of a line that is out of view.
    void StartEdit(bool scroll);
    /// Writes the typed text into its line and hides the editor; an empty last line goes.
    void EndEdit();
    /// Replaces a line's text, keeping its place and check state, and makes it the current line.
    void RenameItem(int index, const CString& text);
    void SizeEditorAndLines();
    void AddMapLines();
    /// Fills the result sets from the lines; the id of the refusal for the first bad new name, with its line.
    std::optional<std::pair<UINT, int>> CollectResult();
    void Refuse(CDataExchange* exchange, UINT message, int line);
    bool IsReserved(const CString& name) const;

    FIsReserved m_isReserved = nullptr;
    /// While a refusal is shown, the editor's loss of the focus must not end its edit.
    bool m_refusing = false;
    bool m_ending = false;
};
