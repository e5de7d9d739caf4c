/*
 * Runs the resource manager page: a picker helper shows the resources in a grid, and commands
 * assign categories to the selected ones or rename, delete, copy or move them. Buttons, the
 * context menu and the Delete key lead to the same handlers, which turn grid cells into resource
 * indices through SelectedResources. After a change to the collection the list is rebuilt and the
 * selection is found again by label or by the new name, because indices need not survive a
 * rebuild. m_bCategoriesChanged marks category assignments that still have to be saved, which
 * happens at the next such change or when the page closes.
 */
#include "resources/manager/ResourceMgrPage.h"

#include "controls/filenames/Filenames.h"
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Paths.h"
#include "framework/FileDialog.h"
#include "framework/Menu.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "framework/WinApp.h"
#include "resources/manager/CategoriesDlg.h"
#include "resources/manager/ManagerIds.h"
#include "services/Language.h"
#include "xui/pickers/PickerPicturesIds.h"

#include <algorithm>
#include <memory>

namespace
{
/// The help topic of a dialog is this plus its template id.
constexpr DWORD_PTR kDialogHelpBase = 0x20000;
constexpr DWORD kSizeGripStyle = WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN;
constexpr DWORD kCopyNameFlags =
    OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_SHOWHELP | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;
constexpr UINT kCopyNameHelpId = 0xF000;
// The chosen item comes back as the return value and no WM_COMMAND is sent. That matters because
// menu ids repeat control ids of the page: ID_MANAGER_COPY and IDC_MANAGER_VIEW are both 12006.
constexpr UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY;
constexpr const wchar_t* kPlacementSection = L"ResourceManager\\";
constexpr const wchar_t* kBrowserSection = L"General";
constexpr const wchar_t* kFavouritesKey = L"FavHistory";
constexpr const wchar_t* kFolderHistoryKey = L"FolderHistory";
constexpr int kFolderHistoryLength = 15;

/// A label that a collection hands out, freed with it.
CString TakeLabel(wchar_t* label)
{
    // Takes ownership: the label must come from new[], since this form releases it with delete[]
    // after the copy is made. Null gives an empty string.
    const std::unique_ptr<wchar_t[]> owned(label);
    return owned ? CString(owned.get()) : CString();
}

/// The identity strings of a resource.
struct SIdentity
{
    CString id1, id2, id3;
};

SIdentity IdentityOf(VResourceCollection& collection, int resource)
{
    SIdentity identity;
    collection.GetIDStrings(resource, identity.id1, identity.id2, identity.id3);
    return identity;
}

// The three identity strings together are the key under which the category manager files a
// resource, so a change to one of them, as by a rename, means its categories have to be moved.
std::vector<CString> CategoriesOf(VCategoryMgr& categories, const SIdentity& identity)
{
    std::vector<CString> names;
    categories.GetCategories(identity.id1, identity.id2, identity.id3, names);
    return names;
}

CStringArray ToArray(const std::vector<CString>& names)
{
    CStringArray array;
    for (const CString& name : names)
        array.Add(name);
    return array;
}

/// The first sibling after the window, then from the first, that can take the focus; null when none.
HWND NextFocusableSibling(HWND window)
{
    const auto takes = [](HWND sibling) {
        return ::IsWindowEnabled(sibling) && (::GetWindowLongW(sibling, GWL_STYLE) & WS_TABSTOP);
    };
    for (HWND sibling = ::GetWindow(window, GW_HWNDNEXT); sibling; sibling = ::GetWindow(sibling, GW_HWNDNEXT))
        if (takes(sibling))
            return sibling;
    // Wraps round to the first sibling and stops at the window itself, so that no sibling is
    // tested twice. For C among A, B, C and D the order is D, A, B.
    for (HWND sibling = ::GetWindow(window, GW_HWNDFIRST); sibling && sibling != window;
         sibling = ::GetWindow(sibling, GW_HWNDNEXT))
        if (takes(sibling))
            return sibling;
    return nullptr;
}
} // namespace

