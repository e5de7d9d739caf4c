/*
 * Times listing a folder of 20,000 brush files through CResourceCollectionFromFiles against a
 * plain FindFirstFileW search of the same folder. FillList declares the CBrushFolder first, so the
 * files are written before anything reads them and removed after the collection is gone. Both
 * sides check their count on each run, so neither can win by missing files.
 */
#include "benchmarks/Benchmark.h"
#include "gallery/host/SampleResources.h"
#include "resources/collections/FileCollection.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace
{
constexpr int kFileCount = 20000;
constexpr EFileLocationsType kBrushFiles = static_cast<EFileLocationsType>(4);

/// A folder of brush files that lasts as long as the object.
class CBrushFolder
{
public:
    // The process id in the folder's name keeps two runs at the same time out of each other's
    // files.
    CBrushFolder()
        : m_folder(std::filesystem::temp_directory_path() /
                   (L"vela-bench-brushes-" + std::to_wstring(::GetCurrentProcessId())))
    {
        std::filesystem::create_directories(m_folder);
        // In no order of their labels, as files arrive in a folder.
        constexpr int kPrimeStride = 7919;
        // The stride shares no factor with 20,000, so each number from 0 to 19,999 comes up once
        // and no file is written twice: 0, 7919, 15838, then 23757 - 20000 = 3757. The largest
        // product, 158,372,081, fits an int.
        for (int i = 0; i < kFileCount; ++i)
            std::ofstream(m_folder / (L"Brush " + std::to_wstring(i * kPrimeStride % kFileCount) + L".brush"));
    }
    CBrushFolder(const CBrushFolder&) = delete;
    CBrushFolder& operator=(const CBrushFolder&) = delete;
    ~CBrushFolder()
    {
        // With an error_code, remove_all reports a file it cannot delete here instead of throwing
        // out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Ends in a backslash, so that a pattern can be appended directly, as the peer's search does.
    CString Path() const { return CString(m_folder.wstring().c_str()) + L"\\"; }

private:
    std::filesystem::path m_folder;
};

/// The peer lists the same folder with the system's own search and nothing more.
SComparison FillList()
{
    const CBrushFolder folder;
    CComPtr<CSampleFileLocations> locations = new CSampleFileLocations;
    locations->AddFolder(kBrushFiles, folder.Path(), L"Brushes");
    CResourceCollectionFromFiles brushes;
    brushes.AddFileType(kBrushFiles);
    brushes.AddExtension(L"brush");
    brushes.m_fileLocations = locations.p;

    return Compare(
        [&] {
            brushes.UpdateList(nullptr);
            brushes.FillList();
            // Indices start at 0, so 19,999 being valid and 20,000 not means exactly 20,000
            // entries.
            if (!brushes.IsValidIndex(kFileCount - 1) || brushes.IsValidIndex(kFileCount))
                throw std::runtime_error("not every file was listed");
        },
        [&] {
            int found = 0;
            WIN32_FIND_DATAW data;
            const HANDLE search = ::FindFirstFileW((folder.Path() + L"*.brush").GetString(), &data);
            // A search that fails leaves the count at 0, which the check below reports.
            if (search != INVALID_HANDLE_VALUE)
            {
                do
                    found += !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
                while (::FindNextFileW(search, &data));
                ::FindClose(search);
            }
            if (found != kFileCount)
                throw std::runtime_error("the search missed files");
        });
}

const SBenchmark kFillList("resources/fill-list", 2, FillList);
} // namespace
