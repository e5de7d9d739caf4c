/*
 * Turns file paths into collection entries, hands their renames, copies, moves and deletions to
 * the shell, and lists the files that a search finds. UpdateList stores paths and labels at
 * matching positions and marks the list stale. The first reader that goes through CheckList then
 * has FillList rebuild m_visible, which maps an entry's index to such a position. The types,
 * extensions and location service must be set before UpdateList. The shell operations leave the
 * stored list as it was, so a change on disk shows only after another UpdateList.
 */
#include "resources/collections/FileCollection.h"

#include "frame/helpers/Paths.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"
#include "resources/collections/ShellFileOperation.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace
{
constexpr const wchar_t* kThumbnailCacheExtension = L"rcf";
constexpr wchar_t kLineFeed = L'\n';

/// From the last dot of the file name on, dot included; empty when it has none.
CString DottedExtension(const CString& fileName)
{
    const int dot = fileName.ReverseFind(L'.');
    return dot < 0 ? CString() : fileName.Mid(dot);
}

/// Whether the name has a dot after its first character: the user then gave an extension of their own.
bool HasOwnExtension(const CString& name)
{
    // The search starts at the second character, so ".png" counts as a name without an extension,
    // while "a.png" has one.
    return name.Find(L'.', 1) > 0;
}

/// The paths of the entries that have files, in the order given.
std::vector<CString> PathsOf(const VResourceCollection& collection, const int* indexes, int count)
{
    std::vector<CString> paths;
    // Entries without a path are dropped, so the result can be shorter than `count` and its
    // positions need not match those in `indexes`.
    for (int i = 0; i < count; ++i)
        if (CString path = collection.GetFileName(indexes[i]); !path.IsEmpty())
            paths.push_back(std::move(path));
    return paths;
}
} // namespace

SPathParts::SPathParts(const CString& path)
{
    // "C:\w\a.png" gives "C:\w" and "a.png". Without a backslash the position is -1, so Mid starts
    // at 0 and takes the whole path.
    const int backslash = path.ReverseFind(L'\\');
    folder = backslash < 0 ? CString() : path.Left(backslash);
    fileName = path.Mid(backslash + 1);
}

bool VResourceCollectionFromFiles::GetTooltip(int index, CString* tip)
{
    // The tip is written only once both parts are known, so a CQException leaves the caller's
    // string untouched. GetLabel hands over an array that must be freed here. An entry without a
    // label shows its path alone, with no empty line before it.
    try
    {
        CString text;
        if (const std::unique_ptr<wchar_t[]> label{GetLabel(index)})
            text = label.get();
        const CString path = GetFileName(index);
        if (!path.IsEmpty())
        {
            if (!text.IsEmpty())
                text += kLineFeed;
            text += path;
        }
        *tip = text;
        return true;
    }
    catch (const CQException&)
    {
        return false;
    }
}

void VResourceCollectionFromFiles::GetIDStrings(int index, CString& id1, CString& id2, CString& id3)
{
    id3.Empty();
    try
    {
        // The path is fetched before any string is assigned; if that raises, all three strings end
        // up empty instead of keeping another entry's values.
        const SPathParts parts(GetFileName(index));
        id1 = parts.folder;
        id2 = parts.fileName;
    }
    catch (const CQException&)
    {
        id1.Empty();
        id2.Empty();
    }
}

int VResourceCollectionFromFiles::GetCapabilities(int index, int wanted)
{
    return GetFileName(index).IsEmpty() ? 0 : wanted & kAllCapabilities;
}

bool VResourceCollectionFromFiles::Rename(int index, const CString& newName, CWnd* parent, CString* newId2,
                                          CString* newId3)
{
    const CString path = GetFileName(index);
    // This also turns away an entry without a file, whose path is empty.
    const int backslash = path.ReverseFind(L'\\');
    if (backslash < 0)
        return false;
    const CString folder = path.Left(backslash + 1);
    const CString oldExtension = DottedExtension(path.Mid(backslash + 1));
    CString target = newName;
    // For "a.png", the name "b" becomes "b.png", "b.PNG" stays as it is, and "b.jpg" becomes
    // "b.jpg.png", so a rename cannot change the file's type.
    const int dot = newName.ReverseFind(L'.');
    if (dot < 0 || newName.Mid(dot).CompareNoCase(oldExtension) != 0)
        target += oldExtension;
    // A name from outside may name another folder, the folder itself or a device, and the shell crashes on one
    // that is too long: such a name never reaches it.
    if (!IsPlainFileName(target) || !FitsInPath(folder, target))
        return false;
    const CString sources[] = {path};
    // Anything short of Done, such as the user stopping it, is a failure here, and the output
    // strings keep their old values.
    if (RunShellFileOperation(EShellFileOperation::Rename, sources, folder + target, parent) != EShellResult::Done)
        return false;
    if (newId2)
        *newId2 = target;
    if (newId3)
        newId3->Empty();
    return true;
}

