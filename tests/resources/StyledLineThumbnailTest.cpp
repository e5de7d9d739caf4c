/*
 * Renders line styles into small images and checks the pixels, so that the geometry of line,
 * dashes and caps is tested as it is seen. Thumbnail draws a style into a rectangle, Row reads
 * grey levels from the image, and SamePixels compares two images where only a difference matters.
 * The drawing is black on white, so 255 is untouched paper and lower values are ink.
 */
#include "gallery/host/SampleLineStyle.h"
#include "gdi/Pixels.h"
#include "gdi/RowIterator.h"
#include "resources/lines/StyledLineDesc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Levels = std::vector<int>;

// Each rendering also checks that the line has let go of its dashes afterwards, whatever the style
// held.
CRowIterator Thumbnail(const SSampleLineStyle& style, const SQRECT& rect = {0, 0, 100, 20})
{
    SStyledLineDesc line(nullptr);
    CRowIterator image;
    line.RenderStyledLineThumbnail(&rect, MakeSampleLineStyle(style), &image);
    EXPECT_EQ(line.m_dashes, nullptr);
    EXPECT_EQ(line.m_dashCount, 0);
    return image;
}

/// The green levels of a row, which are the same as the red and blue ones in black on white.
Levels Row(const CRowIterator& image, int y, int from = 0, int to = -1)
{
    std::vector<SRgba8> pixels(image.GetWidth());
    ReadPixels(image, 0, y, pixels);
    Levels levels;
    for (int x = from; x < (to < 0 ? image.GetWidth() : to); ++x)
        levels.push_back(pixels[x].green);
    return levels;
}

// Comparing the green levels is enough only while the drawing has no colour.
bool SamePixels(const CRowIterator& a, const CRowIterator& b)
{
    for (int y = 0; y < a.GetHeight(); ++y)
        if (Row(a, y) != Row(b, y))
            return false;
    return a.GetSize() == b.GetSize();
}

// With a height of 20 the line starts at x = 20 / 2 = 10 and ends at x = 100 - 20 = 80, which
// leaves 70 inked pixels.
TEST(StyledLineThumbnailTest, APlainLineRunsAlongTheMiddleFromHalfTheHeightToTheHeightBeforeTheEnd)
{
    const CRowIterator image = Thumbnail({});
    ASSERT_EQ(image.GetSize(), CSize(100, 20));
    EXPECT_EQ(image.GetPixelFormat(), EQPixelFormat::Rgb24);
    // One pixel wide at y = 10: half of each of the rows 9 and 10, so half grey.
    for (const int y : {9, 10})
    {
        SCOPED_TRACE(y);
        const Levels row = Row(image, y);
        EXPECT_EQ(Levels(row.begin(), row.begin() + 10), Levels(10, 255));
        EXPECT_EQ(Levels(row.begin() + 10, row.begin() + 80), Levels(70, 127));
        EXPECT_EQ(Levels(row.begin() + 80, row.end()), Levels(20, 255));
    }
    for (const int y : {0, 8, 11, 19})
        EXPECT_EQ(Row(image, y), Levels(100, 255)) << y;

    // Fractions of a pixel are cut off, not rounded: 80.7 by 20.9 gives 80 by 20.
    EXPECT_EQ(Thumbnail({}, {0, 0, 80.7, 20.9}).GetSize(), CSize(80, 20));
}

TEST(StyledLineThumbnailTest, DashesAndCapsShow)
{
    SSampleLineStyle dashed;
    dashed.dashes = {8, 2}; // the gap is scaled by the pen, 2 units wide, and all is halved
    // A dash is 8 / 2 = 4 pixels and a gap 2 * 2 / 2 = 2, counted from the start of the line at x
    // = 10.
    EXPECT_EQ(Row(Thumbnail(dashed), 9, 10, 22), (Levels{127, 127, 127, 127, 255, 255, 127, 127, 127, 127, 255, 255}));

    SSampleLineStyle arrow;
    // Entry 1 is the cap at the right end. Rows 16 and 23 lie within six pixels of the middle and
    // are touched at x = 60, while row 12 is eight away and stays white.
    arrow.caps[1] = SSampleCap{L"Arrow", 2, 2};
    // The line ends at x = 60. Its base reaches three pen widths each way, twice: six pixels from y = 20.
    const CRowIterator image = Thumbnail(arrow, {0, 0, 100, 40});
    EXPECT_EQ(Row(image, 16, 55, 60), Levels(5, 255)) << "before the end, only the line's own rows are drawn";
    EXPECT_LT(Row(image, 16, 60, 61).front(), 255);
    EXPECT_LT(Row(image, 23, 60, 61).front(), 255);
    EXPECT_EQ(Row(image, 12, 60, 61).front(), 255);
}

TEST(StyledLineThumbnailTest, TheSecondCapsAreTheFirstUnlessTheyAreSeparate)
{
    SSampleLineStyle style;
    style.dashes = {20, 4};
    style.caps[0] = SSampleCap{L"Square", 3, 3};
    const CRowIterator firstOnly = Thumbnail(style, {0, 0, 120, 40});
    // The second caps are filled in but must change nothing until separateCaps is set.
    style.caps[2] = SSampleCap{L"Ball", 2, 2};
    style.caps[3] = SSampleCap{L"Diamond", 2, 2};
    EXPECT_TRUE(SamePixels(Thumbnail(style, {0, 0, 120, 40}), firstOnly));
    style.separateCaps = true;
    EXPECT_FALSE(SamePixels(Thumbnail(style, {0, 0, 120, 40}), firstOnly));
}

TEST(StyledLineThumbnailTest, WhatCannotBeReadOrMadeIsLeftOut)
{
    SSampleLineStyle damaged;
    damaged.dashes = {4, 2};
    // Three dashes are announced where two are given, so the pattern is dropped and the rest is
    // drawn as for a plain style.
    damaged.announcedDashes = 3;
    EXPECT_TRUE(SamePixels(Thumbnail(damaged), Thumbnail({}))) << "a damaged pattern draws a solid line";

    // A width of zero or a negative height makes no image at all, and the output stays unattached.
    for (const SQRECT rect : {SQRECT(0, 0, 0, 20), SQRECT(0, 0, 100, -20)})
    {
        SStyledLineDesc line(nullptr);
        CRowIterator image;
        line.RenderStyledLineThumbnail(&rect, MakeSampleLineStyle(damaged), &image);
        EXPECT_FALSE(image.IsAttached());
        EXPECT_EQ(line.m_dashCount, 0);
    }
}
} // namespace
