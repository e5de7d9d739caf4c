// Resource files whose names come from the disk, as the resource collections list them, and new names for them
// that come from the user.
#include "framework/File.h"
#include "gallery/host/SampleResources.h"
#include "resources/collections/FileCollection.h"
#include "tests/fuzz/FuzzRun.h"
#include "tests/support/ShellCalls.h"

#include <string_view>

namespace
{
constexpr auto kBrushes = static_cast<EFileLocationsType>(4);
constexpr size_t kMostFiles = 4;
/// A name with these would make or name a file outside the folder, which no folder listing gives.
constexpr const wchar_t* kNotInNames = L"\\/:";
/// The longest name of a folder's entry.
constexpr int kLongestFileName = 255;

CString MakeFolder()
{
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    const CString folder = CString(temp) + L"fuzz-resources\\";
    ::CreateDirectoryW(folder, nullptr);
    return folder;
}

/// The lines of an input, as UTF-8.
std::vector<CString> LinesOf(std::span<const BYTE> input)
{
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    std::vector<CString> lines;
    for (size_t start = 0; start < text.size();)
    {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(CString::FromUtf8(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

/// The files of the names that the file system takes; a device's name would open the device.
std::vector<CString> MakeFiles(const CString& folder, const std::vector<CString>& names)
{
    std::vector<CString> made;
    for (const CString& name : names)
    {
        if (made.size() == kMostFiles)
            break;
        if (name.IsEmpty() || name.FindOneOf(kNotInNames) >= 0 || IsDeviceName(name))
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

/// Whether a target that the shell was handed names a file in the folder, neither a device nor too long for it.
bool IsFileInFolder(const CString& target, const CString& folder)
{
    const CString name = target.Mid(folder.GetLength());
    return target.Left(folder.GetLength()).CompareNoCase(folder) == 0 && !name.IsEmpty() &&
           name.FindOneOf(kNotInNames) < 0 && !IsDeviceName(name) && name.GetLength() <= kLongestFileName &&
           target.GetLength() < MAX_PATH;
}

/// Each line of the input is the new name of a rename and a copy of the first entry. The shell is only asked, and
/// refuses.
void RenameAndCopy(CResourceCollectionFromFiles& collection, const CString& folder, const std::vector<CString>& names)
{
    if (!collection.IsValidIndex(0))
        return;
    const CShellCalls shell(/*passOn=*/false);
    for (const CString& name : names)
    {
        int first = 0;
        bool included = false;
        EXPECT_FALSE(collection.Rename(first, name, nullptr, nullptr, nullptr));
        // Without a name, a copy goes into the folder under its own.
        if (!name.IsEmpty())
        {
            EXPECT_FALSE(collection.Copy(&first, 1, folder, included, nullptr, nullptr, nullptr, nullptr, &name));
        }
    }
    for (const CShellCalls::SCall& call : shell.calls)
    {
        ASSERT_EQ(call.to.size(), 1u);
        EXPECT_TRUE(IsFileInFolder(call.to.front(), folder)) << call.to.front().ToUtf8();
    }
}

TEST_F(Fuzz, resource_files)
{
    const CString folder = MakeFolder();
    const auto seeds = LoadCorpus(L"resource_files");
    RunFuzz({"resource_files", seeds, [&](std::span<const BYTE> input) {
                 const std::vector<CString> names = LinesOf(input);
                 const std::vector<CString> files = MakeFiles(folder, names);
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
                 RenameAndCopy(collection, folder, names);
                 for (const CString& file : files)
                     ::DeleteFileW(file);
                 return listed > 0;
             }});
    ::RemoveDirectoryW(folder);
}
} // namespace
