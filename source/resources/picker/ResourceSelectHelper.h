// The logic of a resource picker: the list it shows, its selection, categories and views, its controls and layout,
// its commands and its answers to the grid.
#pragma once

#include "framework/ComPtr.h"
#include "framework/Controls.h"
#include "framework/String.h"
#include "framework/StringArray.h"
#include "gdi/RowIterator.h"
#include "host/Context.h"
#include "host/Resources.h"
#include "resources/collections/ResourceCollection.h"
#include "resources/drop/DropListGrid.h"
#include "resources/picker/AbstractComboBox.h"
#include "resources/picker/PickerEntries.h"
#include "xui/ScrollBar.h"
#include "xui/XMFCButton.h"

#include <array>
#include <set>
#include <type_traits>
#include <vector>

class CDataExchange;
class CScrollBar;
struct tagNMHDR;
template <class THelper>
class CResourceMgrResourcePageT;

/// The ways a picker can show its entries.
enum ERESOURCELISTVIEW : int
{
    kResourceViewText = 0,
    kResourceViewLarge = 1,
    kResourceViewSmall = 2,
};

/// One view that the user can choose.
struct SViewType
{
    CString label;
    /// 0 x 0 for a text view.
    CSize size;
    bool showLabels = true;
    /// Kept for hosts; the picker reads nothing of it.
    bool secondFlag = true;
    ERESOURCELISTVIEW kind = kResourceViewText;
};

/// A control of the parent that follows the window's size: its offset from its first place grows by the fractions
/// of the window's growth.
struct SMovableControl
{
    /// 0 when it was registered by its window.
    UINT id = 0;
    HWND window = nullptr;
    /// In the parent's client coordinates.
    CRect initial;
    double growX = 0, growY = 0, moveX = 0, moveY = 0;
};

/// The side of a window on which the skinned scroll bar stands: 0 the left, any other value the right.
enum EScrollPos : int
{
    kScrollBarLeft = 0,
    kScrollBarRight = 1,
};

/// The notification codes that a picker posts to its notification window as WM_COMMAND.
namespace PickerNotify
{
constexpr int kPicked = 9;
constexpr int kDoubleClicked = 2;
constexpr int kCategoryChanged = 906;
constexpr int kViewChanged = 907;
/// After the manager page the list came out empty (only a picker whose categories the host holds).
constexpr int kListEmptied = 1351;
} // namespace PickerNotify

/// The command that the host sends a picker to delete its current entry through the manager page.
constexpr UINT kPickerDeleteRequest = 12009;
/// The timer of the downloading animation, which the window that holds a picker runs and hands to its OnTimer.
constexpr UINT_PTR kPickerAnimationTimer = 100;

/// The all-categories text when the language resources have none.
constexpr const wchar_t* kAllCategoriesFallback = L"All";

/// What the editor's main window answers WM_CONTENT_DOWNLOAD_STATE and WM_CONTENT_DOWNLOAD_START with.
constexpr LRESULT kDownloadStateOffered = 1;
constexpr LRESULT kDownloadStateDownloading = 2;
constexpr LRESULT kDownloadStarted = 3;

/// The control id of the skinned scroll bar that a picker makes beside its grid.
constexpr UINT kPickerScrollBarId = 10010;
/// The host's window in which a picker with host-held categories mirrors them, when its parent has one.
constexpr UINT kPickerCategoryMirrorId = 12005;

/// The category combo box of a picker whose category list is a child combo box of its parent: nothing to hold, the
/// parent and the control id find it.
template <class CategoryType>
struct SPickerCategoryBox
{
};

/// The category list of a picker whose host holds it as an object; borrowed.
template <>
struct SPickerCategoryBox<CAbstractComboBox>
{
    CAbstractComboBox* m_pComboBox = nullptr;
};

