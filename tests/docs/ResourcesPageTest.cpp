// What the resources' page shows of the example editor: its palette window, which holds a picker over a folder of
// picture files, shown with their thumbnails.
#include "examples/editor/PictureFileCollection.h"
#include "examples/editor/ResourcePalette.h"
#include "gallery/host/SampleFileUtility.h"
#include "gallery/host/SampleResources.h"
#include "tests/support/ControlTest.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace
{
constexpr auto kBrushFiles = static_cast<EFileLocationsType>(4);
constexpr int kPaletteId = 1003;
constexpr int kPictureSide = 32;
/// The pictures' colour, which nothing else on the screen has.
constexpr COLORREF kPictureColour = RGB(0x20, 0xB0, 0x60);

/// A 24-bit bottom-up BMP of one colour.
void WritePicture(const std::filesystem::path& path, COLORREF colour)
{
    const int rowBytes = (kPictureSide * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    file.bfType = 0x4D42; // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + rowBytes * kPictureSide;
    info = {sizeof info, kPictureSide, kPictureSide, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint8_t> row(rowBytes);
    for (int x = 0; x < kPictureSide; ++x)
    {
        row[3 * x] = GetBValue(colour);
        row[3 * x + 1] = GetGValue(colour);
        row[3 * x + 2] = GetRValue(colour);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    for (int y = 0; y < kPictureSide; ++y)
        out.write(reinterpret_cast<const char*>(row.data()), rowBytes);
}

class ResourcesPageTest : public CControlTest
{
protected:
    ResourcesPageTest()
    {
        std::filesystem::create_directories(folder);
        for (const wchar_t* name : {L"Oak.bmp", L"Pine.bmp"})
            WritePicture(folder / name, kPictureColour);
        locations->AddFolder(kBrushFiles, CString((folder.wstring() + L"\\").c_str()), L"Brushes");
        brushes.m_fileLocations = locations.p;
        brushes.AddFileType(kBrushFiles);
        brushes.AddExtension(L"bmp");
        brushes.UpdateList(nullptr);
    }
    ~ResourcesPageTest() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("resources-page-" + std::to_string(::GetCurrentProcessId()));
    CComPtr<CSampleFileLocations> locations = new CSampleFileLocations;
    CPictureFileCollection brushes{MakeFileUtility()};
    CResourcePalette palette;
};

TEST_F(ResourcesPageTest, ThePaletteShowsEachFilesPictureOnItsOwnBackground)
{
    ASSERT_TRUE(palette.Create(parent, CRect(10, 10, 330, 250), kPaletteId, brushes));
    ASSERT_EQ(palette.picker.GetCount(), 2);
    EXPECT_EQ(PixelAt(palette, CPoint(1, 1)), ::GetSysColor(COLOR_WINDOW)) << "the margin, in the brush of the class";
    EXPECT_FALSE(BoundsOf(palette.picker.GetGrid(), kPictureColour).IsRectEmpty()) << "the thumbnails";
}
} // namespace
