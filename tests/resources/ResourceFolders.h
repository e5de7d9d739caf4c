// Real folders of resource files for the collections to list, in a fresh temporary folder that ends with the test,
// and what a collection lists.
#pragma once

#include "framework/String.h"
#include "resources/collections/ResourceCollection.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CResourceFolders
{
public:
    CResourceFolders();
    CResourceFolders(const CResourceFolders&) = delete;
    CResourceFolders& operator=(const CResourceFolders&) = delete;
    ~CResourceFolders();

    /// The folder below the root, made if missing, with a trailing backslash.
    CString Folder(const wchar_t* name) const;
    /// Makes a file, its folders too; `path` is relative to the root.
    void AddFile(const wchar_t* path, std::string_view contents = "resource") const;
    /// Every file below the root, relative to it, sorted.
    std::vector<std::wstring> Files() const;

private:
    std::filesystem::path m_root;
};

/// The labels of a collection in list order, as an enumeration gives them.
std::vector<CString> ListedLabels(VResourceCollection& collection);
/// One entry's label.
CString LabelOf(VResourceCollection& collection, int index);