/// A resource picker, embedded as a member in the window that shows it (the drop-down, the manager page or a host
/// window), which forwards its messages: WM_COMMAND to OnCommand, the grid's queries to the OnGrid answers,
/// WM_SIZE, WM_SIZING, WM_VSCROLL, WM_TIMER and the tool-tip notification to the handlers of those names.
///
/// It lists the entries of a collection that the category filter lets through (see CPickerEntries for the order of
/// its cells) in a grid that takes the place of a placeholder of the parent, and tells its notification window of
/// picks and changes with WM_COMMAND (PickerNotify). `CategoryType` is the kind of its category combo box: a
/// CComboBox child of the parent, found by its id, or the host's CAbstractComboBox object.
///
/// The owner sets the configuration fields before OnInitDialog. The collection, category manager, windows and the
/// combo-box object are borrowed; the context is counted. Calls into the host may raise CQException, which passes
/// to the caller unless stated otherwise.
template <class CategoryType>
class CResourceSelectHelperT
{
public:
    static constexpr bool kHostHeldCategories = std::is_same_v<CategoryType, CAbstractComboBox>;

    /// The control ids of the picker's controls in its parent; 0 leaves a control out. The grid is required.
    struct SControlIds
    {
        int grid = 0;
        int categoryBox = 0;
        int managerButton = 0;
        int viewButton = 0;
        int fileLocationsButton = 0;
    };

    /// The initial selection when none is set: line feed, carriage return, backspace, which no label can equal.
    static const wchar_t* const kNoInitialSel;

    CResourceSelectHelperT();
    CResourceSelectHelperT(const CResourceSelectHelperT&) = delete;
    /// Takes over the category, category manager, collection, current cell, current view and view types, and
    /// nothing else: the manager page starts from the state of the picker that opened it.
    CResourceSelectHelperT& operator=(const CResourceSelectHelperT& other);
    virtual ~CResourceSelectHelperT();

    // Configuration and state

    void SetResourceType(EResourceTypes kind);
    /// The all-categories text in any letter case stores an empty category. Once the parent window exists, also
    /// selects it in the category combo box and rebuilds the list.
    void SetCategory(const CString& category);
    CString GetCategory() const;
    static void SetAllString(const CString& text);
    /// The all-categories text and the open-image category, in any letter case.
    static bool IsReservedCategory(const CString& category);
    /// Shows the download entry behind the resources, in the state that the editor gives for that kind, and the
    /// grid's purchase badge.
    void SetPremiumContainer(EResourceTypes kind);
    void SetSortNumberPresetAtTail(bool atTail);
    void AllowMultiSelect(bool multi, bool allowNone);
    /// The combo-box object of a picker whose categories the host holds: templates, so that the instance of the
    /// other picker does not compile them.
    template <class Box = CategoryType>
    requires std::is_same_v<Box, CAbstractComboBox>
    void SetComboBox(CAbstractComboBox* box) { m_categoryBox.m_pComboBox = box; }
    template <class Box = CategoryType>
    requires std::is_same_v<Box, CAbstractComboBox> CAbstractComboBox* GetComboBox() const
    {
        return m_categoryBox.m_pComboBox;
    }

    void BuildResourceList();
    int GetCount() const;
    /// The entry of a cell; 0 for a cell at or past the end.
    int GetResourceIndex(UINT_PTR cell) const;
    const CPickerEntries& GetEntries() const;

    /// The entry of the current cell (a resource index or a pseudo entry); -1 when there is none.
    int GetCurSel() const;
    CString GetCurSelName() const;
    /// Selects the cell before the resource's cell when the collection uses the immediate entry, as hosts expect of
    /// this call; the picker's own callers select by entry (SelectEntry).
    void SetCurSel(int resource);
    /// Selects the first entry whose label matches without regard to case; with the immediate entry on, that entry
    /// is the match and its cell is selected. Returns the entry matched (0 for the immediate entry), -1 for none.
    int SetCurSel(const CString& label);
    /// Selects the first entry; returns it, or -1 for an empty list.
    int SetDefaultSel();
    /// Selects the cell that shows the entry (a resource index or a pseudo entry); none when it is not listed.
    void SelectEntry(int entry);
    void SetInitialSel(const CString& label);
    void SetInitialSel(int resource);
    bool HasInitialSel() const;
    const CString& GetInitialSel() const;
    bool HasDownloadEntries() const;
    /// The entry shown after or before the resource (CPickerEntries::Neighbour).
    int GetNextVisibleIndex(int resource, bool next) const;

