// The example editor's brushes: the tips that it writes into the user's folder, and the folder's files as the
// collections find them.
#include "examples/editor/Brushes.h"
#include "examples/editor/PictureFiles.h"
#include "tests/support/ControlTest.h"

#include <filesystem>
#include <fstream>

namespace
{
class ExampleBrushesTest : public CControlTest
{
protected:
    ~ExampleBrushesTest() override { std::filesystem::remove_all(folder); }

    std::vector<CString> Found(EFileLocationsType type, const wchar_t* mask)
    {
        std::vector<SFoundFile> files;
        std::vector<SResourceFolder> folders;
        EXPECT_TRUE(locations->FindFiles(type, mask, files, folders).Succeeded());
        std::vector<CString> names;
        for (const SFoundFile& file : files)
            names.push_back(file.path.Mid(path.GetLength()));
        std::sort(names.begin(), names.end());
        return names;
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("example-brushes-" + std::to_string(::GetCurrentProcessId())) / "Brushes";
    const CString path = CString((folder.wstring() + L"\\").c_str());
    CComPtr<CBrushLocations> locations = CBrushLocations::Make(path);
};

TEST_F(ExampleBrushesTest, EachTipIsAPictureOfInkOnWhiteAndTheUsersOwnFilesStay)
{
    std::filesystem::create_directories(folder);
    {
        std::ofstream(folder / "Hard round 6.bmp") << "the user's own";
    }
    ASSERT_TRUE(MakeBrushTips(path)) << "into a folder that is there";
    EXPECT_EQ(Found(kBrushFiles, L"*.bmp"),
              (std::vector<CString>{L"Airbrush 15.bmp", L"Hard round 12.bmp", L"Hard round 6.bmp", L"Soft round 14.bmp",
                                    L"Soft round 8.bmp"}));
    EXPECT_EQ(std::filesystem::file_size(folder / "Hard round 6.bmp"), std::string("the user's own").size());

    const CComPtr<IFileUtility> files = new CPictureFiles;
    CRowIterator tip;
    ASSERT_EQ(files->ReadImageFile(path + L"Hard round 12.bmp", tip), kTeskSuccess);
    ASSERT_EQ(tip.GetSize(), CSize(32, 32));
    const auto colourAt = [&](int x, int y) {
        const BYTE* pixel = tip.GetRow(y) + 3 * x;
        return RGB(pixel[2], pixel[1], pixel[0]);
    };
    EXPECT_EQ(colourAt(16, 16), RGB(0x3B, 0x43, 0x50)) << "the middle";
    EXPECT_EQ(colourAt(0, 0), RGB(255, 255, 255)) << "a corner";
    EXPECT_EQ(colourAt(3, 16), RGB(255, 255, 255)) << "beyond the radius";
}

TEST_F(ExampleBrushesTest, TheFolderIsMadeWhenMissingAndAnswersOnlyForBrushes)
{
    ASSERT_TRUE(MakeBrushTips(path)) << "with the folder above it missing too";
    EXPECT_EQ(Found(kBrushFiles, L"Soft*.bmp"), (std::vector<CString>{L"Soft round 14.bmp", L"Soft round 8.bmp"}));
    EXPECT_EQ(Found(kFileLocationPresets, L"*.*"), std::vector<CString>{});
}
} // namespace
