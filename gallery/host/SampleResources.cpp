/*
 * Answers searches for resource files, keeps category names for resources, and offers a command's
 * presets. CSampleFileLocations and CSamplePresetCommand both search through ListFiles, which
 * reads the disk at each call, so new files show up without a refresh. They differ over a missing
 * folder: the first goes on, the second stops with an error. The category manager stands apart and
 * works in memory only.
 */
#include "gallery/host/SampleResources.h"

#include <algorithm>
#include <functional>

namespace
{
/// The files (not folders) in a folder that match the mask, as the system lists them. False when the folder is missing.
bool ListFiles(const CString& folder, const wchar_t* mask, const std::function<void(const CString&)>& found)
{
    // FindFirstFileW fails both for a missing folder and for a mask that matches nothing, so the
    // folder is tested on its own first.
    if (::GetFileAttributesW(folder.GetString()) == INVALID_FILE_ATTRIBUTES)
        return false;
    WIN32_FIND_DATAW data;
    const HANDLE search = ::FindFirstFileW((folder + mask).GetString(), &data);
    // The folder exists but nothing matches, which counts as success.
    if (search == INVALID_HANDLE_VALUE)
        return true;
    // FindFirstFileW has already put the first entry into data, so it is handled before
    // FindNextFileW is called.
    do
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            found(data.cFileName);
    while (::FindNextFileW(search, &data));
    ::FindClose(search);
    return true;
}
} // namespace

void CSampleFileLocations::AddFolder(EFileLocationsType type, const CString& folder, const CString& defaultCategory,
                                     bool included)
{
    // A multimap keeps entries with equal keys in the order they were added; FindFiles relies on
    // this for its folder order.
    m_folders.emplace(type, SResourceFolder{folder, included, false, defaultCategory});
}

CErrorAutoThrow CSampleFileLocations::FindFiles(EFileLocationsType type, const wchar_t* mask,
                                                std::vector<SFoundFile>& files, std::vector<SResourceFolder>& folders)
{
    // A type without folders gives an empty range, and so success with nothing added.
    const auto [first, last] = m_folders.equal_range(type);
    for (auto it = first; it != last; ++it)
    {
        const SResourceFolder& record = it->second;
        // The result is dropped, so a missing folder adds no files but is still reported in
        // folders. Both vectors are appended to, not cleared.
        ListFiles(record.folder, mask, [&](const CString& name) { files.push_back({record.folder + name}); });
        folders.push_back(record);
    }
    return kTeskSuccess;
}

void CSampleCategoryMgr::AddToCategory(const CString& id1, const CString& id2, const CString& id3,
                                       const CString& category)
{
    // The first spelling stays: adding "red" after "Red" changes nothing.
    if (!IsInCategory(id1, id2, id3, category))
        m_categories[{id1, id2, id3}].push_back(category);
}

void CSampleCategoryMgr::RemoveFromCategory(const CString& id1, const CString& id2, const CString& id3,
                                            const CString& category)
{
    // For an unknown resource the index operator creates an empty list, which the queries below
    // treat like no entry.
    std::erase_if(m_categories[{id1, id2, id3}], [&](const CString& name) { return SameName(name, category); });
}

bool CSampleCategoryMgr::IsInCategory(const CString& id1, const CString& id2, const CString& id3,
                                      const CString& category)
{
    // Uses find, not the index operator, so that asking does not create entries.
    const auto found = m_categories.find({id1, id2, id3});
    return found != m_categories.end() &&
           std::ranges::any_of(found->second, [&](const CString& name) { return SameName(name, category); });
}

void CSampleCategoryMgr::GetCategories(const CString& id1, const CString& id2, const CString& id3,
                                       std::vector<CString>& names)
{
    const auto found = m_categories.find({id1, id2, id3});
    names = found == m_categories.end() ? std::vector<CString>() : found->second;
}

// Collects the categories in use, each once ignoring case, in the spelling met first. A category
// disappears from here when its last resource is removed from it.
void CSampleCategoryMgr::GetAllCategories(std::vector<CString>& names)
{
    names.clear();
    for (const auto& [id, categories] : m_categories)
        for (const CString& category : categories)
            if (std::ranges::none_of(names, [&](const CString& name) { return SameName(name, category); }))
                names.push_back(category);
}

CSamplePresetCommand::CSamplePresetCommand(const CString& extension, const CString& folder,
                                           const CString& defaultCategory)
    : m_extension(extension)
{
    // The constructor adds the first folder, so m_folders is never empty and GetPresetPath can use
    // front().
    AddFolder(folder, defaultCategory);
}

void CSamplePresetCommand::AddFolder(const CString& folder, const CString& defaultCategory)
{
    m_folders.push_back({folder, true, false, defaultCategory});
}

CErrorAutoThrow CSamplePresetCommand::GetPresetList(ICommandExecutionContext*, CStringArray& names, int,
                                                    EFileLocationsType, CStringArray& paths,
                                                    std::vector<SResourceFolder>& folders)
{
    const CString mask = L"*." + m_extension;
    for (const SResourceFolder& record : m_folders)
    {
        const bool exists = ListFiles(record.folder, mask.GetString(), [&](const CString& name) {
            // Cuts the extension and its dot: "Default.preset" has 14 characters, and 14 - 6 - 1
            // leaves "Default". Names and paths grow together, so new entries pair up in order.
            names.Add(name.Left(name.GetLength() - m_extension.GetLength() - 1));
            paths.Add(record.folder + name);
        });
        // Names and paths from earlier folders stay in the outputs; the missing folder is not
        // recorded and later ones are not searched.
        if (!exists)
            return kTeskFileNotFound;
        folders.push_back(record);
    }
    return kTeskSuccess;
}

CErrorAutoThrow CSamplePresetCommand::SavePreset(ICommandExecutionContext*, const CString& name, CString& fileName, int,
                                                 EFileLocationsType, bool save)
{
    if (save)
        return kTeskBadArgument;
    fileName = name + L"." + m_extension;
    return kTeskSuccess;
}

CErrorAutoThrow CSamplePresetCommand::GetPresetPath(ICommandExecutionContext*, const CString& name, CString& path, int,
                                                    EFileLocationsType, bool withFolder)
{
    if (failPresetPath)
        return kTeskBadArgument;
    // Built from the name alone, without checking that such a file exists.
    path = name + L"." + m_extension;
    if (withFolder)
        path = m_folders.front().folder + path;
    return kTeskSuccess;
}

CErrorAutoThrow CSamplePresetCommand::GetParameterRepository(IParameterRepository** repository, bool)
{
    *repository = m_repository;
    // The caller receives a reference of its own. When no repository is set, it gets null and
    // still success.
    if (*repository)
        (*repository)->AddRef();
    return kTeskSuccess;
}

CErrorAutoThrow CSamplePresetCommand::SetParameterRepository(IParameterRepository* repository)
{
    // The smart pointer releases the previous repository and holds the new one; null clears it.
    m_repository = repository;
    return kTeskSuccess;
}
