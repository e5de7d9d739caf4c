/*
 * Lists a command's presets, asking the command both for the list and for the file name that goes
 * with a preset name. UpdateList stores labels and paths as parallel arrays, and FillList arranges
 * the visible order from them. The derived collections store entries without a file at the front
 * and run each preset through a filter that can relabel or drop it.
 */
#include "resources/collections/PresetCollection.h"

namespace
{
constexpr int kDefaultPosition = 0;
constexpr int kLastUsedPosition = 1;
/// The entry in the special mode keeps what follows the prefix and its separator.
constexpr int kSeparatorLength = 1;
} // namespace

CResourceCollectionFromPresets::~CResourceCollectionFromPresets()
{
    m_pCommand.Release();
    m_pContext.Release();
}

// The out parameter is itself the loop counter, so a match returns with it in place. It counts
// visible entries, so the result is a position in the listing, not in m_labels.
void CResourceCollectionFromPresets::FindByName(CString& name, int& index)
{
    CheckList();
    for (index = 0; index < VisibleCount(); ++index)
        if (VisibleLabel(index).CompareNoCase(name) == 0)
            return;
    index = -1;
}

CString CResourceCollectionFromPresets::GetFirstPreset()
{
    return m_labels.IsEmpty() ? CString() : m_labels[0];
}

void CResourceCollectionFromPresets::UpdateList(CWnd*)
{
    ClearFiles();
    ListPresets(m_labels, m_paths, m_folders);
    RebuildFolderIndex();
}

bool CResourceCollectionFromPresets::Rename(int index, const CString& newName, CWnd* parent, CString* newId2,
                                            CString* newId3)
{
    return CResourceCollectionFromFiles::Rename(index, PresetFileName(newName), parent, newId2, newId3);
}

bool CResourceCollectionFromPresets::Copy(int* indexes, int count, const CString& folder, bool& folderIncluded,
                                          CWnd* parent, CString* a, CString* b, CString* c, const CString* newName)
{
    // A null or empty name is passed on as it is, without asking the command to make a file name
    // of it.
    if (!newName || newName->IsEmpty())
        return CResourceCollectionFromFiles::Copy(indexes, count, folder, folderIncluded, parent, a, b, c, newName);
    const CString fileName = PresetFileName(*newName);
    return CResourceCollectionFromFiles::Copy(indexes, count, folder, folderIncluded, parent, a, b, c, &fileName);
}

void CResourceCollectionFromPresets::ListPresets(CStringArray& names, CStringArray& paths,
                                                 std::vector<SResourceFolder>& folders)
{
    if (!m_pCommand)
        throw CQException(kTeskMissingObject);
    m_pCommand->GetPresetList(m_pContext, names, kPresetListKind, kFileLocationPresets, paths, folders);
}

CString CResourceCollectionFromPresets::PresetFileName(const CString& name)
{
    if (!m_pCommand)
        throw CQException(kTeskMissingObject);
    CString fileName;
    // With saving off, the command's save call serves only for the file name that it writes to
    // fileName.
    m_pCommand->SavePreset(m_pContext, name, fileName, kPresetListKind, kFileLocationPresets, /*save=*/false);
    return fileName;
}

void CResourceCollectionPresetWithStrings::SetLastUsedString(CString text)
{
    m_lastUsedText = text;
    m_leadingEntries = 2;
}

void CResourceCollectionPresetWithStrings::UpdateList(CWnd*)
{
    UpdateWithFilter([](const CString& name) { return std::optional(name); });
}

void CResourceCollectionPresetWithStrings::UpdateWithFilter(const PresetFilter& filter)
{
    ClearFiles();
    // Reset before ListPresets, which can throw: FillList then finds no leading entries and shows
    // an empty list. The real count is stored only once the arrays are complete.
    m_storedLeading = 0;
    m_lastUsedListed = false;
    CStringArray names;
    CStringArray paths;
    ListPresets(names, paths, m_folders);
    RebuildFolderIndex();
    // The order must match kDefaultPosition and kLastUsedPosition, and each label needs a path,
    // even an empty one, to keep the arrays aligned.
    m_paths.Add(CString());
    m_labels.Add(m_defaultText);
    if (m_leadingEntries == 2)
    {
        m_paths.Add(CString());
        m_labels.Add(m_lastUsedText);
    }
    for (int i = 0; i < names.GetSize(); ++i)
    {
        if (const std::optional<CString> label = filter(names[i]))
        {
            m_paths.Add(i < paths.GetSize() ? paths[i] : CString());
            m_labels.Add(*label);
        }
    }
    m_storedLeading = m_leadingEntries;
    m_lastUsedListed = m_lastUsedShown && m_leadingEntries == 2;
}

void CResourceCollectionPresetWithStrings::FillList()
{
    ClearVisible();
    if (m_storedLeading > 0)
    {
        // With both leading entries stored at 0 and 1, and presets B and A at 2 and 3, sorting
        // gives 3, 2. The default and then the last-used entry go to the front, which ends as 1,
        // 0, 3, 2. A stored but hidden last-used entry still stays out of the sort.
        AppendSortedEntries(m_storedLeading);
        InsertVisibleAtFront(kDefaultPosition);
        if (m_lastUsedListed)
            InsertVisibleAtFront(kLastUsedPosition);
    }
    MarkFilled();
}

CString CResourceCollectionPresetWithStrings::GetDefaultCategory(int index)
{
    if (index >= 0 && index < ListedLeadingCount())
        return {};
    return CResourceCollectionFromPresets::GetDefaultCategory(index);
}

int CResourceCollectionPresetWithStrings::ListedLeadingCount() const
{
    if (m_storedLeading == 0)
        return 0;
    return m_lastUsedListed ? 2 : 1;
}

void CResourceCollectionPresetForRezuv::UpdateList(CWnd*)
{
    const CString prefix = m_prefix;
    const int prefixLength = prefix.GetLength();
    if (!m_specialMode)
    {
        UpdateWithFilter([&](const CString& name) -> std::optional<CString> {
            // Every name begins with an empty prefix, so without the length check an unset prefix
            // would leave out all presets.
            if (prefixLength > 0 && name.Left(prefixLength) == prefix)
                return std::nullopt;
            return name;
        });
        return;
    }
    UpdateWithFilter([&](const CString& name) -> std::optional<CString> {
        if (name.Left(prefixLength) != prefix)
            return std::nullopt;
        // With the prefix "ab", "ab-Soft" is listed as "Soft": three characters go, whatever the
        // separator is.
        return name.Mid(prefixLength + kSeparatorLength);
    });
}