    /// Collects every category that the category manager or the collection knows.
    void GetAllCategories();
    /// The all-categories text, then the known categories, translated through that context's service, sorted.
    void GetCategoryStringArray(ICommandExecutionContext* context, CStringArray& names);

    void AddViewType(const CString& label, ERESOURCELISTVIEW kind, CSize size, bool showLabels, bool secondFlag);
    /// A single text view.
    void UseTextViews();
    /// Text, large and small thumbnails; null sizes give 80 x 80 and 36 x 36.
    void UseThumbnailViews(SIZE* large, SIZE* small, bool smallLabels);
    /// Makes the first view of that kind current; nothing when there is none.
    void SetCurView(ERESOURCELISTVIEW kind);
    /// The text view when there is no current view.
    ERESOURCELISTVIEW GetCurView() const;
    bool ThisIsJustText() const;
    /// One item for each view, command id index + 1, the current one checked. The caller owns the menu.
    HMENU CreateViewTypeMenu() const;

    /// The profile key name of the kind that the picker lists.
    CString GetRegistrySubkey() const;
    /// Whether the file lies in the editor's default presets folder (and so cannot be renamed, moved or deleted).
    bool IsDefaultPreset(const CString& path) const;

    // Controls and layout

    /// Called from the parent's OnInitDialog: creates the grid and the skinned scroll bar, subclasses the buttons,
    /// fills the categories and builds the list. A grid that cannot be made raises CQException 102. Returns 1.
    LRESULT OnInitDialog();
    /// Lays the grid's cells out for the current view.
    void ResetIcons(bool assumeScrollBar);
    /// The fractions are move in x and y, then grow in x and y.
    void DefineMovableControl(UINT id, double moveX, double moveY, double growX, double growY);
    void DefineMovableControl(HWND window, double moveX, double moveY, double growX, double growY);
    void PrepareMovableControls();
    void OnSize(UINT type, int cx, int cy);
    void OnSizing(UINT side, RECT* rect);
    void UpdateScrollbar(bool assumeScrollBar);
    int IsVScrollVisible() const;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    /// TTN_NEEDTEXTW for the picker's buttons and category box.
    BOOL OnToolTipNotify(UINT id, tagNMHDR* header, LRESULT* result);
    void RefreshCategoryDropdown();
    /// Reads the category back from the category combo box.
    void RefreshCategory();
    CDropListGrid& GetGrid();
    /// The smallest window that still shows one row of cells, as OnInitDialog found it.
    CSize GetMinTrackSize() const;
    /// The parent's client size at OnInitDialog.
    CSize GetInitialClientSize() const;

    // Commands and cell answers

    virtual void DoDataExchange(CDataExchange*);
    /// The parent's WM_COMMAND; true when the picker handled it.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    void SendNotification(int code) const;
    LRESULT OnGridValid(WPARAM cell, LPARAM);
    LRESULT OnGridDib(WPARAM cell, LPARAM size);
    LRESULT OnGridLabel(WPARAM cell, LPARAM);
    LRESULT OnGridTooltip(WPARAM cell, LPARAM tip);
    LRESULT OnGridCount(WPARAM, LPARAM);
    LRESULT OnGridPurchaseType(WPARAM cell, LPARAM);
    /// Timer 100 shows the next frame of the downloading entry.
    void OnTimer(UINT_PTR id);