BEGIN_TEMPLATE_MESSAGE_MAP(CResourceMgrResourcePageT, THelper, CPositionedDialogRegistry)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0, &ThisClass::OnToolTipNotify)
    ON_WM_SIZING()
    ON_WM_SIZE()
    ON_MESSAGE(WM_GRID_VALID, &ThisClass::OnGridValid)
    ON_MESSAGE(WM_GRID_DIB, &ThisClass::OnGridDib)
    ON_MESSAGE(WM_GRID_LABEL, &ThisClass::OnGridLabel)
    ON_MESSAGE(WM_GRID_TOOLTIP, &ThisClass::OnGridTooltip)
    ON_MESSAGE(WM_GRID_COUNT, &ThisClass::OnGridCount)
    ON_MESSAGE(WM_GRID_DETAILS, &ThisClass::OnGridDetails)
    ON_MESSAGE(WM_GRIDVIEW_NOTIFY, &ThisClass::OnGridNotify)
    ON_BN_CLICKED(IDC_MANAGER_ASSIGN, &ThisClass::OnAssignCategories)
    ON_BN_CLICKED(IDC_MANAGER_RENAME, &ThisClass::OnRenameResource)
    ON_BN_CLICKED(IDC_MANAGER_DELETE, &ThisClass::OnDeleteResources)
    ON_BN_CLICKED(IDC_MANAGER_COPY, &ThisClass::OnCopyResources)
    ON_BN_CLICKED(IDC_MANAGER_MOVE, &ThisClass::OnMoveResources)
    ON_WM_HELPINFO()
    ON_COMMAND(ID_HELP, &ThisClass::OnHelp)
END_MESSAGE_MAP()

template <class THelper>
CResourceMgrResourcePageT<THelper>::CResourceMgrResourcePageT()
    : CPositionedDialogRegistry(IDD_RESOURCE_MANAGER, nullptr, nullptr, nullptr)
{
    // The page lists only what can be given categories.
    m_picker.m_bListAll = false;
}

template <class THelper>
CResourceMgrResourcePageT<THelper>::~CResourceMgrResourcePageT() = default;

// Follows the context to the application and on to its registry, passing over each step whose
// source is null. SetRegistryInterface is called either way, with null when no registry was found.
template <class THelper>
void CResourceMgrResourcePageT<THelper>::SetRegistryFromContext(ICommandExecutionContext* context)
{
    CComPtr<IApplication> application;
    if (context)
        context->GetApplication(&application);
    CComPtr<IRegistry> registry;
    if (application)
        application->GetRegistry(&registry);
    SetRegistryInterface(registry);
}

template <class THelper>
BOOL CResourceMgrResourcePageT<THelper>::OnInitDialog()
{
    // The ids and the parent have to be in place before the picker's own OnInitDialog runs below.
    m_picker.m_ids = {.grid = IDC_MANAGER_GRID, .categoryBox = IDC_MANAGER_CATEGORY, .viewButton = IDC_MANAGER_VIEW};
    m_picker.m_pParent = this;
    CreateSizeGrip();
    // Kept for the page's lifetime: while it is null, copy and move stay disabled and AskFolder
    // reports a cancel.
    m_pfnMakeBrowseForFolderDlg = FindMakeBrowseForFolderDlg();
    SetRegistrySection(kPlacementSection + m_picker.GetRegistrySubkey());
    m_picker.OnInitDialog();
    // Several items or none may be selected, so the command handlers have to cope with an empty
    // selection.
    m_picker.AllowMultiSelect(/*multi=*/true, /*allowNone=*/true);
    for (const UINT id : {IDC_MANAGER_DELETE, IDC_MANAGER_RENAME, IDC_MANAGER_COPY, IDC_MANAGER_MOVE})
        m_picker.DefineMovableControl(id, 1.0, 0, 0, 0);
    for (const UINT id : {UINT{IDOK}, UINT{IDC_MANAGER_HELP}})
        m_picker.DefineMovableControl(id, 0.5, 1.0, 0, 0);
    CPositionedDialogRegistry::OnInitDialog();
    // The list has to be filled before the buttons are updated, since their state is read from the
    // grid's selection.
    m_picker.BuildResourceList();
    UpdateManagerButtons();
    CollectKnownCategories();
    EnableToolTips();
    const CTeskResourceManager skin(kSkinModule);
    if (const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(IDI_SKIN_RESOURCE_MANAGER), RT_GROUP_ICON))
        if (const HICON icon = ::LoadIconW(module, MAKEINTRESOURCE(IDI_SKIN_RESOURCE_MANAGER)))
            SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    return TRUE;
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::CreateSizeGrip()
{
    CWnd* placeholder = GetDlgItem(IDC_MANAGER_SIZE_GRIP);
    if (!placeholder)
        return;
    // The placeholder from the template gives way first, because the new scroll bar takes over its
    // id; with both alive, a lookup by id could find the wrong one.
    placeholder->DestroyWindow();
    // The style shrinks the window to a grip in the bottom-right corner of the rectangle.
    const CRect client = GetClientRect();
    ::CreateWindowExW(0, WC_SCROLLBARW, L"", kSizeGripStyle, client.left, client.top, client.Width(), client.Height(),
                      m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_MANAGER_SIZE_GRIP)),
                      AfxGetInstanceHandle(), nullptr);
    m_picker.DefineMovableControl(IDC_MANAGER_SIZE_GRIP, 1.0, 1.0, 0, 0);
}

