// The picker's list of shown entries, its selection, categories, views, key name and default-preset test.
#include "resources/picker/ResourceSelectHelper.h"

#include "frame/TeskResourceManager.h"
#include "frame/helpers/Paths.h"
#include "framework/Menu.h"
#include "framework/WinApp.h"
#include "host/ResourceCache.h"
#include "resources/ResourcesIds.h"
#include "resources/collections/CacheCollection.h"
#include "resources/picker/PickerIds.h"
#include "resources/picker/PickerLookups.h"

#include <algorithm>
#include <numeric>

namespace
{
/// Sort names lose these prefixes and their extension before they are translated.
constexpr const wchar_t* kBrushTipPrefix = L"BrushTip_";
constexpr const wchar_t* kSwatchPrefix = L"Swatch_";
/// A numbered preset has a digit at the start of the third piece of its name.
constexpr wchar_t kNamePieceSeparator = L'_';
// Counted from 0, so 2 is the third piece.
constexpr int kNumberedPiece = 2;

// Side lengths in pixels of the square thumbnails used when the caller gives no size.
constexpr int kDefaultLargeThumbnail = 80;
constexpr int kDefaultSmallThumbnail = 36;

// The comparison respects case. A text shorter than the prefix cannot match and stays as it is.
void RemovePrefix(CString& text, const wchar_t* prefix)
{
    const int length = static_cast<int>(wcslen(prefix));
    if (text.Left(length) == prefix)
        text = text.Mid(length);
}

/// The name by which an entry sorts: its second identity string without the known prefixes and the extension,
/// translated.
CString SortName(CString name, ITranslationService& translation)
{
    // The prefixes are tried one after the other, so a name that carries both in this order loses
    // both.
    RemovePrefix(name, kBrushTipPrefix);
    RemovePrefix(name, kSwatchPrefix);
    const CString extension = GetExtensionPart(name);
    // The extra 1 removes the dot: "Swatch_Red.png" has become "Red.png", and 7 - 3 - 1 leaves the
    // 3 characters of "Red".
    if (!extension.IsEmpty())
        name = name.Left(name.GetLength() - extension.GetLength() - 1);
    translation.Translate(name);
    return name;
}

/// Whether the third piece of the name, split at runs of '_', starts with a digit.
bool IsNumberedName(const CString& name)
{
    // Counts the pieces passed so far. In "Art_Soft_07" the pieces are "Art", "Soft" and "07", so
    // the name is numbered, while "Art_07" has no third piece and is not.
    int piece = 0;
    int at = 0;
    const int length = name.GetLength();
    while (at < length)
    {
        // Skips whole runs, so neither a leading separator nor a doubled one makes an empty piece.
        while (at < length && name[at] == kNamePieceSeparator)
            ++at;
        if (at == length)
            break;
        if (piece == kNumberedPiece)
            return name[at] >= L'0' && name[at] <= L'9';
        while (at < length && name[at] != kNamePieceSeparator)
            ++at;
        ++piece;
    }
    return false;
}

/// The last element of a folder path: what follows its parent folder, without a trailing backslash.
CString LastElement(const CString& path)
{
    CString element = path.Mid(GetParentFolder(path).GetLength());
    RemoveBackslash(element);
    return element;
}

int CompareNames(const CString& a, const CString& b)
{
    // CompareStringW returns 1, 2 or 3, and subtracting CSTR_EQUAL turns this into the usual
    // negative, zero or positive result. Case is ignored, so "Red" and "red" tie.
    return ::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a, a.GetLength(), b, b.GetLength()) - CSTR_EQUAL;
}

/// With forward slashes for backslashes.
CString WithSlashes(CString path)
{
    path.Replace(L"\\", L"/");
    return path;
}
} // namespace

// The starting value of m_strInitialSel. It differs from an empty string, which therefore does not
// have to stand for the lack of a selection.
template <class CategoryType>
const wchar_t* const CResourceSelectHelperT<CategoryType>::kNoInitialSel = L"\n\r\b";

// Each instantiation of the template has its own copy, empty until LoadAllCategoriesText fills it.
// Code that compares with it must call that method first.
template <class CategoryType>
CString CResourceSelectHelperT<CategoryType>::sm_strAllCategories;

