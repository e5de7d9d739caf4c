// The resource manager: a modal page that shows a picker's collection and renames, deletes, copies and moves its
// resources and assigns them to categories.
#pragma once

#include "browser/BrowseForFolderDlg.h"
#include "frame/dialogs/PositionedDialog.h"
#include "host/Context.h"
#include "host/Resources.h"
#include "resources/collections/ResourceCollection.h"
#include "resources/manager/ManagerRules.h"
#include "resources/picker/ResourceSelectHelper.h"

#include <set>
#include <vector>

/// The resource manager page, over the picker logic `THelper` (a CResourceSelectHelperT) that runs its grid, category
/// drop-down and view button. The picker that opens it sets m_pCollection and m_pCategoryMgr, assigns itself to
/// m_picker, gives it its context, builds its list and selects its current resource, calls SetRegistryFromContext,
/// then runs DoModal; or, to delete its current resource, creates the page, calls OnDeleteResources and destroys it.
///
/// The page changes files only through the collection's operations and categories only through the category
/// manager; without a category manager it leaves categories alone and offers no assigning. Copy and move need the
/// folder browser that the host has loaded (VelaBrowserUtil). Every change stays after either ending of the page.
template <class THelper>
class CResourceMgrResourcePageT : public CPositionedDialogRegistry
{
public:
    CResourceMgrResourcePageT();
    ~CResourceMgrResourcePageT() override;

    /// The placement is kept through the registry of the context's application. A failure that the host reports
    /// raises CQException.
    void SetRegistryFromContext(ICommandExecutionContext* context);
    /// Deletes the selected resources that may be deleted; nothing at all when a default preset is among them.
    afx_msg void OnDeleteResources();
    /// At a point of the page's client area; no menu without a selection.
    virtual void ShowResourceContextMenu(CPoint* point);
    /// Enables the five command buttons for the selection.
    void UpdateManagerButtons();

    /// Categories were assigned and not yet saved.
    bool m_bCategoriesChanged = false;
    FMakeBrowseForFolderDlg m_pfnMakeBrowseForFolderDlg = nullptr;
    /// Every category met when the page opened or made in the category editor since.
    std::set<CString> m_setKnownCategories;
    THelper m_picker;
    VCategoryMgr* m_pCategoryMgr = nullptr;
    VResourceCollection* m_pCollection = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result);
    afx_msg void OnSizing(UINT side, RECT* rect);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnGridValid(WPARAM wParam, LPARAM lParam) { return m_picker.OnGridValid(wParam, lParam); }
    afx_msg LRESULT OnGridDib(WPARAM wParam, LPARAM lParam) { return m_picker.OnGridDib(wParam, lParam); }
    afx_msg LRESULT OnGridLabel(WPARAM wParam, LPARAM lParam) { return m_picker.OnGridLabel(wParam, lParam); }
    afx_msg LRESULT OnGridTooltip(WPARAM wParam, LPARAM lParam) { return m_picker.OnGridTooltip(wParam, lParam); }
    afx_msg LRESULT OnGridCount(WPARAM wParam, LPARAM lParam) { return m_picker.OnGridCount(wParam, lParam); }
    afx_msg LRESULT OnGridDetails(WPARAM wParam, LPARAM lParam) { return m_picker.OnGridPurchaseType(wParam, lParam); }
    afx_msg LRESULT OnGridNotify(WPARAM code, LPARAM value);
    afx_msg void OnAssignCategories();
    afx_msg void OnRenameResource();
    afx_msg void OnCopyResources() { CopyOrMoveSelection(/*copy=*/true); }
    afx_msg void OnMoveResources() { CopyOrMoveSelection(/*copy=*/false); }
    afx_msg BOOL OnHelpInfo(HELPINFO*);
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()

private:
    /// The selection of the list, by label, over a rebuild.
    struct SSavedSelection
    {
        THelper* picker = nullptr;
        SSavedLabels labels;
    };

    /// The selected cells in ascending order, each with the resource it shows; cells outside the list and pseudo
    /// entries are left out.
    std::vector<int> SelectedResources() const;
    /// Whether the resource is one of the editor's built-in presets, by its own file name.
    bool IsDefaultPreset(int resource) const;
    SManagerCommands AllowedCommands();
    void EnableManagerButton(UINT id, bool enable);
    void CopyOrMoveSelection(bool copy);
    /// Asks the user for the copy's name and folder; false when cancelled.
    bool AskCopyName(int resource, CString& folder, CString& name);
    /// Asks the folder browser for a folder; false without one or when cancelled.
    bool AskFolder(CString& folder);
    /// After a command changed the collection: the list, its cells and the saved categories follow.
    void RefreshAfterChange();
    SSavedSelection SaveSelection() const;
    void RestoreSelection(const SSavedSelection& saved);
    CString LabelOf(int resource) const;
    void CollectKnownCategories();
    void CreateSizeGrip();
};

extern template class CResourceMgrResourcePageT<CResourceSelectHelperT<CAbstractComboBox>>;
extern template class CResourceMgrResourcePageT<CResourceSelectHelperT<CComboBox>>;