// Gathers the names that the category editor offers as lines, from the categories assigned to each
// resource and from the default categories. Names are only ever added to the set here, so a
// category stays on offer after its last resource has left it.
template <class THelper>
void CResourceMgrResourcePageT<THelper>::CollectKnownCategories()
{
    if (!m_pCollection)
        return;
    m_pCollection->GetFirstResource();
    // The index starts before the first resource, and each GetNextResource call moves it on until
    // the call returns false.
    for (int resource = -1; m_pCollection->GetNextResource(resource);)
    {
        if (m_pCategoryMgr)
            for (const CString& name : CategoriesOf(*m_pCategoryMgr, IdentityOf(*m_pCollection, resource)))
                m_setKnownCategories.insert(name);
        // Read even without a category manager, as default categories come from the collection
        // itself.
        if (const CString fixed = m_pCollection->GetDefaultCategory(resource); !fixed.IsEmpty())
            m_setKnownCategories.insert(fixed);
    }
}

// Maps the selected cells to resource indices through the picker's entries. Cells without an entry
// and pseudo entries are left out, so the result can be empty although cells are selected. The
// indices hold only until the collection is updated.
template <class THelper>
std::vector<int> CResourceMgrResourcePageT<THelper>::SelectedResources() const
{
    std::vector<int> resources;
    const CDropListGrid& grid = const_cast<THelper&>(m_picker).GetGrid();
    const CPickerEntries& entries = m_picker.GetEntries();
    for (auto position = grid.GetFirstSelectedItemPosition(); position != nullptr;)
    {
        // GetNextSelectedItem also moves the position on, so it is called exactly once per round.
        const int entry = entries.At(grid.GetNextSelectedItem(position));
        if (entry >= 0 && !CPickerEntries::IsPseudo(entry))
            resources.push_back(entry);
    }
    return resources;
}

// Dereferences m_pCollection, so callers test that pointer first.
template <class THelper>
bool CResourceMgrResourcePageT<THelper>::IsDefaultPreset(int resource) const
{
    // By the resource's own file: with labels alike, the first file of a label may be another one.
    const VResourceCollection& collection = *m_pCollection;
    return m_picker.IsDefaultPreset(collection.GetFileName(resource));
}

