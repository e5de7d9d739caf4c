#include "colour/raster/AntiAliasDraw.h"

#include "gdi/canvas/Rasteriser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace
{
using Bytes = std::vector<int>;

CRowIterator Grey(int width, int height, BYTE level = 0)
{
    CRowIterator image;
    const CColorRef fill(RGB(level, level, level));
    image.CreateGreyscale(width, height, &fill);
    return image;
}

Bytes BytesOf(const CRowIterator& image, const RECT& area)
{
    Bytes bytes;
    for (LONG y = area.top; y < area.bottom; ++y)
        for (LONG x = area.left; x < area.right; ++x)
            bytes.push_back(image.GetRow(y)[x]);
    return bytes;
}

Bytes BytesOf(const CRowIterator& image)
{
    return BytesOf(image, {0, 0, image.GetWidth(), image.GetHeight()});
}

/// The exact share of each pixel's square that the path covers, the square being centred on the point on which the
/// rasteriser centres its cone, and the rows counted upwards as the rasteriser counts them.
Bytes ExactCoverage(Outline path, SIZE size)
{
    Transform(path, {{1, 1}, {0.5, 0.5}});
    Bytes bytes(static_cast<size_t>(size.cx) * size.cy);
    Rasterise(path, size, [&](const SSpan& span) {
        for (int x = span.left; x < span.right; ++x)
            bytes[static_cast<size_t>((size.cy - 1 - span.y) * size.cx + x)] = span.coverage;
    });
    return bytes;
}

/// Where the exact coverage is whole or none, and so are its neighbours, the cone gives the same; elsewhere it
/// stays within half of full, as the cone reaches beyond the pixel's square. Each row of sub-pixels takes its
/// spans up to and including the column of their right edge, so the totals come out a little larger.
void ExpectNearExactCoverage(const CRowIterator& image, const Outline& path)
{
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const Bytes exact = ExactCoverage(path, {w, h});
    const Bytes drawn = BytesOf(image);
    const auto at = [&](const Bytes& bytes, int x, int y) {
        return bytes[static_cast<size_t>(std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1))];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
            int lowest = 255;
            int highest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    lowest = std::min(lowest, at(exact, x + dx, y + dy));
                    highest = std::max(highest, at(exact, x + dx, y + dy));
                }
            if (lowest == highest)
            {
                ASSERT_EQ(at(drawn, x, y), lowest);
            }
            else
            {
                ASSERT_NEAR(at(drawn, x, y), at(exact, x, y), 128);
            }
        }
    const double exactTotal = std::accumulate(exact.begin(), exact.end(), 0.0);
    EXPECT_NEAR(std::accumulate(drawn.begin(), drawn.end(), 0.0), exactTotal, exactTotal * 0.06);
}

TEST(AntiAliasDrawTest, TheConeSumsToOneAndAWholePixelToFull)
{
    const std::vector<double> kernel = BuildDiskKernel(5, 4);
    double whole = 0;
    for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j)
            whole += kernel[static_cast<size_t>(std::abs(i) * 5 + std::abs(j))];
    EXPECT_NEAR(whole, 1.0, 1e-12);
    EXPECT_EQ(kernel[4], 0.0);         // one pixel away
    EXPECT_EQ(kernel[3 * 5 + 3], 0.0); // beyond the radius on the diagonal
    EXPECT_GT(kernel[0], kernel[1]);

    CRowIterator image = Grey(8, 8);
    ASSERT_EQ(AntiAliasFillPolygon(image, {{{{1, 1}, {7, 1}, {7, 6}, {1, 6}}, /*closed=*/true}}, 2), kTeskSuccess);
    EXPECT_EQ(BytesOf(image, {3, 3, 5, 5}), Bytes(4, 255));
}

