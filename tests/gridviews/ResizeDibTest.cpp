/*
 * Checks the resizing, mirroring and resource loading of pictures pixel by pixel. Numbered makes
 * pictures whose colours tell which source pixel was taken, and Pattern makes two-colour ones for
 * a given pixel format, so results are compared as lists of ARGB values. The failure tests start
 * from a destination with known contents, because the functions differ in whether they keep, empty
 * or partly build it.
 */
#include "gridviews/pictures/ResizeDib.h"

#include "tests/gdi/TestImages.h"

namespace
{
using enum EQPixelFormat;

constexpr WORD kBitmapResource = 4901;
constexpr WORD kDamagedResource = 4902;
constexpr WORD kMissingResource = 4903;
constexpr WORD kGapResource = 4904;
constexpr WORD kPixelsPastTheEndResource = 4905;
constexpr WORD kColourTableResource = 4906;
constexpr WORD kPixelsInTheColourTableResource = 4907;

/// A picture of one row or one column whose pixels hold their own index.
CRowIterator Numbered(CSize size)
{
    Argbs pixels(size.cx * size.cy);
    // The index goes into the colour bits, so the largest picture here, with 32767 pixels, still
    // has a different colour for each.
    for (DWORD i = 0; i < pixels.size(); ++i)
        pixels[i] = kOpaqueBlack | i;
    return ImageOf(Rgb24, size.cx, pixels);
}

/// '#' and '.' are two colours that the format can hold, and that a palette must be copied to show.
CRowIterator Pattern(EQPixelFormat format, int width, std::string_view marks)
{
    // RGBQUAD starts with blue, so the first entry is the colour 0x102030 of '.' and the second is
    // 0xC08040 of '#'.
    constexpr RGBQUAD kPalette[] = {{0x30, 0x20, 0x10, 0}, {0x40, 0x80, 0xC0, 0}};
    Argbs pixels;
    for (const char mark : marks)
        pixels.push_back(mark == '#' ? 0xFFC08040 : 0x80102030);
    return ImageOf(format, width, pixels, kPalette);
}

TEST(ResizeDibTest, SamplesByPixelCornersOnBothAxes)
{
    // The expected sources follow a whole-number ratio of 10000 * to / from, with source = index *
    // 10000 / ratio. For 101 to 100 the ratio is 9900, so index 98 shows 98 and index 99 shows
    // 100. A ratio of 0 counts as 1, and a source past the end becomes the last one: for 29999 to
    // 5 the ratio is 1, and index 3 gives 30000, cut to 29998.
    const struct
    {
        int from;
        int to;
        std::vector<std::pair<int, DWORD>> shown;
    } cases[] = {
        {7, 7, {{0, 0}, {3, 3}, {6, 6}}},
        {4, 8, {{0, 0}, {1, 0}, {2, 1}, {7, 3}}},
        {300, 100, {{1, 3}, {99, 297}}},
        {101, 100, {{98, 98}, {99, 100}}},
        {64, 100, {{3, 1}, {4, 2}, {98, 62}, {99, 63}}},
        {32767, 3, {{0, 0}, {1, 10000}, {2, 20000}}}, // the ratio would be 0
        {29999, 5, {{2, 20000}, {3, 29998}, {4, 29998}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        CRowIterator row;
        CRowIterator column;
        ResizeDib(nullptr, Numbered({c.from, 1}), row, c.to, 1);
        ResizeDib(nullptr, Numbered({1, c.from}), column, 1, c.to);
        EXPECT_EQ(ArgbsOf(row), ArgbsOf(column));
        for (const auto& [index, source] : c.shown)
            EXPECT_EQ(ArgbsOf(row)[index], kOpaqueBlack | source) << index;
    }
}

TEST(ResizeDibTest, ResizesOrRefusesEachFormat)
{
    for (const EQPixelFormat format : AllPixelFormats())
    {
        SCOPED_TRACE(static_cast<int>(format));
        // The picture is both source and destination, so the result must not overwrite pixels that
        // are still to be read.
        CRowIterator image = Pattern(format, 5, "#..#.");
        // A refused format still gets the new size and keeps its format, but its pixels are not
        // the stretched pattern.
        const bool refused = format == Palette8Alternate || format >= Grey16;
        EXPECT_EQ(ResizeDib(nullptr, image, image, 10, 2), refused ? kTeskBadArgument : kTeskSuccess);
        EXPECT_EQ(image.GetSize(), CSize(10, 2));
        EXPECT_EQ(image.GetPixelFormat(), format);
        EXPECT_EQ(ArgbsOf(image) == ArgbsOf(Pattern(format, 10, "##....##..##....##..")), !refused);
    }
}

TEST(ResizeDibTest, MirrorsEachFormat)
{
    for (const EQPixelFormat format : AllPixelFormats())
    {
        SCOPED_TRACE(static_cast<int>(format));
        // Two rows of nine show that each row is turned on its own. The mark at index 4 is in the
        // middle of the first row and stays there.
        CRowIterator image = Pattern(format, 9, "##..#....#........");
        MirrorDibRows(nullptr, image, image);
        EXPECT_EQ(ArgbsOf(image), ArgbsOf(Pattern(format, 9, "....#..##........#")));
    }
}

TEST(ResizeDibTest, BadArgumentsLeaveTheDestination)
{
    const CRowIterator source = Numbered({2, 2});
    CRowIterator destination = ImageOf(Rgb24, 1, {kOpaqueWhite});
    // One more than 32767, which the sampling test uses as a size.
    EXPECT_EQ(ResizeDib(nullptr, source, destination, 32768, 1), kTeskBadArgument);
    EXPECT_EQ(ResizeDib(nullptr, source, destination, 1, -1), kTeskBadArgument);
    EXPECT_EQ(ResizeDib(nullptr, CRowIterator(), destination, 1, 1), kTeskBadArgument);
    EXPECT_EQ(MirrorDibRows(nullptr, CRowIterator(), destination), kTeskBadArgument);
    EXPECT_EQ(LoadDibFromBitmapResource(nullptr, kMissingResource, destination), kTeskBadArgument);
    EXPECT_EQ(ArgbsOf(destination), Argbs{kOpaqueWhite});
}

TEST(ResizeDibTest, AStopEmptiesAResizedPictureButNotAMirroredOne)
{
    CStatusControl status;
    status.SetAbortRequested(true);
    CRowIterator destination;
    EXPECT_EQ(MirrorDibRows(&status, Numbered({2, 1}), destination), kTeskAborted);
    // The source's second pixel is 0xFF000001, so two plain black pixels mean that the destination
    // was created but nothing was copied.
    EXPECT_EQ(ArgbsOf(destination), Argbs(2, kOpaqueBlack));
    EXPECT_EQ(ResizeDib(&status, Numbered({2, 1}), destination, 4, 4), kTeskAborted);
    EXPECT_FALSE(destination.IsAttached());
}

TEST(ResizeDibTest, LoadsABitmapFileWithItsPixelsWhereItsHeaderSays)
{
    const std::pair<WORD, bool> cases[] = {
        {kBitmapResource, true},
        {kGapResource, true},
        {kColourTableResource, true},
        {kPixelsPastTheEndResource, false},
        {kPixelsInTheColourTableResource, false},
        {kDamagedResource, false},
    };
    for (const auto& [id, loads] : cases)
    {
        SCOPED_TRACE(id);
        // The picture starts with a pixel, so the empty result expected of a failure shows that a
        // resource that is found but cannot be read clears it. A missing resource, in the test of
        // bad arguments, leaves it alone.
        CRowIterator image = Numbered({1, 1});
        EXPECT_EQ(LoadDibFromBitmapResource(::GetModuleHandle(nullptr), id, image),
                  loads ? kTeskSuccess : kTeskBadArgument);
        EXPECT_EQ(ArgbsOf(image), loads ? (Argbs{0xFFC08040, 0xFF102030}) : Argbs());
    }
}
} // namespace