bool VResourceCollectionFromFiles::Delete(int* indexes, int count, CWnd* parent)
{
    // The paths are collected before the window is disabled, because GetFileName may raise and the
    // guard that enables the window again does not exist yet.
    const std::vector<CString> paths = PathsOf(*this, indexes, count);
    if (parent)
        parent->EnableWindow(FALSE);
    const TScopeExit enableAgain([parent] {
        if (parent)
            parent->EnableWindow(TRUE);
    });
    return RunShellFileOperation(EShellFileOperation::Delete, paths, CString(), parent, /*allowUndo=*/true) !=
           EShellResult::Failed;
}

bool VResourceCollectionFromFiles::Move(int* indexes, int count, const CString& folder, bool& folderIncluded,
                                        CWnd* parent, CString* a, CString* b, CString* c)
{
    return CopyOrMove(false, indexes, count, folder, folderIncluded, parent, a, b, c, nullptr);
}

bool VResourceCollectionFromFiles::Copy(int* indexes, int count, const CString& folder, bool& folderIncluded,
                                        CWnd* parent, CString* a, CString* b, CString* c, const CString* newName)
{
    return CopyOrMove(true, indexes, count, folder, folderIncluded, parent, a, b, c, newName);
}

bool VResourceCollectionFromFiles::CopyOrMove(bool copy, int* indexes, int count, const CString& folder,
                                              bool& folderIncluded, CWnd* parent, CString*, CString*, CString*,
                                              const CString* newName)
{
    // One new name cannot serve several sources, so a renaming copy takes exactly one entry. A
    // move passes no name and never renames.
    const bool renames = copy && newName && !newName->IsEmpty();
    if (renames && count != 1)
        return false;
    std::vector<CString> sources;
    // The folder as given: without its backslash a drive's root "C:" would be the current folder of drive C.
    CString target = folder;
    // Every entry is checked before the shell is called: a single one without a file or with an
    // unfit target refuses the whole operation, and nothing has been copied or moved by then.
    for (int i = 0; i < count; ++i)
    {
        CString path = GetFileName(indexes[i]);
        if (path.ReverseFind(L'\\') < 0)
            return false;
        CString fileName = SPathParts(path).fileName;
        if (renames)
        {
            fileName = *newName;
            // Unlike Rename, a copy accepts another extension: for "a.png", "b" becomes "b.png"
            // but "b.jpg" stays "b.jpg".
            if (!HasOwnExtension(*newName))
                fileName += DottedExtension(SPathParts(path).fileName);
            // With a new name the shell's target is the full path of the new file; otherwise it is
            // the folder.
            target = CombinePath(folder, fileName);
        }
        // As for a rename: a new name from outside must name a file in the folder, and no target may be too long
        // for the shell.
        if ((renames && !IsPlainFileName(fileName)) || !FitsInPath(folder, fileName))
            return false;
        sources.push_back(std::move(path));
    }
    const auto operation = copy ? EShellFileOperation::Copy : EShellFileOperation::Move;
    if (RunShellFileOperation(operation, sources, target, parent) != EShellResult::Done)
        return false;
    // Set only on success; after a failure the caller's flag holds whatever it held before.
    folderIncluded = IsFolderIncluded(folder);
    return true;
}

bool CResourceCollectionFromFiles::SSystemNoCaseLess::operator()(const CString& a, const CString& b) const
{
    // Comparing by the system locale keeps the set's order independent of the user's locale. "PNG"
    // and "png" are neither less than the other, so the set holds them as one. A failed comparison
    // returns 0, which counts as not less.
    return ::CompareStringW(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a.GetString(), a.GetLength(), b.GetString(),
                            b.GetLength()) == CSTR_LESS_THAN;
}

