/*
 * Gives a test a directory of its own below the system's temporary folder, created by the
 * constructor and removed by the destructor. Of the two free functions, ListedLabels runs the
 * collection's enumeration and asks LabelOf about each index it yields.
 */
#include "tests/resources/ResourceFolders.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace
{
int g_made = 0;
} // namespace

CResourceFolders::CResourceFolders()
    : m_root(std::filesystem::temp_directory_path() /
             (L"vela-resources-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++g_made)))
{
    // Process ids are reused, so a folder of this name may remain from an earlier run.
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root);
}

CResourceFolders::~CResourceFolders()
{
    // With an error code, remove_all reports a file system error instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

CString CResourceFolders::Folder(const wchar_t* name) const
{
    std::filesystem::create_directories(m_root / name);
    return CString((m_root / name).wstring().c_str()) + L"\\";
}

void CResourceFolders::AddFile(const wchar_t* path, std::string_view contents) const
{
    const std::filesystem::path file = m_root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << contents;
}

std::vector<std::wstring> CResourceFolders::Files() const
{
    std::vector<std::wstring> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(m_root).wstring());
    std::ranges::sort(files);
    return files;
}

std::vector<CString> ListedLabels(VResourceCollection& collection)
{
    std::vector<CString> labels;
    collection.GetFirstResource();
    for (int index; collection.GetNextResource(index);)
        labels.push_back(LabelOf(collection, index));
    return labels;
}

CString LabelOf(VResourceCollection& collection, int index)
{
    // The caller owns the array; the CString is built before the unique_ptr frees it.
    return std::unique_ptr<wchar_t[]>(collection.GetLabel(index)).get();
}
