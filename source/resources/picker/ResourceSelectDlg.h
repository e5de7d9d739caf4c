// The drop-down window of a resource picker.
#pragma once

#include "framework/Scope.h"
#include "resources/drop/TeskDropDialog.h"
#include "resources/picker/ResourceSelectHelper.h"

#include <memory>

class CXComboBox;
class CXUIComboBox;

/// A drop dialog that shows a picker (CResourceSelectHelperT over a child combo box) against a resource button or
/// combo box. It passes its messages to the picker, keeps its size in the profile section of the picker's kind, and
/// while it is shown disables the dialog that owns its button, which takes input again when the drop-down hides or
/// is destroyed. Enter and F4 commit the current entry as a pick (notification 9), a download tile excepted; Escape
/// asks the button to hide it.
///
/// The collection, category manager and notification window are borrowed; the category box objects are its own.
class VELA_CONTROLS_API CResourceSelectDlg : public CTeskDropDialog
{
    DECLARE_DYNAMIC(CResourceSelectDlg)

public:
    using CPicker = CResourceSelectHelperT<CComboBox>;

    /// The period of the picker's downloading animation.
    static constexpr UINT kAnimationPeriodMs = 75;

    CResourceSelectDlg();
    ~CResourceSelectDlg() override;

    /// Template 0 is the picker's own, with its control ids; another template needs its ids set (SetControlIds).
    /// The name is not used: the profile section follows from the picker's kind. Creates the window hidden.
    int Create(UINT templateId, CWnd* parent, const wchar_t* name, int, int statusStrip);
    /// The grid's, the category box's, the view button's, the manager button's and the file-locations button's.
    void SetControlIds(int grid, int categoryBox, int viewButton, int managerButton, int fileLocationsButton);

    void SetResourceCollection(VResourceCollection* collection) { m_picker.m_pCollection = collection; }
    void SetCategoryManager(VCategoryMgr* manager) { m_picker.m_pCategoryMgr = manager; }
    void SetResourceType(EResourceTypes kind) { m_picker.SetResourceType(kind); }
    void SetExecutionContext(ICommandExecutionContext* context);
    void SetNotify(CWnd* window, int id, HWND handle);
    void SetSkinnedLayout(bool skinned);
    bool SetHotTracking(bool hotTracking) { return m_picker.GetGrid().SetHotTracking(hotTracking); }
    void UseSmallFonts(bool small) { m_smallFonts = small; }

    void UseTextViews() { m_picker.UseTextViews(); }
    void UseThumbnailViews(SIZE* large, SIZE* small, bool smallLabels)
    {
        m_picker.UseThumbnailViews(large, small, smallLabels);
    }
    void SetCurView(ERESOURCELISTVIEW kind) { m_picker.SetCurView(kind); }
    ERESOURCELISTVIEW GetCurView() const { return m_picker.GetCurView(); }
    bool ThisIsJustText() { return m_picker.ThisIsJustText(); }

    void BuildResourceList() { m_picker.BuildResourceList(); }
    void ResetIcons() { m_picker.ResetIcons(false); }
    void RefreshCategoryDropdown() { m_picker.RefreshCategoryDropdown(); }

    int GetCurSel() const { return m_picker.GetCurSel(); }
    CString GetCurSelName() const { return m_picker.GetCurSelName(); }
    void SetCurSel(int resource) { m_picker.SetCurSel(resource); }
    int SetCurSel(const CString& label) { return m_picker.SetCurSel(label); }
    int SetDefaultSel() { return m_picker.SetDefaultSel(); }
    /// Selects the cell that shows the entry, as the library's own callers do.
    void SelectEntry(int entry) { m_picker.SelectEntry(entry); }
    void SetInitialSel(const CString& label) { m_picker.SetInitialSel(label); }
    void SetInitialSel(int resource) { m_picker.SetInitialSel(resource); }
    int GetResourceIndex(UINT_PTR cell) const { return m_picker.GetResourceIndex(cell); }
    int GetNextVisibleIndex(int resource, bool next) const { return m_picker.GetNextVisibleIndex(resource, next); }