    // Configuration, in the order the owner meets it

    /// False lists only the entries that can be given categories.
    bool m_bListAll = true;
    bool m_bSkinned = false;
    CWnd* m_pParent = nullptr;
    /// Receives the notifications; none without it.
    CWnd* m_pNotifyWnd = nullptr;
    /// -1 asks the category manager.
    EResourceTypes m_resourceType = static_cast<EResourceTypes>(-1);
    /// The notifications' lParam; null gives the parent's handle.
    HWND m_hNotifyWnd = nullptr;
    /// Below 1 nothing is sent.
    int m_notifyId = 0;
    CComPtr<ICommandExecutionContext> m_pContext;
    VCategoryMgr* m_pCategoryMgr = nullptr;
    VResourceCollection* m_pCollection = nullptr;
    SControlIds m_ids;
    /// When not empty, a cache collection lists only the items of this product.
    CString m_strProductId;

protected:
    /// The label shown for an entry: empty for an entry that the collection does not know.
    CString GetLocalizedLabel(int entry) const;
    /// Orders the indexes by their names, as the user's locale compares them without case.
    void SortPreset(std::vector<int>& entries, std::vector<CString> names);

    void UpdateScrollbarInfoFromGrid(bool assumeScrollBar);
    void UpdateScrollbarPos(CWnd* window, int bar, EScrollPos side, int useSystemMetrics);
    void OnVScrollX(CWnd* window, UINT code, UINT position, CScrollBar* bar);
    void OnViewButton();
    void OnManagerButton();
    void OnFileLocationsButton();
    void CreateDLStateRowIter();

    static CString sm_strAllCategories;

private:
    /// Loads the all-categories text when it is empty: string 11300, else "All".
    static void LoadAllCategoriesText();
    /// Whether the entry passes the capability, category and product filters; leaves its second identity string.
    bool IsListed(int index, bool allCategories, ITranslationService* translation, CString& id2);
    void AppendDownloadEntry();
    /// Stores the cell and hands it to the grid; a single selection also becomes the initial selection.
    void SelectCell(int cell);
    bool UsesImmediate() const;
    /// Null when the current view index is out of range.
    const SViewType* CurrentView() const;
    /// The known categories as a drop-down shows them: translated, without duplicates, in ordinal order.
    std::vector<CString> ShownCategoryNames(ICommandExecutionContext* context);
    /// Shows the category, or the all-categories text, as the category combo box's selection.
    void SelectCategoryInBox();
    /// The parent's combo box with that id; null without one.
    CComboBox* ParentCombo(int id) const;
    /// Copies the host-held categories into the parent's mirror list, numbered names without their number.
    void MirrorCategories(const CAbstractComboBox& object, int selected);
    void SubclassButtons();
    void OnGridClick();
    /// Keeps the category change's active entry selected in the new list.
    void OnCategoryChosen();
    /// A drop-down without a Cancel button shows its last pick when it opens again.
    void RememberPickAsInitial();
    /// What the grid's badge shows for an entry: -1 for a pseudo entry or outside a cache collection.
    LRESULT PurchaseTypeOf(int entry) const;
    /// Whether a cell's entry is one that the collection no longer holds: the collection was updated after the cells
    /// were listed, as when the manager deletes or moves files while a picker shows them. Such a cell is empty.
    bool IsGone(int entry) const;
    static UINT DownloadText(int entry);

