// Resource files whose names come from the disk, as the resource collections list them.
#include "gallery/host/SampleResources.h"
#include "resources/collections/FileCollection.h"
#include "tests/fuzz/FuzzRun.h"

#include <string_view>

namespace
{
constexpr auto kBrushes = static_cast<EFileLocationsType>(4);
constexpr size_t kMostFiles = 4;
/// A name with these would make or name a file outside the folder, which no folder listing gives.
constexpr const wchar_t* kNotInNames = L"\\/:";

CString MakeFolder()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const CString folder = CString(temp) + L"fuzz-resources\\";
    ::CreateDirectoryW(folder, nullptr);
    return folder;
}

/// The names of the files of an input: its lines as UTF-8, of which those that the file system takes become files.
std::vector<CString> MakeFiles(const CString& folder, std::span<const BYTE> input)
{
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    std::vector<CString> made;
    for (size_t start = 0; start < text.size() && made.size() < kMostFiles;)
    {
        const size_t end = std::min(text.find('\n', start), text.size());
        const CString name = CString::FromUtf8(text.substr(start, end - start));
        start = end + 1;
        if (name.IsEmpty() || name.FindOneOf(kNotInNames) >= 0)
            continue;
        const HANDLE file =
            ::CreateFileW(folder + name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            continue;
        ::CloseHandle(file);
        made.push_back(folder + name);
    }
    return made;
}

TEST_F(Fuzz, resource_files)
{
    const CString folder = MakeFolder();
    const auto seeds = LoadCorpus(L"resource_files");
    RunFuzz({"resource_files", seeds, [&](std::span<const BYTE> input) {
                 const std::vector<CString> files = MakeFiles(folder, input);
                 const CComPtr<CSampleFileLocations> locations = new CSampleFileLocations;
                 locations->AddFolder(kBrushes, folder, L"Brushes");
                 CResourceCollectionFromFiles collection;
                 collection.m_fileLocations = locations.p;
                 collection.AddFileType(kBrushes);
                 const wchar_t* extensions[] = {L"brush", L"RCF"};
                 collection.AddExtensions(extensions, static_cast<int>(std::size(extensions)));
                 collection.UpdateList(nullptr);

                 int listed = 0;
                 for (int index = 0; collection.IsValidIndex(index); ++index, ++listed)
                 {
                     if (!collection.GetLabel(index))
                     {
                         ADD_FAILURE() << "a listed file has a label";
                         break;
                     }
                     const CString label = collection.GetLabel(index);
                     CString tip, id1, id2, id3;
                     EXPECT_TRUE(collection.GetTooltip(index, &tip));
                     collection.GetIDStrings(index, id1, id2, id3);
                     EXPECT_EQ(id1 + L"\\", folder);
                     EXPECT_EQ(collection.GetDefaultCategory(index), L"Brushes");
                     EXPECT_EQ(collection.GetFileName(label).Left(folder.GetLength()), folder);
                 }
                 EXPECT_LE(listed, static_cast<int>(files.size()));
                 for (const CString& file : files)
                     ::DeleteFileW(file);
                 return listed > 0;
             }});
    ::RemoveDirectoryW(folder);
}
} // namespace
