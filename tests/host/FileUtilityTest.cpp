#include "examples/editor/PictureFiles.h"
#include "framework/Module.h"
#include "gallery/host/SampleFileUtility.h"
#include "tests/gdi/TestImages.h"
#include "tests/support/ControlTest.h"

#include <filesystem>
#include <fstream>

namespace
{
class FileUtilityTest : public CControlTest
{
protected:
    ~FileUtilityTest() override { std::filesystem::remove(path); }

    TeskErrorCode Read(const wchar_t* resource)
    {
        const auto bytes = AfxLoadResource(resource, RT_RCDATA, ::GetModuleHandle(nullptr));
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return files->ReadImageFile(path.c_str(), image);
    }

    const std::filesystem::path path = std::filesystem::temp_directory_path() / L"файл.picture";
    CComPtr<IFileUtility> files = MakeFileUtility();
    CRowIterator image;
};

TEST_F(FileUtilityTest, ReadsEachKindOfFileInItsOwnFormat)
{
    using enum EQPixelFormat;
    const struct
    {
        const wchar_t* file;
        EQPixelFormat format;
        Argbs pixels;
    } cases[] = {
        {L"COLOUR_PNG", Rgb24, {0xFFC08040, 0xFF102030}},      {L"COLOUR_BMP", Rgb24, {0xFFC08040, 0xFF102030}},
        {L"DEEP_PNG", Rgb48, {0xFFC08040, 0xFF102030}},        {L"PALETTE_PNG", Palette8, {0xFFC08040, 0xFF102030}},
        {L"ALPHA_PNG", Rgba32, {0xFFC08040, 0x80102030}},      {L"CUTOUT_PNG", Rgba32, {0xFFC08040, 0x00000000}},
        {L"GREY_JPEG", Grey8, {0xFF808080, 0xFF808080}},       {L"BILEVEL_PNG", Rgb24, {0xFF000000, 0xFFFFFFFF}},
        {L"HIGH_COLOUR_BMP", Rgb24, {0xFFFF0000, 0xFF0000FF}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(Read(c.file), kTeskSuccess);
        EXPECT_EQ(image.GetPixelFormat(), c.format);
        EXPECT_EQ(ArgbsOf(image), c.pixels);
    }
}

TEST_F(FileUtilityTest, ABadFileLeavesTheImage)
{
    image = ImageOf(EQPixelFormat::Rgb24, 1, {kOpaqueWhite});
    EXPECT_EQ(files->ReadImageFile(L"C:\\no such file.png", image), kTeskFileNotFound);
    EXPECT_EQ(Read(L"TRUNCATED_PNG"), kTeskBadArgument);
    EXPECT_EQ(Read(L"NO_PICTURE"), kTeskBadArgument);
    EXPECT_EQ(ArgbsOf(image), Argbs{kOpaqueWhite});
}
TEST_F(FileUtilityTest, TheExampleEditorsReaderGivesColoursWithAlphaOnlyWhereAFileCanHaveIt)
{
    files = new CPictureFiles;
    using enum EQPixelFormat;
    const struct
    {
        const wchar_t* file;
        EQPixelFormat format;
        Argbs pixels;
    } cases[] = {
        {L"COLOUR_PNG", Rgb24, {0xFFC08040, 0xFF102030}},      {L"COLOUR_BMP", Rgb24, {0xFFC08040, 0xFF102030}},
        {L"DEEP_PNG", Rgb24, {0xFFC08040, 0xFF102030}},        {L"PALETTE_PNG", Rgb24, {0xFFC08040, 0xFF102030}},
        {L"ALPHA_PNG", Rgba32, {0xFFC08040, 0x80102030}},      {L"GREY_JPEG", Rgb24, {0xFF808080, 0xFF808080}},
        {L"HIGH_COLOUR_BMP", Rgb24, {0xFFFF0000, 0xFF0000FF}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(Read(c.file), kTeskSuccess);
        EXPECT_EQ(image.GetPixelFormat(), c.format);
        EXPECT_EQ(ArgbsOf(image), c.pixels);
    }

    image = ImageOf(EQPixelFormat::Rgb24, 1, {kOpaqueWhite});
    EXPECT_EQ(files->ReadImageFile(L"C:\\no such file.png", image), kTeskFileNotFound);
    EXPECT_EQ(Read(L"TRUNCATED_PNG"), kTeskBadArgument);
    EXPECT_EQ(ArgbsOf(image), Argbs{kOpaqueWhite});
}
} // namespace