TEST(AntiAliasDrawTest, ShapesComeNearTheirExactCoverage)
{
    const struct
    {
        const char* name;
        RECT rect;
        bool filled;
        double width;
    } cases[] = {
        {"filled disc", {4, 4, 36, 36}, true, 1.0},
        {"filled ellipse", {3, 6, 37, 30}, true, 1.0},
        {"ring of 20", {10, 10, 70, 70}, false, 20.0},
        {"ring of 3", {4, 4, 36, 36}, false, 3.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRowIterator image = Grey(c.rect.right + 4, c.rect.bottom + 4);
        ASSERT_EQ(AntiAliasEllipse(image, c.rect, c.filled, c.width), kTeskSuccess);
        ExpectNearExactCoverage(image, EllipsePath(c.rect, c.filled, c.width));
    }
}

TEST(AntiAliasDrawTest, ARingIsWholeInItsBandAndEmptyInItsMiddle)
{
    CRowIterator image = Grey(80, 80);
    ASSERT_EQ(AntiAliasEllipse(image, {10, 10, 70, 70}, /*filled=*/false, 20.0), kTeskSuccess);
    // The band runs from radius 20 to radius 40 around (40, 40); row 79 - y holds path row y.
    const auto at = [&](int x, int y) { return int{image.GetRow(79 - y)[x]}; };
    EXPECT_EQ(at(40, 40), 0);
    EXPECT_EQ(at(40, 10), 255);
    EXPECT_EQ(at(70, 40), 255);
    EXPECT_EQ(at(2, 2), 0);
    EXPECT_GT(at(40, 0), 0);
    EXPECT_LT(at(40, 0), 255);
}

TEST(AntiAliasDrawTest, PensAndBandsFallBackAsStated)
{
    const auto draw = [](const RECT& rect, bool filled, double width) {
        CRowIterator image = Grey(40, 40);
        AntiAliasEllipse(image, rect, filled, width).Ignore();
        return BytesOf(image);
    };
    // Half a pixel is drawn as a whole one.
    EXPECT_EQ(draw({5, 5, 30, 30}, false, 0.5), draw({5, 5, 30, 30}, false, 1.0));
    // A band too wide for a hole is the filled ellipse of its outer radii, which take half the pen in both cases.
    EXPECT_EQ(draw({15, 15, 25, 25}, false, 12.0), draw({10, 10, 30, 30}, true, 2.0));
    // A one-pixel outline leaves its middle empty.
    const Bytes thin = draw({5, 5, 30, 30}, false, 1.0);
    EXPECT_EQ(thin[static_cast<size_t>(22 * 40 + 17)], 0);
    EXPECT_GT(*std::max_element(thin.begin(), thin.end()), 200);
}

TEST(AntiAliasDrawTest, AOnePixelLineIsWidenedWithSquareEnds)
{
    const Outline outline = WidenOutline({{{{0, 0}, {4, 0}}}}, 1.0);
    ASSERT_EQ(outline.size(), 1u);
    const std::vector<SQPOINT> expected{{0, 0.5},    {-0.5, 0.5}, {-0.5, -0.5}, {0, -0.5}, {4, -0.5},
                                        {4.5, -0.5}, {4.5, 0.5},  {4, 0.5},     {0, 0.5}};
    EXPECT_EQ(outline[0].points, expected);
    // A lone point and an empty contour give nothing, and draw nothing.
    EXPECT_TRUE(WidenOutline({{{{3, 3}}}, {}}, 1.0).empty());
    CRowIterator image = Grey(8, 8, 7);
    EXPECT_EQ(AntiAliasPolygon(image, {{{{3, 3}}}}, /*filled=*/false), kTeskSuccess);
    EXPECT_EQ(AntiAliasPolygon(image, {{{{3, 3}}}}, /*filled=*/true), kTeskSuccess);
    EXPECT_EQ(BytesOf(image), Bytes(64, 7));
}

TEST(AntiAliasDrawTest, PathPointsCountInSinglePrecision)
{
    // A corner a double's step short of a sub-pixel line lies on the line as a float, filled or widened.
    const double shortOf = std::nextafter(6.25, 0.0);
    ASSERT_NE(static_cast<float>(shortOf), shortOf);
    for (const bool filled : {true, false})
    {
        SCOPED_TRACE(filled ? "filled" : "outline");
        const auto draw = [filled](double right) {
            CRowIterator image = Grey(10, 10);
            const Outline square{{{{1.5, 1.5}, {right, 1.5}, {right, 6.5}, {1.5, 6.5}}, /*closed=*/true}};
            EXPECT_EQ(AntiAliasPolygon(image, square, filled), kTeskSuccess);
            return BytesOf(image);
        };
        EXPECT_EQ(draw(shortOf), draw(6.25));
    }

    // The colour dialog's ring masks of these sides have points that a double puts on the other side of a line.
    for (const int side : {308, 348, 520, 560, 582, 622})
    {
        SCOPED_TRACE(side);
        const RECT ring{12, 12, side - 13, side - 13};
        for (const Outline& path : {EllipsePath(ring, /*filled=*/false, 20.0), EllipsePath(ring, false, 1.0),
                                    WidenOutline(EllipsePath(ring, false, 1.0), 1.0)})
            for (const SPolyline& line : path)
                for (const SQPOINT& p : line.points)
                    ASSERT_TRUE(static_cast<float>(p.x) == p.x && static_cast<float>(p.y) == p.y) << p.x << ", " << p.y;
    }
}

TEST(AntiAliasDrawTest, RowsCountUpwardsFromTheLastRow)
{
    CRowIterator image = Grey(8, 8);
    ASSERT_EQ(AntiAliasFillPolygon(image, {{{{0, 0}, {8, 0}, {8, 2}, {0, 2}}, /*closed=*/true}}, 2), kTeskSuccess);
    // Each pixel's cone is centred on its top-left corner: path row 1 is whole, path row 0 is cut by the top edge.
    EXPECT_EQ(BytesOf(image, {2, 6, 6, 7}), Bytes(4, 255));
    for (const int level : BytesOf(image, {2, 7, 6, 8}))
        EXPECT_TRUE(level > 0 && level < 255) << level;
    EXPECT_EQ(BytesOf(image, {0, 0, 8, 5}), Bytes(40, 0));
}

TEST(AntiAliasDrawTest, ShapesOutsideTheImageAreClippedToIt)
{
    // The same disc in a large image, moved by whole pixels, gives the bytes that the small one must show.
    constexpr int kMargin = 40;
    const struct
    {
        const char* name;
        RECT rect;
    } cases[] = {
        {"over the left and the last row", {-12, -9, 14, 17}},
        {"over the right and the first row", {9, 7, 35, 33}},
        {"around the whole image", {-20, -20, 40, 40}},
        {"wholly outside", {-30, 5, -3, 15}},
        {"far outside", {5, 50000, 9, 50004}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRowIterator small = Grey(20, 20);
        ASSERT_EQ(AntiAliasEllipse(small, c.rect, /*filled=*/true, 1.0), kTeskSuccess);
        CRowIterator large = Grey(20 + 2 * kMargin, 20 + 2 * kMargin);
        RECT moved = c.rect;
        OffsetRect(&moved, kMargin, kMargin);
        if (moved.bottom < large.GetHeight())
        {
            ASSERT_EQ(AntiAliasEllipse(large, moved, /*filled=*/true, 1.0), kTeskSuccess);
        }
        EXPECT_EQ(BytesOf(small), BytesOf(large, {kMargin, kMargin, kMargin + 20, kMargin + 20}));
    }
}

TEST(AntiAliasDrawTest, RefusesWhatItCannotDraw)
{
    CRowIterator empty;
    EXPECT_EQ(AntiAliasEllipse(empty, {1, 1, 5, 5}, true, 1.0), kTeskBadArgument);
    CRowIterator colour;
    colour.CreateRGB(8, 8);
    EXPECT_EQ(AntiAliasEllipse(colour, {1, 1, 5, 5}, true, 1.0), kTeskBadArgument);

    CRowIterator image = Grey(8, 8, 7);
    EXPECT_EQ(AntiAliasFillPolygon(image, {{{{1, 1}, {NAN, 3}, {1, 5}}, true}}, 2), kTeskBadArgument);
    EXPECT_EQ(AntiAliasFillPolygon(image, {{{{1, 1}, {1e9, 3}, {1, 5}}, true}}, 2), kTeskBadArgument);
    EXPECT_EQ(AntiAliasFillPolygon(image, {{{{1, 1}, {5, 3}, {1, 5}}, true}}, kLargestSubPixelShift + 1),
              kTeskBadArgument);
    EXPECT_EQ(BytesOf(image), Bytes(64, 7));
    // A contour that never closes leaves its winding open; the row is written as far as it went.
    EXPECT_EQ(AntiAliasFillPolygon(image, {{{{1, 1}, {6, 6}}}}, 2), kTeskSuccess);
}
} // namespace
