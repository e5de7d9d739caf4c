// What the resources' page shows of the example editor: its palette window, which holds a picker over a folder of
// picture files, shown with their thumbnails.
#include "examples/editor/Brushes.h"
#include "examples/editor/PictureFileCollection.h"
#include "examples/editor/ResourcePalette.h"
#include "gallery/host/SampleFileUtility.h"
#include "gallery/host/SampleGraphics.h"
#include "gallery/host/SampleResources.h"
#include "tests/support/ControlTest.h"

#include <filesystem>

namespace
{
constexpr int kPaletteId = 1003;
constexpr int kPictureSide = 32;
/// The pictures' colour, which nothing else on the screen has.
constexpr COLORREF kPictureColour = RGB(0x20, 0xB0, 0x60);

class ResourcesPageTest : public CControlTest
{
protected:
    ResourcesPageTest()
    {
        // The collection finds pictures by reading the disk, so both files are written before
        // UpdateList runs at the end of this constructor.
        std::filesystem::create_directories(folder);
        const CColorRef colour(kPictureColour);
        CRowIterator picture;
        picture.CreateRGB(kPictureSide, kPictureSide, &colour);
        for (const wchar_t* name : {L"Oak.bmp", L"Pine.bmp"})
            WriteBitmapFile((folder / name).c_str(), picture);
        // A path's wstring has no trailing separator here, so one is added to mark the folder.
        locations->AddFolder(kBrushFiles, CString((folder.wstring() + L"\\").c_str()), L"Brushes");
        brushes.m_fileLocations = locations.p;
        brushes.AddFileType(kBrushFiles);
        brushes.AddExtension(L"bmp");
        brushes.UpdateList(nullptr);
    }
    ~ResourcesPageTest() override { std::filesystem::remove_all(folder); }

    // The process id in the name keeps test programs that run at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("resources-page-" + std::to_string(::GetCurrentProcessId()));
    CComPtr<CSampleFileLocations> locations = new CSampleFileLocations;
    CPictureFileCollection brushes{MakeFileUtility()};
    // Members are destroyed in reverse order, so the palette goes before the collection that it
    // was created with, and the collection before the locations, which it was given as a plain
    // pointer.
    CResourcePalette palette;
};

TEST_F(ResourcesPageTest, ThePaletteShowsEachFilesPictureOnItsOwnBackground)
{
    ASSERT_TRUE(palette.Create(parent, CRect(10, 10, 330, 250), kPaletteId, brushes));
    // Oak.bmp and Pine.bmp are the two entries; an empty picker would make the check of the
    // thumbnails meaningless, hence the assertion.
    ASSERT_EQ(palette.picker.GetCount(), 2);
    EXPECT_EQ(PixelAt(palette, CPoint(1, 1)), ::GetSysColor(COLOR_WINDOW)) << "the margin, in the brush of the class";
    EXPECT_FALSE(BoundsOf(palette.picker.GetGrid(), kPictureColour).IsRectEmpty()) << "the thumbnails";
}
} // namespace