void CResourceCollectionFromFiles::AddExtensions(const wchar_t** extensions, int count)
{
    for (int i = 0; i < count; ++i)
        AddExtension(extensions[i]);
}

CString CResourceCollectionFromFiles::GetFileName(const wchar_t* label)
{
    CheckList();
    if (!label)
        return {};
    // Only visible entries are searched, so a file merged away behind another with the same label
    // is not found by its own spelling.
    for (const int position : m_visible)
        if (m_labels[position] == label)
            return m_paths[position];
    return {};
}

CString CResourceCollectionFromFiles::ResourceNameFromFile(const CString& baseName) const
{
    return baseName;
}

bool CResourceCollectionFromFiles::IsFileIncluded(CString, CString) const
{
    return true;
}

void CResourceCollectionFromFiles::FillList()
{
    // The old entries must go first, since AppendSortedEntries adds behind what is there. The list
    // is marked filled last, so an exception on the way leaves it stale and the next reader tries
    // again.
    ClearVisible();
    AppendSortedEntries(0);
    MarkFilled();
}

bool CResourceCollectionFromFiles::IsValidIndex(int index)
{
    CheckList();
    return index >= 0 && index < VisibleCount();
}

wchar_t* CResourceCollectionFromFiles::GetLabel(int index)
{
    // VisibleLabel does no range check, so this test must come first; it also fills a stale list.
    if (!IsValidIndex(index))
        return nullptr;
    return NewLabel(VisibleLabel(index));
}

CString CResourceCollectionFromFiles::GetDefaultCategory(int index)
{
    const SResourceFolder* record = FindFolder(GetFolderPart(GetFileName(index)));
    return record ? record->defaultCategory : CString();
}

void CResourceCollectionFromFiles::GetFirstResource()
{
    CheckList();
    m_cursor.Restart();
}

bool CResourceCollectionFromFiles::GetNextResource(int& index)
{
    // Does not refill a stale list itself: GetFirstResource has to come first, both to fill it and
    // to restart the cursor.
    return m_cursor.Next(index, VisibleCount());
}

void CResourceCollectionFromFiles::UpdateList(CWnd*)
{
    // Cleared before the service is checked, so a failed update leaves an empty list, not the old
    // one.
    ClearFiles();
    // An owner that never set the host's service gets an error it can catch, not a call through null.
    if (!m_fileLocations)
        throw CQException(kTeskMissingObject);
    const CString mask = SearchMask();
    for (const EFileLocationsType type : m_fileTypes)
    {
        std::vector<SFoundFile> files;
        std::vector<SResourceFolder> folders;
        m_fileLocations->FindFiles(type, mask, files, folders);
        for (const SFoundFile& file : files)
            KeepFoundFile(file.path);
        m_folders.insert(m_folders.end(), folders.begin(), folders.end());
    }
    // ClearFiles emptied the index, so a search that raises part way leaves no index entry
    // pointing at a missing record.
    RebuildFolderIndex();
}

bool CResourceCollectionFromFiles::AllowDuplicates(bool allow)
{
    // The old setting is returned so that a caller can restore it. Setting the same value again
    // costs no rebuild.
    const bool previous = m_allowDuplicates;
    if (allow != previous)
    {
        m_allowDuplicates = allow;
        m_stale = true;
    }
    return previous;
}

void CResourceCollectionFromFiles::FavorCategory(CString category)
{
    if (category.CompareNoCase(m_favoredCategory) == 0)
        return;
    m_favoredCategory = category;
    // With duplicates allowed nothing is merged, so the favoured category has no effect on the
    // list. Switching duplicates off marks it stale anyway.
    if (!m_allowDuplicates)
        m_stale = true;
}

CString CResourceCollectionFromFiles::GetFileName(int index) const
{
    CheckList();
    return index >= 0 && index < VisibleCount() ? m_paths[m_visible[index]] : CString();
}

bool CResourceCollectionFromFiles::IsFolderIncluded(CString folder) const
{
    const SResourceFolder* record = FindFolder(folder);
    return record && record->included;
}

void CResourceCollectionFromFiles::CheckList() const
{
    // Const readers fill the list on demand. Until MarkFilled runs the list is still stale, so
    // nothing that FillList calls before then may come back through CheckList: it would recurse
    // without end.
    if (m_stale)
        const_cast<CResourceCollectionFromFiles*>(this)->FillList();
}