// The single source for what the buttons and the context menu offer. Without a collection no item
// is added, and the empty rules allow nothing.
template <class THelper>
SManagerCommands CResourceMgrResourcePageT<THelper>::AllowedCommands()
{
    CManagerCommandRules rules;
    if (m_pCollection)
        for (const int resource : SelectedResources())
        {
            // Once a default preset has been found, the remaining items skip the file name test,
            // as their answer could not change the result.
            const bool isDefault = rules.WantsDefaultPresetTest() && IsDefaultPreset(resource);
            rules.AddItem(m_pCollection->GetCapabilities(resource, ManagerCapability::kAll), isDefault);
        }
    SManagerCommands allowed = rules.Result(m_pfnMakeBrowseForFolderDlg != nullptr);
    // Categories need the host's category manager.
    allowed.assign = allowed.assign && m_pCategoryMgr;
    return allowed;
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::UpdateManagerButtons()
{
    const SManagerCommands allowed = AllowedCommands();
    EnableManagerButton(IDC_MANAGER_ASSIGN, allowed.assign);
    EnableManagerButton(IDC_MANAGER_RENAME, allowed.rename);
    EnableManagerButton(IDC_MANAGER_DELETE, allowed.remove);
    EnableManagerButton(IDC_MANAGER_COPY, allowed.copy);
    EnableManagerButton(IDC_MANAGER_MOVE, allowed.move);
}

// Enables or disables one command button and, when that would strand the keyboard focus on a
// disabled button, passes the focus on to the grid or else to the next control that can take it.
template <class THelper>
void CResourceMgrResourcePageT<THelper>::EnableManagerButton(UINT id, bool enable)
{
    CWnd* button = GetDlgItem(static_cast<int>(id));
    if (!button)
        return;
    // Read before EnableWindow, because disabling the button can take the focus from it and the
    // answer would then be lost.
    const bool hadFocus = (button->SendMessage(BM_GETSTATE) & BST_FOCUS) != 0;
    button->EnableWindow(enable);
    if (!hadFocus || enable)
        return;
    // A disabled button keeps neither the focus nor the default frame.
    button->SendMessage(BM_SETSTYLE, LOWORD(button->GetStyle()) & ~BS_DEFPUSHBUTTON, TRUE);
    // The grid is preferred, so that the arrow keys go on working in the list after a command has
    // disabled its own button.
    if (CDropListGrid& grid = m_picker.GetGrid(); grid.m_hWnd)
    {
        grid.SetFocus();
        return;
    }
    if (const HWND next = NextFocusableSibling(button->m_hWnd))
        ::SetFocus(next);
}

// The grid reports a changed selection under three codes, and each one brings the buttons up to
// date. The meaning of value depends on the code: a key code for kUnusedKey, a pointer to a point
// for kRightClick.
template <class THelper>
LRESULT CResourceMgrResourcePageT<THelper>::OnGridNotify(WPARAM code, LPARAM value)
{
    switch (code)
    {
    case GridNotify::kSelectedByMouse:
    case GridNotify::kDrag:
    case GridNotify::kSelectedByKey:
        UpdateManagerButtons();
        break;
    case GridNotify::kUnusedKey:
        // The key does not pass through the button's enabled state, so OnDeleteResources has to
        // test the resources itself.
        if (value == VK_DELETE)
            OnDeleteResources();
        break;
    case GridNotify::kRightClick:
        ShowResourceContextMenu(reinterpret_cast<CPoint*>(value));
        break;
    default:
        break;
    }
    return 0;
}

// Shows the command menu with the same permissions as the buttons and runs the chosen command
// itself. The point is in client coordinates of the page; null, or a selection without real
// resources, shows no menu.
template <class THelper>
void CResourceMgrResourcePageT<THelper>::ShowResourceContextMenu(CPoint* point)
{
    if (!point || SelectedResources().empty())
        return;
    const SManagerCommands allowed = AllowedCommands();
    CMenu menu;
    {
        // The braces end this object's life once the menu is loaded, before the menu is shown and
        // a command runs.
        const CTeskResourceManager resources(kControlsModule);
        if (const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(IDR_MANAGER_MENU), RT_MENU))
            menu.m_hMenu = ::LoadMenuW(module, MAKEINTRESOURCE(IDR_MANAGER_MENU));
    }
    if (!menu)
        return;
    // A menu resource loads as a menu bar, and TrackPopupMenu needs the popup inside it.
    const HMENU popup = ::GetSubMenu(menu, 0);
    const std::pair<UINT, bool> items[] = {{ID_MANAGER_ASSIGN, allowed.assign},
                                           {ID_MANAGER_RENAME, allowed.rename},
                                           {ID_MANAGER_DELETE, allowed.remove},
                                           {ID_MANAGER_COPY, allowed.copy},
                                           {ID_MANAGER_MOVE, allowed.move}};
    for (const auto& [id, enabled] : items)
        ::EnableMenuItem(popup, id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    // A copy is converted, so the caller's point keeps its client coordinates.
    CPoint screen = *point;
    ClientToScreen(&screen);
    const UINT chosen = popup ? ::TrackPopupMenu(popup, kMenuFlags, screen.x, screen.y, 0, m_hWnd, nullptr) : 0;
    // The submenu goes with its parent. Nothing of the menu is left when a command opens a dialog
    // below; 0, for a menu closed without a choice, falls to the default case.
    menu.DestroyMenu();
    switch (chosen)
    {
    case ID_MANAGER_ASSIGN:
        OnAssignCategories();
        break;
    case ID_MANAGER_RENAME:
        OnRenameResource();
        break;
    case ID_MANAGER_DELETE:
        OnDeleteResources();
        break;
    case ID_MANAGER_MOVE:
        OnMoveResources();
        break;
    case ID_MANAGER_COPY:
        OnCopyResources();
        break;
    default:
        break;
    }
}

template <class THelper>
CString CResourceMgrResourcePageT<THelper>::LabelOf(int resource) const
{
    return m_pCollection ? TakeLabel(m_pCollection->GetLabel(resource)) : CString();
}

// Keeps the selection as labels, read while the indices are still valid. It must therefore run
// before the collection changes. An active cell that is empty or a pseudo entry leaves the active
// label empty, which FindSavedSelection treats as none.
template <class THelper>
typename CResourceMgrResourcePageT<THelper>::SSavedSelection CResourceMgrResourcePageT<THelper>::SaveSelection() const
{
    SSavedSelection saved;
    saved.picker = const_cast<THelper*>(&m_picker);
    for (const int resource : SelectedResources())
        saved.labels.selected.insert(LabelOf(resource));
    const int active = m_picker.GetEntries().At(const_cast<THelper&>(m_picker).GetGrid().GetActiveIndex());
    if (active >= 0 && !CPickerEntries::IsPseudo(active))
        saved.labels.active = LabelOf(active);
    return saved;
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::RestoreSelection(const SSavedSelection& saved)
{
    CDropListGrid& grid = saved.picker->GetGrid();
    // Drops whatever the rebuilt grid has selected, since SelectItem below only adds cells.
    grid.CMultiSelectHelper::SetCurSel(-1);
    std::vector<CString> labels;
    // Each entry gets a label, pseudo ones an empty one, so that positions in the vector equal
    // cell numbers. Entries of a pseudo one, 4 and 7 give an empty label, that of 4 and that of 7;
    // a saved label of 7 then selects cell 2.
    for (const int entry : saved.picker->GetEntries().Values())
        labels.push_back(CPickerEntries::IsPseudo(entry) ? CString() : LabelOf(entry));
    const SRestoredSelection restored = FindSavedSelection(saved.labels, labels);
    for (const int cell : restored.cells)
        grid.SelectItem(cell, true);
    if (restored.active >= 0)
        grid.MakeSelItemVisible(restored.active);
    grid.Invalidate(FALSE);
}

// The collection is updated first because the picker builds its list from it. Callers have tested
// m_pCollection. Saving here also covers category assignments made earlier, which is why the flag
// can be cleared.
template <class THelper>
void CResourceMgrResourcePageT<THelper>::RefreshAfterChange()
{
    m_pCollection->UpdateList(this);
    m_picker.BuildResourceList();
    m_picker.ResetIcons(false);
    if (m_pCategoryMgr)
        m_pCategoryMgr->SaveChanges();
    m_bCategoriesChanged = false;
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::OnDeleteResources()
{
    if (!m_pCollection)
        return;
    // Taken before Delete, while the labels can still be read. Deleted items match no cell
    // afterwards, unless another item carries the same label.
    const SSavedSelection saved = SaveSelection();
    std::vector<int> doomed;
    for (const int resource : SelectedResources())
    {
        // Items that cannot be deleted are skipped and the others still go: with three selected
        // and one lacking the bit, two are deleted. The button asks for the bit on all of them,
        // but the Delete key comes here without that test.
        if (m_pCollection->GetCapabilities(resource, ManagerCapability::kDelete) == 0)
            continue;
        // A built-in preset stops the whole command, before anything is deleted.
        if (IsDefaultPreset(resource))
            return;
        doomed.push_back(resource);
    }
    // An empty list or a Delete that reports false leaves the list and the selection as they are.
    if (doomed.empty() || !m_pCollection->Delete(doomed.data(), static_cast<int>(doomed.size()), this))
        return;
    RefreshAfterChange();
    RestoreSelection(saved);
    UpdateManagerButtons();
}

// Asks for the target of a single copy in a save dialog that starts in the resource's own folder
// with its label as the file name. On cancel folder and name stay untouched.
template <class THelper>
bool CResourceMgrResourcePageT<THelper>::AskCopyName(int resource, CString& folder, CString& name)
{
    const VResourceCollection& collection = *m_pCollection;
    const CString startFolder = GetFolderPart(collection.GetFileName(resource));
    const CString label = LabelOf(resource);
    CFileDialog dialog(FALSE, nullptr, label, kCopyNameFlags, nullptr, this);
    dialog.SetHelpID(kCopyNameHelpId);
    // The dialog holds only a pointer to the text, so startFolder has to outlive DoModal.
    if (!startFolder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = startFolder;
    if (dialog.DoModal() != IDOK)
        return false;
    const CString chosen = dialog.GetPathName();
    folder = GetFolderPart(chosen);
    // Cut off by length, which relies on GetFolderPart returning the leading part of the path
    // unchanged.
    name = chosen.Mid(folder.GetLength());
    return true;
}

template <class THelper>
bool CResourceMgrResourcePageT<THelper>::AskFolder(CString& folder)
{
    // A missing factory and a factory that returns null both count as a cancel.
    VBrowseForFolderDlg* browser = m_pfnMakeBrowseForFolderDlg ? m_pfnMakeBrowseForFolderDlg() : nullptr;
    if (!browser)
        return false;
    browser->SetFavoritesHistory(kBrowserSection, kFavouritesKey);
    browser->SetFolderHistory(kBrowserSection, kFolderHistoryKey, kFolderHistoryLength);
    const bool chosen = browser->DoModal() == IDOK;
    // The folder has to be read before Destroy ends the browser, which happens after a cancel too.
    if (chosen)
        folder = browser->GetSelectedFolder(0);
    browser->Destroy();
    return chosen;
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::CopyOrMoveSelection(bool copy)
{
    if (!m_pCollection)
        return;
    std::vector<int> resources = SelectedResources();
    CString folder;
    CString name;
    // Only a copy of exactly one resource asks for a new name; several resources, and every move,
    // ask for a folder and leave name empty.
    const bool confirmed =
        copy && resources.size() == 1 ? AskCopyName(resources.front(), folder, name) : AskFolder(folder);
    if (!confirmed)
        return;
    const SSavedSelection saved = SaveSelection();
    // Read again because the page goes on handling messages while the dialog is open, so the
    // indices taken before it may no longer match the selection.
    resources = SelectedResources();
    if (resources.empty())
        return;
    bool folderIncluded = false;
    const int count = static_cast<int>(resources.size());
    // An empty name, as after the folder browser, is passed to Copy as a null pointer.
    const bool changed =
        copy ? m_pCollection->Copy(resources.data(), count, folder, folderIncluded, this, nullptr, nullptr, nullptr,
                                   name.IsEmpty() ? nullptr : &name)
             : m_pCollection->Move(resources.data(), count, folder, folderIncluded, this, nullptr, nullptr, nullptr);
    if (!changed)
        return;
    RefreshAfterChange();
    RestoreSelection(saved);
    UpdateManagerButtons();
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::OnRenameResource()
{
    const std::vector<int> resources = SelectedResources();
    // The order of the tests matters: front needs a resource, and IsDefaultPreset needs the
    // collection.
    if (!m_pCollection || resources.empty() || IsDefaultPreset(resources.front()))
        return;
    const int resource = resources.front();
    CString name = LabelOf(resource);
    const CString caption = LoadControlsString(IDS_RENAME_RESOURCE);
    if (!GetNewFilename(name, this, nullptr, caption))
        return;
    // The old identity and its categories are read before Rename, because afterwards they could no
    // longer be looked up by this index.
    const SIdentity old = IdentityOf(*m_pCollection, resource);
    const std::vector<CString> categories =
        m_pCategoryMgr ? CategoriesOf(*m_pCategoryMgr, old) : std::vector<CString>{};
    CString newId2;
    CString newId3;
    if (!m_pCollection->Rename(resource, name, this, &newId2, &newId3))
        return;
    // The renamed resource keeps its categories under its new identity.
    for (const CString& category : categories)
    {
        // Without a category manager the list of categories is empty, so this pointer is not null
        // here. The first identity string stays the same through a rename, while Rename hands back
        // the other two.
        m_pCategoryMgr->RemoveFromCategory(old.id1, old.id2, old.id3, category);
        m_pCategoryMgr->AddToCategory(old.id1, newId2, newId3, category);
    }
    m_pCollection->UpdateList(this);
    m_picker.BuildResourceList();
    m_picker.ResetIcons(false);
    // The item is selected by its new name; a selection saved by label would look for the old one.
    m_picker.SetCurSel(name);
    if (m_pCategoryMgr)
        m_pCategoryMgr->SaveChanges();
    m_bCategoriesChanged = false;
    UpdateManagerButtons();
}

// Opens the category editor on the selected resources and applies its three result sets after OK.
// Until then nothing is changed, so a cancel needs no undoing.
template <class THelper>
void CResourceMgrResourcePageT<THelper>::OnAssignCategories()
{
    if (!m_pCollection || !m_pCategoryMgr)
        return;
    const std::vector<int> resources = SelectedResources();
    CCategoriesDlg editor(this);
    editor.SetReservedTest(&THelper::IsReservedCategory);
    // The known names go in with a count of 0, so categories that none of the selected resources
    // has still get a line.
    editor.AddCategories(ToArray({m_setKnownCategories.begin(), m_setKnownCategories.end()}), /*fromResource=*/false);
    for (const int resource : resources)
    {
        const CString fixed = m_pCollection->GetDefaultCategory(resource);
        if (!fixed.IsEmpty())
            editor.AddFixedCategory(fixed);
        // The merged list holds each name once, so one resource raises a category's count by at
        // most 1. The editor depends on this when it compares the counts with the number of
        // resources.
        const auto names =
            CategoriesOfResource(CategoriesOf(*m_pCategoryMgr, IdentityOf(*m_pCollection, resource)), fixed);
        editor.AddCategories(ToArray(names), /*fromResource=*/true);
    }
    if (editor.DoModal() != IDOK)
        return;
    // A line left indeterminate is in neither set, so a category that only some of the resources
    // have keeps exactly those.
    for (const CString& name : editor.m_setRemove)
        for (const int resource : resources)
        {
            const SIdentity identity = IdentityOf(*m_pCollection, resource);
            m_pCategoryMgr->RemoveFromCategory(identity.id1, identity.id2, identity.id3, name);
        }
    for (const CString& name : editor.m_setAdd)
        for (const int resource : resources)
        {
            const SIdentity identity = IdentityOf(*m_pCollection, resource);
            m_pCategoryMgr->AddToCategory(identity.id1, identity.id2, identity.id3, name);
        }
    // Names in m_setNew are assigned to no resource; remembering them here is what brings them
    // back when the editor opens again.
    for (const auto* names : {&editor.m_setAdd, &editor.m_setNew})
        m_setKnownCategories.insert(names->begin(), names->end());
    // The assignments are not saved here, only marked for the next save.
    m_bCategoriesChanged = true;
    m_picker.RefreshCategoryDropdown();
    m_picker.RefreshCategory();
    m_picker.BuildResourceList();
    m_picker.ResetIcons(false);
}

// The picker sees each command first, and only what it does not handle reaches the base class.
template <class THelper>
BOOL CResourceMgrResourcePageT<THelper>::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_picker.OnCommand(wParam, lParam))
        return TRUE;
    return CPositionedDialogRegistry::OnCommand(wParam, lParam);
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::DoDataExchange(CDataExchange* exchange)
{
    CPositionedDialogRegistry::DoDataExchange(exchange);
    m_picker.DoDataExchange(exchange);
}

template <class THelper>
BOOL CResourceMgrResourcePageT<THelper>::OnToolTipNotify(UINT id, NMHDR* header, LRESULT* result)
{
    return m_picker.OnToolTipNotify(id, header, result);
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::OnSizing(UINT side, RECT* rect)
{
    m_picker.OnSizing(side, rect);
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::OnSize(UINT type, int cx, int cy)
{
    m_picker.OnSize(type, cx, cy);
}

template <class THelper>
BOOL CResourceMgrResourcePageT<THelper>::OnHelpInfo(HELPINFO*)
{
    OnHelp();
    return TRUE;
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::OnHelp()
{
    if (CWinApp* application = AfxGetApp())
        application->WinHelp(kDialogHelpBase + IDD_RESOURCE_MANAGER, HELP_CONTEXT);
}

// Saves before the base class closes the dialog. OnCancel does the same, since the assignments
// were already made in the category manager and closing the page does not take them back.
template <class THelper>
void CResourceMgrResourcePageT<THelper>::OnOK()
{
    if (m_bCategoriesChanged && m_pCategoryMgr)
        m_pCategoryMgr->SaveChanges();
    CPositionedDialogRegistry::OnOK();
}

template <class THelper>
void CResourceMgrResourcePageT<THelper>::OnCancel()
{
    if (m_bCategoriesChanged && m_pCategoryMgr)
        m_pCategoryMgr->SaveChanges();
    CPositionedDialogRegistry::OnCancel();
}

// The member bodies are in a source file, so other sources can link only to the instantiations
// named here; a further helper type needs its own line.
template class CResourceMgrResourcePageT<CResourceSelectHelperT<CAbstractComboBox>>;
template class CResourceMgrResourcePageT<CResourceSelectHelperT<CComboBox>>;