    CString GetCategory() const { return m_picker.GetCategory(); }
    void SetCategory(const CString& category) { m_picker.SetCategory(category); }
    static bool IsReservedCategory(const CString& category) { return CPicker::IsReservedCategory(category); }
    void SetSortNumberPresetAtTail(bool atTail) { m_picker.SetSortNumberPresetAtTail(atTail); }

    CPicker* GetResourceSelHelper() { return &m_picker; }

    /// Every open drop-down back to the size it was made with, at the edges that face away from its button.
    static void ResetOpenDropdownSizesToDefault();

    /// The smallest size that shows one row of cells.
    CSize GetMinimumSize() override { return m_picker.GetMinTrackSize(); }

    /// Enter: the current entry as a pick; nothing without one, or for a download tile.
    void OnOK() override;
    /// Escape: asks the button to hide the drop-down, as a press outside does.
    void OnCancel() override;

    /// Showing refreshes the categories and the list, restores the selection by label and disables the owner dialog.
    virtual void OnShowWindow(BOOL show, UINT status);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;

    void DefineMovableControl(UINT id, double moveX, double moveY, double growX, double growY)
    {
        m_picker.DefineMovableControl(id, moveX, moveY, growX, growY);
    }
    void DefineMovableControl(HWND window, double moveX, double moveY, double growX, double growY)
    {
        m_picker.DefineMovableControl(window, moveX, moveY, growX, growY);
    }
    /// F4 for derived windows: a pick, or Escape without a current entry.
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);

    afx_msg void OnDestroy();
    afx_msg LRESULT OnGridValid(WPARAM cell, LPARAM lParam) { return m_picker.OnGridValid(cell, lParam); }
    afx_msg LRESULT OnGridDib(WPARAM cell, LPARAM size) { return m_picker.OnGridDib(cell, size); }
    afx_msg LRESULT OnGridLabel(WPARAM cell, LPARAM lParam) { return m_picker.OnGridLabel(cell, lParam); }
    afx_msg LRESULT OnGridTooltip(WPARAM cell, LPARAM tip) { return m_picker.OnGridTooltip(cell, tip); }
    afx_msg LRESULT OnGridCount(WPARAM wParam, LPARAM lParam) { return m_picker.OnGridCount(wParam, lParam); }
    afx_msg LRESULT OnGridDetails(WPARAM cell, LPARAM lParam) { return m_picker.OnGridPurchaseType(cell, lParam); }
    afx_msg LRESULT OnUpdateNewScroll(WPARAM, LPARAM);
    afx_msg BOOL OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result)
    {
        return m_picker.OnToolTipNotify(id, header, result);
    }
    afx_msg void OnSizing(UINT side, RECT* rect) { m_picker.OnSizing(side, rect); }
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnUserGridView(WPARAM code, LPARAM value);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimised);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar)
    {
        m_picker.OnVScroll(code, position, reinterpret_cast<CScrollBar*>(bar));
    }
    afx_msg void OnTimer(UINT_PTR id) { m_picker.OnTimer(id); }

    DECLARE_MESSAGE_MAP()

private:
    /// Stores the current entry's label for the next showing and tells the owner of the pick; a download tile is
    /// never a pick.
    void CommitPick();
    /// Takes the input from the dialog that owns the button while the drop-down is shown.
    void DisableOwnerDialog();
    /// Gives the owner dialog its input back.
    void EnableOwnerDialog();

    CWindowTimer m_animationTimer{kPickerAnimationTimer};
    bool m_justShown = false;
    bool m_skinned = false;
    CPicker m_picker;
    HWND m_disabledOwner = nullptr;
    struct SIds
    {
        int grid = 0;
        int categoryBox = 0;
        int viewButton = 0;
        int managerButton = 0;
        int fileLocationsButton = 0;
    } m_ids;
    std::unique_ptr<CXUIComboBox> m_skinnedCombo;
    std::unique_ptr<CXComboBox> m_plainCombo;
    bool m_skipNextSize = true;
    bool m_smallFonts = false;
};