template <class CategoryType>
CResourceSelectHelperT<CategoryType>::CResourceSelectHelperT() : m_strInitialSel(kNoInitialSel)
{
}

template <class CategoryType>
CResourceSelectHelperT<CategoryType>::~CResourceSelectHelperT() = default;

// Copies only what describes the choice: category, collection, cell and views. The entries, the
// context, the grid and the initial selection stay those of the target, so a caller must set the
// context and build the list itself, as PrepareManagerPage does.
template <class CategoryType>
CResourceSelectHelperT<CategoryType>& CResourceSelectHelperT<CategoryType>::operator=(
    const CResourceSelectHelperT& other)
{
    m_strCategory = other.m_strCategory;
    m_pCategoryMgr = other.m_pCategoryMgr;
    // Both pickers now point to the same collection. A change made through one can outdate the
    // entry indexes held by the other, which then has to rebuild its list.
    m_pCollection = other.m_pCollection;
    m_currentCell = other.m_currentCell;
    m_currentView = other.m_currentView;
    m_viewTypes = other.m_viewTypes;
    return *this;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::LoadAllCategoriesText()
{
    // Loaded once and then kept, so the text does not change while the program runs.
    if (!sm_strAllCategories.IsEmpty())
        return;
    sm_strAllCategories = LoadControlsString(IDS_ALL_CATEGORIES);
    if (sm_strAllCategories.IsEmpty())
        sm_strAllCategories = kAllCategoriesFallback;
}

// True for the two names with a meaning of their own, the one for all categories and the one for
// open images, whatever their case.
template <class CategoryType>
bool CResourceSelectHelperT<CategoryType>::IsReservedCategory(const CString& category)
{
    LoadAllCategoriesText();
    return category.CompareNoCase(sm_strAllCategories) == 0 || category.CompareNoCase(GetOpenImageCategory()) == 0;
}

// Turns on the download row at the end of the list. A kind of -1 marks the grid as well but adds
// no row, which is how the manager page uses it.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetPremiumContainer(EResourceTypes kind)
{
    m_bDownloadEntries = true;
    m_downloadKind = kind;
    m_grid.SetPremiumContainer();
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetCategory(const CString& category)
{
    LoadAllCategoriesText();
    // All categories are stored as an empty name, the same form that RefreshCategory produces.
    m_strCategory = category.CompareNoCase(sm_strAllCategories) == 0 ? CString() : category;
    if (m_pCollection)
        m_pCollection->FavorCategory(m_strCategory);
    // Before the parent has a window the category is only stored, and RefreshCategoryDropdown
    // selects it once the box is filled.
    if (!m_pParent || !m_pParent->m_hWnd)
        return;
    SelectCategoryInBox();
    // The list comes before the cells, because ResetIcons takes its count from the list.
    BuildResourceList();
    ResetIcons(false);
}

// Tries the ways of belonging to the category from the manager's own record to the collection's
// default, and stops at the first that holds. The second identity string goes back to the caller,
// who makes the sort name from it.
template <class CategoryType>
bool CResourceSelectHelperT<CategoryType>::IsListed(int index, bool allCategories, ITranslationService* translation,
                                                    CString& id2)
{
    // Resources that cannot be categorized are left out unless the picker lists everything. In
    // that case id2 is not filled, so it may be used only after a true result.
    if (!m_bListAll && m_pCollection->GetCapabilities(index, kCanCategorize) == 0)
        return false;
    CString id1, id3;
    m_pCollection->GetIDStrings(index, id1, id2, id3);
    bool in = allCategories;
    if (!in && m_pCategoryMgr)
        in = m_pCategoryMgr->IsInCategory(id1, id2, id3, m_strCategory);
    if (!in)
    {
        // A file's first identity is its folder, whose name may be the category.
        id1 = LastElement(id1);
        // The folder counts only if the service has a translation for its name, and it is the
        // translated name that must equal the category.
        if (translation && translation->Translate(id1))
            in = id1.CompareNoCase(m_strCategory) == 0;
    }
    if (!in)
        in = m_pCollection->GetDefaultCategory(index).CompareNoCase(m_strCategory) == 0;
    // The product id narrows the result further, even when all categories are shown. Collections
    // of another type ignore it.
    if (in && !m_strProductId.IsEmpty())
        if (auto* cache = dynamic_cast<CResourceCollectionFromCache*>(m_pCollection))
            in = cache->GetItemSKUID(index).CompareNoCase(m_strProductId) == 0;
    return in;
}

// Fills m_entries from the collection. The order is fixed: the immediate entry, the resources and
// then the download row. The grid is not touched, so ResetIcons has to follow wherever the grid is
// on screen.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::BuildResourceList()
{
    // Cleared before the test, so that a picker without a collection shows nothing instead of old
    // indexes.
    m_entries.Clear();
    if (!m_pCollection)
        return;
    // Must be the first entry, since SetCurSel by label looks for it in cell 0.
    if (m_pCollection->UsesImmediate())
        m_entries.Append(PickerEntry::kImmediate);
    LoadAllCategoriesText();
    const bool allCategories = m_strCategory.IsEmpty() || m_strCategory == sm_strAllCategories;
    const CComPtr<ITranslationService> translation = ContentTranslation(m_pContext);

    // With a translation service the entries sort by their translated names, numbered presets optionally last.
    struct SGroup
    {
        // The two vectors run in parallel: names[i] is the sort name of indexes[i].
        std::vector<int> indexes;
        std::vector<CString> names;
    } plain, numbered;
    // The collection learns the category before the walk begins, as it also does in SetCategory.
    m_pCollection->FavorCategory(m_strCategory);
    m_pCollection->GetFirstResource();
    for (int index = 0; m_pCollection->GetNextResource(index);)
    {
        CString id2;
        if (!IsListed(index, allCategories, translation, id2))
            continue;
        // Without a translation service the entries keep the collection's order, and the setting
        // for numbered presets has no effect.
        if (!translation)
        {
            m_entries.Append(index);
            continue;
        }
        CString name = SortName(id2, *translation);
        // The test sees the name without its prefix and already translated. "BrushTip_Art_Soft_7"
        // is therefore tested as "Art_Soft_7" if the translation leaves it alone, and counts as
        // numbered.
        SGroup& group = m_bNumberedPresetsAtTail && IsNumberedName(name) ? numbered : plain;
        group.indexes.push_back(index);
        group.names.push_back(std::move(name));
    }
    if (translation)
    {
        // Each group is sorted by itself and the numbered one is added second, so "Art_Soft_7"
        // comes after "Zebra" when the setting is on.
        for (SGroup* group : {&plain, &numbered})
        {
            SortPreset(group->indexes, std::move(group->names));
            m_entries.Append(group->indexes);
        }
    }
    AppendDownloadEntry();
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::AppendDownloadEntry()
{
    // The row needs both the switch and a real kind, and -1 turns it off.
    if (!m_bDownloadEntries || m_downloadKind == -1)
        return;
    const CWnd* main = AfxGetMainWnd();
    // The main window is asked for the state synchronously. Without a main window the state is
    // taken as 0.
    const LRESULT state = main ? main->SendMessage(WM_CONTENT_DOWNLOAD_STATE, 0, m_downloadKind) : 0;
    m_entries.Append(state == kDownloadStateOffered       ? PickerEntry::kDownloadOffered
                     : state == kDownloadStateDownloading ? PickerEntry::kDownloading
                                                          : PickerEntry::kDownloadOther);
    CreateDLStateRowIter();
}

// Sorts the entries by their names, where names[i] belongs to entries[i]. The names come by value
// and are not reordered.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SortPreset(std::vector<int>& entries, std::vector<CString> names)
{
    const size_t count = entries.size();
    if (count < 2)
        return;
    // Rank the names once with the locale; the exchanges then compare ranks, which gives the same order as
    // comparing the names at every step, ties included.
    std::vector<size_t> order(count);
    // Sorts positions instead of the entries, so that each position still leads to both its name
    // and its entry.
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return CompareNames(names[a], names[b]) < 0; });
    std::vector<int> ranks(count);
    bool ties = false;
    // The name first in order keeps the rank 0 it was created with. Each later one gets its place,
    // or the rank before it when the names tie: "b", "B", "a" get the ranks 1, 1, 0.
    for (size_t at = 1; at <= count; ++at)
    {
        const bool tied = at < count && CompareNames(names[order[at - 1]], names[order[at]]) == 0;
        ties = ties || tied;
        if (at < count)
            ranks[order[at]] = tied ? ranks[order[at - 1]] : static_cast<int>(at);
    }
    if (!ties)
    {
        // Without ties the order is unique.
        std::vector<int> sorted(count);
        for (size_t at = 0; at < count; ++at)
            sorted[at] = entries[order[at]];
        entries = std::move(sorted);
        return;
    }
    // These exchanges are not stable, and the order of equal names depends on them. Entries 10,
    // 11, 12 with ranks 1, 1, 0 become 12, 11, 10, where a stable sort would give 12, 10, 11.
    // Replacing the loop would reorder entries whose names tie.
    for (bool exchanged = true; exchanged;)
    {
        // The first pass already sorts everything, and a second one finds nothing to exchange and
        // ends the loop.
        exchanged = false;
        for (size_t i = 0; i + 1 < count; ++i)
            for (size_t j = i + 1; j < count; ++j)
                if (ranks[j] < ranks[i])
                {
                    std::swap(ranks[i], ranks[j]);
                    std::swap(entries[i], entries[j]);
                    exchanged = true;
                }
    }
}

// A cell at or past the end gives 0 and not -1, so the result alone does not show whether the cell
// exists.
template <class CategoryType>
int CResourceSelectHelperT<CategoryType>::GetResourceIndex(UINT_PTR cell) const
{
    return cell < static_cast<UINT_PTR>(m_entries.Count()) ? m_entries.At(static_cast<long long>(cell)) : 0;
}

// Returns the entry and not the cell. It may be one of the pseudo entries, which a caller has to
// tell apart before using it as a resource index.
template <class CategoryType>
int CResourceSelectHelperT<CategoryType>::GetCurSel() const
{
    // While the grid has a window its selection is the truth and refreshes m_currentCell. After
    // the window is gone, the cell read last still answers.
    if (m_grid.m_hWnd)
        m_currentCell = m_grid.CMultiSelectHelper::GetCurSel();
    return m_entries.At(m_currentCell);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetCurSel(int resource)
{
    // A negative resource leads to cell -1, which clears the selection.
    int cell = resource >= 0 ? m_entries.CellOf(resource) : -1;
    if (resource >= 0 && UsesImmediate())
        cell = std::max(cell - 1, 0);
    SelectCell(cell);
}

// Selects just the cell that holds the entry, without the shift that SetCurSel makes while the
// immediate entry is in use.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SelectEntry(int entry)
{
    SelectCell(entry >= 0 ? m_entries.CellOf(entry) : -1);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SelectCell(int cell)
{
    // Kept even without a grid window, so that OnInitDialog can apply it later.
    m_currentCell = cell;
    m_grid.CMultiSelectHelper::SetCurSel(cell);
    // The initial selection follows the current one only in a single-selection grid, and only
    // before the window exists or when there already was an initial selection. Clearing the
    // selection leaves it alone.
    if (!m_grid.IsMultiSelect() && cell >= 0 && (!m_grid.m_hWnd || HasInitialSel()))
        SetInitialSel(m_entries.At(cell));
    UpdateScrollbarPos(&m_grid, SB_VERT, kScrollBarRight, 0);
}

template <class CategoryType>
int CResourceSelectHelperT<CategoryType>::SetCurSel(const CString& label)
{
    if (UsesImmediate() && m_entries.At(0) == PickerEntry::kImmediate)
    {
        // The immediate entry stands for every label; it is its own cell that is selected.
        SelectCell(0);
        // Here 0 is the cell, whereas the return at the end gives the matching entry, or -1.
        return 0;
    }
    int match = -1;
    // Labels need not be unique. The first one in list order wins, compared in its translated form
    // and without regard to case.
    for (const int entry : m_entries.Values())
        if (GetLocalizedLabel(entry).CompareNoCase(label) == 0)
        {
            match = entry;
            break;
        }
    // If no label matches, this clears the selection.
    SetCurSel(match);
    return match;
}

template <class CategoryType>
int CResourceSelectHelperT<CategoryType>::SetDefaultSel()
{
    // Takes whatever is in the first cell, which may be the immediate entry or the download row.
    // An empty list gives -1 and clears the selection.
    const int first = m_entries.IsEmpty() ? -1 : m_entries.At(0);
    SetCurSel(first);
    return first;
}

template <class CategoryType>
bool CResourceSelectHelperT<CategoryType>::UsesImmediate() const
{
    return m_pCollection && m_pCollection->UsesImmediate();
}

template <class CategoryType>
CString CResourceSelectHelperT<CategoryType>::GetLocalizedLabel(int entry) const
{
    // Entries that are no valid index of the collection have an empty label.
    if (!m_pCollection || !m_pCollection->IsValidIndex(entry))
        return {};
    CString label = TakeLabel(m_pCollection->GetLabel(entry));
    if (const CComPtr<ITranslationService> translation = ContentTranslation(m_pContext))
        translation->Translate(label);
    return label;
}

// Collects the names from the category manager and the defaults of all resources, whether or not
// they are listed now. The choice of categories thus does not shrink with the current filter.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::GetAllCategories()
{
    m_categories.clear();
    if (m_pCategoryMgr)
    {
        std::vector<CString> names;
        m_pCategoryMgr->GetAllCategories(names);
        // The set drops names that the manager reports more than once or that a resource repeats.
        m_categories.insert(names.begin(), names.end());
    }
    if (!m_pCollection)
        return;
    m_pCollection->GetFirstResource();
    for (int index = 0; m_pCollection->GetNextResource(index);)
        if (CString category = m_pCollection->GetDefaultCategory(index); !category.IsEmpty())
            m_categories.insert(std::move(category));
}

// Works on m_categories as it stands, so GetAllCategories has to run before it.
template <class CategoryType>
std::vector<CString> CResourceSelectHelperT<CategoryType>::ShownCategoryNames(ICommandExecutionContext* context)
{
    const CComPtr<ITranslationService> translation = ContentTranslation(context);
    std::vector<CString> shown;
    for (const CString& name : m_categories)
    {
        // If "Brushes" translates into "Pinsel" and the set holds both, "Brushes" is dropped and
        // "Pinsel" stays. The original is compared with the set, so the copy alone is translated.
        CString copy = name;
        // A name that translates into another name of the set would show twice; one that translates into itself
        // stays.
        if (translation && translation->Translate(copy) && copy != name && m_categories.contains(copy))
            continue;
        shown.push_back(std::move(copy));
    }
    // Sorted after translation, by character code: capitals come before small letters, unlike the
    // order CompareNames gives the entries.
    std::sort(shown.begin(), shown.end(), [](const CString& a, const CString& b) { return wcscmp(a, b) < 0; });
    return shown;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::GetCategoryStringArray(ICommandExecutionContext* context,
                                                                  CStringArray& names)
{
    {
        const CTeskResourceManager resources(kControlsModule);
        LoadAllCategoriesText();
    }
    names.RemoveAll();
    GetAllCategories();
    // Added outside the sorted names, so it is always the first.
    names.Add(sm_strAllCategories);
    for (const CString& name : ShownCategoryNames(context))
        names.Add(name);
}

// The order of the calls sets the view's index, which m_currentView and the ids of the view menu
// refer to. The structure takes the kind last, unlike the parameters.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::AddViewType(const CString& label, ERESOURCELISTVIEW kind, CSize size,
                                                       bool showLabels, bool secondFlag)
{
    m_viewTypes.push_back({label, size, showLabels, secondFlag, kind});
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::UseTextViews()
{
    // Earlier views are dropped but m_currentView is not reset. If it now lies past the end,
    // CurrentView returns null.
    m_viewTypes.clear();
    // The size of zero is what makes this a text view: ResetIcons then uses one column, and
    // ThisIsJustText returns true.
    AddViewType(LoadControlsString(IDS_VIEW_TEXT), kResourceViewText, CSize(), true, true);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::UseThumbnailViews(SIZE* large, SIZE* small, bool smallLabels)
{
    // Starts from the text view, so the indexes are 0 for text, 1 for large and 2 for small
    // thumbnails.
    UseTextViews();
    AddViewType(LoadControlsString(IDS_VIEW_LARGE_THUMBNAILS), kResourceViewLarge,
                large ? CSize(*large) : CSize(kDefaultLargeThumbnail, kDefaultLargeThumbnail), true, true);
    AddViewType(LoadControlsString(IDS_VIEW_SMALL_THUMBNAILS), kResourceViewSmall,
                small ? CSize(*small) : CSize(kDefaultSmallThumbnail, kDefaultSmallThumbnail), smallLabels, true);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SetCurView(ERESOURCELISTVIEW kind)
{
    const auto found = std::find_if(m_viewTypes.begin(), m_viewTypes.end(),
                                    [kind](const SViewType& view) { return view.kind == kind; });
    // A kind that this picker does not offer leaves the current view unchanged. The grid is not
    // laid out again here.
    if (found != m_viewTypes.end())
        m_currentView = static_cast<int>(found - m_viewTypes.begin());
}

// The pointer leads into m_viewTypes and is void once views are added or replaced, so it should
// not be kept.
template <class CategoryType>
const SViewType* CResourceSelectHelperT<CategoryType>::CurrentView() const
{
    return m_currentView >= 0 && m_currentView < static_cast<int>(m_viewTypes.size()) ? &m_viewTypes[m_currentView]
                                                                                      : nullptr;
}

template <class CategoryType>
ERESOURCELISTVIEW CResourceSelectHelperT<CategoryType>::GetCurView() const
{
    const SViewType* view = CurrentView();
    return view ? view->kind : kResourceViewText;
}

template <class CategoryType>
bool CResourceSelectHelperT<CategoryType>::ThisIsJustText() const
{
    const SViewType* view = CurrentView();
    // A missing view counts as text, in line with GetCurView.
    return !view || view->size.cy == 0;
}

// The returned menu is the caller's to destroy.
template <class CategoryType>
HMENU CResourceSelectHelperT<CategoryType>::CreateViewTypeMenu() const
{
    HMENU menu = ::CreatePopupMenu();
    for (size_t at = 0; at < m_viewTypes.size(); ++at)
    {
        MENUITEMINFOW item{};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
        // Ids start at 1, because TrackPopupMenu returns 0 when nothing was chosen. OnViewButton
        // subtracts the 1 again.
        item.wID = static_cast<UINT>(at + 1);
        item.fState = static_cast<int>(at) == m_currentView ? MFS_CHECKED : MFS_UNCHECKED;
        // The structure wants a pointer to writable text, so the label is copied. The copy has to
        // live until the item is inserted, which takes its own copy.
        std::wstring label(m_viewTypes[at].label.View());
        item.dwTypeData = label.data();
        ::InsertMenuItemW(menu, static_cast<UINT>(at), TRUE, &item);
    }
    return menu;
}

template <class CategoryType>
CString CResourceSelectHelperT<CategoryType>::GetRegistrySubkey() const
{
    int kind = m_resourceType;
    // The picker's own type has priority, and the category manager is asked only when it is
    // negative.
    if (kind < 0 && m_pCategoryMgr)
        kind = m_pCategoryMgr->GetResourceType();
    return GetResourceKeyName(kind);
}

template <class CategoryType>
bool CResourceSelectHelperT<CategoryType>::IsDefaultPreset(const CString& path) const
{
    // Both paths get forward slashes, so they compare equal whichever separator they came with.
    // The comparison still respects case.
    const CString folder = WithSlashes(DefaultPresetsFolder(m_pContext));
    // An empty folder would be a prefix of every path and has no last character to look at below.
    if (folder.IsEmpty())
        return false;
    // With the folder "C:/Presets", "C:/Presets/a" passes because a slash follows the 10 common
    // characters, while "C:/PresetsOld/a" fails on the "O". The folder's own path without a
    // trailing slash fails too.
    const CString file = WithSlashes(path);
    // The folder's own files and those of its subfolders, not those of a folder whose name merely begins alike.
    return file.Left(folder.GetLength()) == folder &&
           (folder[folder.GetLength() - 1] == L'/' ||
            (file.GetLength() > folder.GetLength() && file[folder.GetLength()] == L'/'));
}

// Instantiates the members defined in this file for both category types, so that other files can
// link against them.
template class CResourceSelectHelperT<CComboBox>;
template class CResourceSelectHelperT<CAbstractComboBox>;