    using CManagerPage = CResourceMgrResourcePageT<CResourceSelectHelperT>;
    /// Gives the manager page this picker's collection, categories, state and context, with the entry of that label
    /// selected.
    void PrepareManagerPage(CManagerPage& page, const CString& label);
    /// What a page that closed with OK leaves: its view, its category and, for a single selection, its entry's label.
    void TakeOverManagerState(const CResourceSelectHelperT& page, CString& label);
    /// Deletes the current entry through the manager page, with the page's own checks; a pseudo entry or none
    /// deletes nothing.
    void OnDeleteRequest();
    /// Tells the grid where the mouse is, so that its hover follows the new cells.
    void RefreshHover();

protected:
    SPickerCategoryBox<CategoryType> m_categoryBox;
    CString m_strCategory;
    CString m_strInitialSel;
    CDropListGrid m_grid;
    CPickerEntries m_entries;
    CSize m_minTrackSize;
    CSize m_initialClientSize;
    int m_lastCommandId = 0;
    bool m_bDownloadEntries = false;
    EResourceTypes m_downloadKind = static_cast<EResourceTypes>(-1);
    std::array<CRowIterator, 3> m_downloadTiles;
    std::array<CRowIterator, 10> m_animationFrames;
    int m_animationFrame = 0;
    CXMFCButton m_viewButton;
    CXMFCButton m_managerButton;
    CXMFCButton m_fileLocationsButton;
    bool m_bNumberedPresetsAtTail = false;
    /// The current cell as last read from or given to the grid; -1 for none.
    mutable long long m_currentCell = 0;
    std::set<CString> m_categories;
    std::vector<SMovableControl> m_movableControls;
    std::vector<SViewType> m_viewTypes;
    int m_currentView = 0;
    CSKScrollBar m_scrollBar;
};

// Defined outside the class, so that the instances that the library exports hold them: a host that does not
// inline them calls the library's.

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetResourceType(EResourceTypes kind)
{
    m_resourceType = kind;
}

template <class CategoryType>
CString CResourceSelectHelperT<CategoryType>::GetCategory() const
{
    return m_strCategory;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetAllString(const CString& text)
{
    sm_strAllCategories = text;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetSortNumberPresetAtTail(bool atTail)
{
    m_bNumberedPresetsAtTail = atTail;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::AllowMultiSelect(bool multi, bool allowNone)
{
    m_grid.AllowMultiSelect(multi, allowNone);
}

template <class CategoryType>
int CResourceSelectHelperT<CategoryType>::GetCount() const
{
    return m_entries.Count();
}

template <class CategoryType>
const CPickerEntries& CResourceSelectHelperT<CategoryType>::GetEntries() const
{
    return m_entries;
}

template <class CategoryType>
CString CResourceSelectHelperT<CategoryType>::GetCurSelName() const
{
    return GetLocalizedLabel(GetCurSel());
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetInitialSel(const CString& label)
{
    m_strInitialSel = label;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetInitialSel(int resource)
{
    m_strInitialSel = GetLocalizedLabel(resource);
}

template <class CategoryType>
bool CResourceSelectHelperT<CategoryType>::HasInitialSel() const
{
    return m_strInitialSel != kNoInitialSel;
}

template <class CategoryType>
const CString& CResourceSelectHelperT<CategoryType>::GetInitialSel() const
{
    return m_strInitialSel;
}

template <class CategoryType>
bool CResourceSelectHelperT<CategoryType>::HasDownloadEntries() const
{
    return m_bDownloadEntries;
}

template <class CategoryType>
int CResourceSelectHelperT<CategoryType>::GetNextVisibleIndex(int resource, bool next) const
{
    return m_entries.Neighbour(resource, next);
}

template <class CategoryType>
CDropListGrid& CResourceSelectHelperT<CategoryType>::GetGrid()
{
    return m_grid;
}

template <class CategoryType>
CSize CResourceSelectHelperT<CategoryType>::GetMinTrackSize() const
{
    return m_minTrackSize;
}

template <class CategoryType>
CSize CResourceSelectHelperT<CategoryType>::GetInitialClientSize() const
{
    return m_initialClientSize;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::DoDataExchange(CDataExchange*)
{
}

extern template class VELA_CONTROLS_API CResourceSelectHelperT<CComboBox>;
extern template class VELA_CONTROLS_API CResourceSelectHelperT<CAbstractComboBox>;