bool CResourceCollectionFromFiles::CategoryMatches(const CString& path) const
{
    // With no favoured category every file matches, so the first of each label stays listed.
    if (m_favoredCategory.IsEmpty())
        return true;
    const SPathParts parts(path);
    if (m_categoryManager &&
        m_categoryManager->IsInCategory(parts.folder, parts.fileName, CString(), m_favoredCategory))
        return true;
    // A no from the category manager is not final: the folder's default category can still match.
    // The lookup needs the backslash that SPathParts dropped. A file whose folder has no record
    // counts as matching.
    const SResourceFolder* record = FindFolder(parts.folder + L"\\");
    return !record || record->defaultCategory.CompareNoCase(m_favoredCategory) == 0;
}

void CResourceCollectionFromFiles::ClearFiles()
{
    m_paths.RemoveAll();
    m_labels.RemoveAll();
    m_folders.clear();
    m_folderIndex.clear();
    m_stale = true;
}

void CResourceCollectionFromFiles::RebuildFolderIndex()
{
    m_folderIndex.clear();
    // emplace does not overwrite, so of two records for one folder, ignoring case, the earlier one
    // is kept.
    for (size_t i = 0; i < m_folders.size(); ++i)
        m_folderIndex.emplace(m_folders[i].folder, i);
}

void CResourceCollectionFromFiles::AppendSortedEntries(int first) const
{
    std::vector<int> order(std::max(0, m_labels.GetSize() - first));
    std::iota(order.begin(), order.end(), first);
    // The sort brings labels that differ only in case together, which the merging below relies on.
    // Being stable, it keeps them in the order they were found, and that decides which is first.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_labels[a].CompareNoCase(m_labels[b]) < 0; });
    if (m_allowDuplicates)
    {
        m_visible.insert(m_visible.end(), order.begin(), order.end());
        return;
    }
    // Entries that were visible before this call are never merged with the new ones. The size test
    // also keeps back() from being called on an empty list.
    const size_t groupsBefore = m_visible.size();
    bool groupMatches = false;
    bool groupTested = false;
    for (const int position : order)
    {
        const bool startsGroup =
            m_visible.size() == groupsBefore || m_labels[position].CompareNoCase(m_labels[m_visible.back()]) != 0;
        if (startsGroup)
        {
            m_visible.push_back(position);
            groupTested = false;
            continue;
        }
        // The kept entry's category is tested only when a second file with its label turns up, and
        // once per label. Take "Oak" (0), "ash" (1) and "oak" (2) with only 2 in the favoured
        // category: the order is 1, 0, 2, then 2 replaces 0, and the list is 1, 2.
        if (!groupTested)
        {
            groupMatches = CategoryMatches(m_paths[m_visible.back()]);
            groupTested = true;
        }
        if (!groupMatches && CategoryMatches(m_paths[position]))
        {
            m_visible.back() = position;
            groupMatches = true;
        }
    }
}

CString CResourceCollectionFromFiles::SearchMask() const
{
    // One extension gives a mask such as "*.png". None or several give "*.*", and KeepFoundFile
    // then sorts out the several.
    return CString(L"*.") + (m_extensions.size() == 1 ? *m_extensions.begin() : CString(L"*"));
}

void CResourceCollectionFromFiles::KeepFoundFile(const CString& path)
{
    const SPathParts parts(path);
    const int dot = parts.fileName.ReverseFind(L'.');
    const CString baseName = dot < 0 ? parts.fileName : parts.fileName.Left(dot);
    const CString extension = dot < 0 ? CString() : parts.fileName.Mid(dot + 1);
    // With one extension the mask has already chosen; with none, any file will do.
    if (m_extensions.size() > 1 && !m_extensions.contains(extension))
        return;
    if (extension.CompareNoCase(kThumbnailCacheExtension) == 0)
        return;
    if (!IsFileIncluded(parts.folder, parts.fileName))
        return;
    // Path and label are added together, as both arrays share one position. "Oak.v2.png" passes
    // "Oak.v2" on as the base name.
    m_paths.Add(path);
    m_labels.Add(ResourceNameFromFile(baseName));
}

const SResourceFolder* CResourceCollectionFromFiles::FindFolder(const CString& folder) const
{
    // The pointer leads into m_folders and holds only until the records change.
    const auto found = m_folderIndex.find(folder);
    return found == m_folderIndex.end() ? nullptr : &m_folders[found->second];
}
