/*
 * Draws small shapes, strokes and images on a software canvas and compares the pixels with levels
 * or areas worked out by hand. The fixture sets fill and stroke to white, and the tests read the
 * green channel back, so on a black ground a level of 255 means a fully covered pixel and the sum
 * of the levels gives an area. SetDeviceSize starts a fresh black image but keeps colours and
 * transform, so loops call it before each case. The last tests cover who holds the image, and the
 * input that is refused.
 */
#include "gdi/Pixels.h"
#include "gdi/canvas/QDC.h"

#include <gtest/gtest.h>

#include <numbers>
#include <numeric>

namespace
{
constexpr DWORD kWhite = 0xFFFFFFFF;
using Levels = std::vector<int>;

// Needs at least one point, because the first is read without a check.
CQPath PathThrough(const std::vector<SQPOINT>& points, bool closed = false)
{
    CQPath path;
    path.MoveTo(points.front().x, points.front().y);
    for (const SQPOINT& point : std::span(points).subspan(1))
        path.LineTo(point.x, point.y);
    if (closed)
        path.ClosePath();
    return path;
}

CRowIterator ImageOf(int width, EQPixelFormat format, const std::vector<SRgba8>& pixels)
{
    // The height follows from the number of pixels, which must fill whole rows: 200 pixels at
    // width 100 make two rows.
    CRowIterator image;
    image.Create(width, static_cast<int>(pixels.size()) / width, format);
    for (int y = 0; y < image.GetHeight(); ++y)
        WritePixels(image, 0, y, std::span(pixels).subspan(static_cast<size_t>(y) * width, width));
    return image;
}

SRgba8 Grey(BYTE level)
{
    return {level, level, level, 255};
}

/// Draws white on black, so that a pixel's level is its coverage.
class CanvasTest : public testing::Test
{
protected:
    CanvasTest()
    {
        canvas.SetFillColorRGBA(kWhite);
        canvas.SetStrokeColorRGBA(kWhite);
    }

    std::vector<SRgba8> Pixels() const
    {
        const CRowIterator& image = canvas.GetCanvasImage();
        const size_t width = image.GetWidth();
        std::vector<SRgba8> pixels(width * image.GetHeight());
        for (int y = 0; y < image.GetHeight(); ++y)
            ReadPixels(image, 0, y, std::span(pixels).subspan(y * width, width));
        return pixels;
    }

    Levels Drawn() const
    {
        Levels levels;
        // One channel is enough, since the shapes compared through here are grey or differ in
        // green.
        for (const SRgba8& pixel : Pixels())
            levels.push_back(pixel.green);
        return levels;
    }

    double AreaDrawn() const
    {
        // In units of whole pixels: two pixels at level 128 count as about one. It equals the
        // shape's area only while white is drawn on black and nothing is clipped.
        const Levels levels = Drawn();
        return std::accumulate(levels.begin(), levels.end(), 0.0) / 255;
    }

    // Has no image until a test gives it a size, a view port or an attached image; until then
    // drawing returns kTeskBadArgument.
    CQDC canvas;
};

TEST_F(CanvasTest, APixelIsAsBrightAsTheShapeCoversIt)
{
    // Each level is 255 times the covered share. In "between pixels" the first pixel is covered
    // for 0.25 of its width and 0.4 of its height, so 0.1 * 255 gives 26. On the shallow slope the
    // first pixel loses an eighth to the edge: 0.875 * 255 is 223. "Twice round" has to stay at
    // 255: winding twice neither adds up nor cancels out.
    const struct
    {
        const char* name;
        std::vector<SQPOINT> corners;
        Levels levels;
    } cases[] = {
        {"on the grid", {{1, 0}, {3, 0}, {3, 1}, {1, 1}}, {0, 255, 255, 0, 0, 0, 0, 0}},
        {"between pixels", {{0.75, 0.6}, {2.2, 0.6}, {2.2, 2}, {0.75, 2}}, {26, 102, 20, 0, 64, 255, 51, 0}},
        {"a shallow slope", {{0, 0}, {4, 1}, {0, 1}}, {223, 159, 96, 32, 0, 0, 0, 0}},
        {"the other way round", {{0, 1}, {4, 1}, {0, 0}}, {223, 159, 96, 32, 0, 0, 0, 0}},
        {"a slope through both sides", {{-3, 0}, {7, 1}, {-3, 1}}, {166, 140, 115, 89, 0, 0, 0, 0}},
        {"far beyond every side", {{-1e9, -1e9}, {1e9, -1e9}, {0, 1e9}}, Levels(8, 255)},
        {"to the left", {{-9, 0}, {-1, 0}, {-4, 2}}, Levels(8, 0)},
        {"to the right", {{4, 0}, {9, 0}, {5, 2}}, Levels(8, 0)},
        {"twice round", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}, {255, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        canvas.SetDeviceSize(4, 2);
        canvas.FillPath(PathThrough(c.corners));
        const Levels drawn = Drawn();
        // Empty and full pixels, 0 and 255, must match exactly; partly covered ones may be off by
        // one from rounding.
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_NEAR(drawn[i], c.levels[i], c.levels[i] % 255 ? 1 : 0) << "pixel " << i;
    }
}

TEST_F(CanvasTest, ACurveStaysRoundWhenMagnified)
{
    CQPath circle;
    // A radius of 0.01 scaled by 5000 is 50 pixels. Were the curve split into lines by its size
    // before scaling, it would come out as a coarse polygon and miss the area.
    circle.CreateEllipse(-0.01, -0.01, 0.01, 0.01);
    canvas.SetDeviceSize(120, 120);
    canvas.Translate(60, 60);
    canvas.Scale(5000, 5000);
    canvas.FillPath(circle);
    EXPECT_NEAR(AreaDrawn(), std::numbers::pi * 50 * 50, 6);

    // Clears the filled disc; the translation and scale stay in force, so the ring lands in the
    // same place.
    canvas.SetDeviceSize(120, 120);
    canvas.SetStrokeWidth(4, /*inDevicePixels=*/true);
    canvas.StrokePath(circle);
    EXPECT_NEAR(AreaDrawn(), 2 * std::numbers::pi * 50 * 4, 2);
}

TEST_F(CanvasTest, AStrokeCoversItsLengthTimesItsWidth)
{
    // The area is length times width: the slanted line runs 12 across and 16 down, so 20 * 2 = 40.
    // At the mitred corner the outer square gained equals the inner overlap lost, which leaves
    // 20.3 * 3 = 60.9. The small frame has sides of 2 and a pen of 6, so the pen closes the hole
    // and fills 8 * 8 = 64.
    const struct
    {
        const char* name;
        std::vector<SQPOINT> points;
        bool closed;
        double width;
        double area;
    } cases[] = {
        {"slanted", {{5, 5}, {17, 21}}, false, 2, 40},
        {"a hairline with repeated points", {{5, 5}, {5, 5}, {9, 8}, {9, 8}, {17, 14}}, false, 0.5, 7.5},
        {"a mitred corner", {{5, 5}, {15.3, 5}, {15.3, 15}}, false, 3, 60.9},
        {"a frame", {{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}}, true, 2, 80},
        {"a frame too small for a hole", {{10, 10}, {12, 10}, {12, 12}, {10, 12}}, true, 6, 64},
        {"there and back, with no spike", {{5, 5}, {15, 5}, {5, 5}}, false, 2, 20},
        {"a point", {{5, 5}, {5, 5}}, false, 2, 0},
        {"no width", {{5, 5}, {15, 9}}, false, -1, 0},
    };
    for (const auto& c : cases)
    {
        canvas.SetDeviceSize(30, 30);
        canvas.SetStrokeWidth(c.width, /*inDevicePixels=*/false);
        canvas.StrokePath(PathThrough(c.points, c.closed));
        EXPECT_NEAR(AreaDrawn(), c.area, 0.1) << c.name;
    }
}

TEST_F(CanvasTest, OnlyAWidthInWorldUnitsIsStretched)
{
    // The line is 5 units long and so 10 pixels. A pen of one pixel covers 10, while a pen of one
    // unit is stretched to 4 pixels across the line and covers 40.
    canvas.Scale(2, -4);
    for (const auto& [inDevicePixels, area] : {std::pair(true, 10.0), std::pair(false, 40.0)})
    {
        canvas.SetDeviceSize(30, 30);
        canvas.SetStrokeWidth(1, inDevicePixels);
        canvas.StrokePath(PathThrough({{1, -3}, {6, -3}}));
        EXPECT_NEAR(AreaDrawn(), area, 0.1);
    }
}

TEST_F(CanvasTest, TransformsNestWithinTheViewPortAndPopBringsTheStateBack)
{
    const CQPath unitSquare = PathThrough({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    canvas.SetViewPortDC(10, 20, 14, 22, 1.0);
    // Puts the origin at the lower left of the 4 by 2 view port; the flip that follows makes y run
    // upwards.
    canvas.Translate(10, 22);
    canvas.Scale(1, -1);
    canvas.Push();
    canvas.Scale(2, 1);
    // Works inside the scale before it: x from 0..1 becomes 1..2, then doubles to 2..4, which
    // lights the two right pixels of the top row. In the other order pixels 1 and 2 would light
    // up.
    canvas.Translate(1, 1);
    // Alpha 0x40 over black leaves level 64.
    canvas.SetFillColorRGBA(0x40FFFFFF);
    canvas.FillPath(unitSquare);
    canvas.Pop();
    // Has no matching Push and must change nothing: the next square still lands at the lower left,
    // in full white.
    canvas.Pop();
    canvas.FillPath(unitSquare);
    EXPECT_EQ(Drawn(), (Levels{0, 0, 64, 64, 255, 0, 0, 0}));
}

TEST_F(CanvasTest, ACheckerboardKeepsToTheDeviceAndColoursBlendOverIt)
{
    CQFill board;
    board.CreateCheckerBoard(2, RGB(0, 10, 0), RGB(0, 20, 0));
    canvas.SetFill(board);
    // The squares are counted from device position 0, 0 and rounded down below zero. Columns -2
    // and -1 form one square and 0 and 1 the next; rounding towards zero would merge -1, 0 and 1
    // into one of three columns.
    canvas.SetViewPortDC(-3, -1, 3, 1, 7.0);
    canvas.FillCanvas();
    EXPECT_EQ(Drawn(), (Levels{20, 10, 10, 20, 20, 10, 10, 20, 20, 10, 10, 20}));

    // Red sits in the lowest byte and alpha in the highest. Alpha 51 is a fifth, so red becomes
    // 255 / 5 = 51 and the board's green of 20 drops to 16.
    canvas.SetFillColorRGBA(0x330000FF);
    canvas.FillCanvas();
    EXPECT_EQ(Pixels().front(), (SRgba8{.blue = 0, .green = 16, .red = 51, .alpha = 255}));
}

TEST_F(CanvasTest, AnImageIsStretchedOverItsRectangle)
{
    std::vector<SRgba8> ramp;
    for (int level = 1; level <= 200; ++level)
        ramp.push_back(Grey(level));
    const CRowIterator image = ImageOf(100, EQPixelFormat::Grey8, ramp);
    // Each pixel takes the source pixel under its centre, without mixing. In the fourth case the
    // rectangle runs backwards both ways, which mirrors the image: the centre of the first pixel
    // falls on 3.5 / 4 * 100 = 87.5, column 87 of the lower row, and so on level 101 + 87 = 188.
    // Rectangles with no width, or wholly outside, draw nothing.
    const std::pair<SQRECT, Levels> cases[] = {
        {{0, 0, 100, 2}, {1, 2, 3, 4, 101, 102, 103, 104}},
        {{-98, 1, 2, 3}, {0, 0, 0, 0, 99, 100, 0, 0}},
        {{1, -2, 201, 2}, {0, 101, 101, 102, 0, 101, 101, 102}},
        {{4, 2, 0, 0}, {188, 163, 138, 113, 88, 63, 38, 13}},
        {{2, 0, 2, 2}, Levels(8, 0)},
        {{50, 0, 150, 2}, Levels(8, 0)},
    };
    for (const auto& [rect, levels] : cases)
    {
        canvas.SetDeviceSize(4, 2);
        canvas.DrawImageWC(image, rect);
        EXPECT_EQ(Drawn(), levels) << "from " << rect.left << ", " << rect.top;
    }
}

TEST_F(CanvasTest, AnImageBlendsByItsAlpha)
{
    canvas.SetViewPortDC(5, 0, 8, 1, 1.0);
    canvas.FillCanvas();
    // The members run blue, green, red, alpha. The second pixel is red at a fifth over white,
    // which leaves blue and green at 255 * 0.8 = 204; the third has alpha 0 and changes nothing.
    canvas.DrawImageWC(ImageOf(3, EQPixelFormat::Rgba32, {{1, 2, 3, 255}, {0, 0, 255, 51}, {9, 9, 9, 0}}),
                       {5, 0, 8, 1});
    EXPECT_EQ(Pixels(), (std::vector<SRgba8>{{1, 2, 3, 255}, {204, 204, 255, 255}, Grey(255)}));
}

TEST_F(CanvasTest, DashesCutTheStrokeFromTheirOffset)
{
    // The line is 20 long and 2 wide. With 4 on and 2 off, offset 5 starts in the last unit of a
    // gap, so the dashes cover 1-5, 7-11, 13-17 and 19-20. Offset -1 is the same place, since -1 +
    // 6 = 5. Patterns that cannot be cut draw the solid line, area 40.
    const struct
    {
        const char* name;
        std::vector<double> dashes;
        double offset;
        double area;
    } cases[] = {
        {"dash and gap", {4, 2}, 0, 2 * (4 + 4 + 4 + 2)},
        {"an odd pattern taken twice", {4}, 0, 2 * (4 + 4 + 4)},
        {"begun in a gap", {4, 2}, 5, 2 * (4 + 4 + 4 + 1)},
        {"a negative offset, as far back as the period", {4, 2}, -1, 2 * (4 + 4 + 4 + 1)},
        {"no pattern", {}, 0, 40},
        {"a pattern of nothing", {0, 0}, 0, 40},
        {"a negative length", {-1, 2}, 0, 40},
        {"dashes too fine to be cut", {1e-300, 1e-300}, 0, 40},
    };
    for (const auto& c : cases)
    {
        canvas.SetDeviceSize(30, 10);
        canvas.SetStrokeWidth(2, /*inDevicePixels=*/false);
        canvas.SetStrokeDash(c.dashes.data(), static_cast<int>(c.dashes.size()), c.offset);
        canvas.StrokePath(PathThrough({{2, 5}, {22, 5}}));
        EXPECT_NEAR(AreaDrawn(), c.area, 0.1) << c.name;
    }
    canvas.SetDeviceSize(12, 1);
    const double dashes[] = {2, 1};
    canvas.SetStrokeDash(dashes, 2, 0);
    // The pen of 2 is still set and covers the one row fully, so each level shows only where along
    // the line a dash lies: 1-3, 4-6, 7-9 and the cut-off 10-11.
    canvas.StrokePath(PathThrough({{1, 0.5}, {11, 0.5}}));
    EXPECT_EQ(Drawn(), (Levels{0, 255, 255, 0, 255, 255, 0, 255, 255, 0, 255, 0}));
}

TEST_F(CanvasTest, CapsAddTheirShapesAtTheirPositions)
{
    using enum ELineCap;
    const double dashes[] = {4, 2};
    // The bare line has area 20. A square cap adds half the pen's width, 1 * 2, and two round ends
    // make one disc of radius 1. The arrow is a triangle 6 long and 6 wide, scaled to 12 by 3 in
    // the next case.
    const struct
    {
        const char* name;
        ELineCap start, end, dashStart;
        SQPOINT scale;
        bool dashed;
        double area;
    } cases[] = {
        {"butts", Butt, Butt, Butt, {1, 1}, false, 20},
        {"squares", Square, Square, Butt, {1, 1}, false, 20 + 2 + 2},
        {"round ends", Round, Round, Butt, {1, 1}, false, 20 + std::numbers::pi},
        {"an arrow at the end", Butt, Arrow, Butt, {1, 1}, false, 20 + 0.5 * 6 * 6},
        {"a scaled arrow", Butt, Arrow, Butt, {2, 0.5}, false, 20 + 0.5 * 12 * 3},
        // A disc of radius 2 on the end, less what it shares with the pen.
        {"a ball over the end",
         Butt,
         Ball,
         Butt,
         {1, 1},
         false,
         20 + 4 * std::numbers::pi - (std::sqrt(3.0) + 2 * std::numbers::pi / 3)},
        {"squares where dashes start", Butt, Butt, Square, {1, 1}, true, 2 * (4 + 4 + 4) + 2 * 2},
    };
    for (const auto& c : cases)
    {
        canvas.SetDeviceSize(60, 30);
        canvas.SetStrokeWidth(2, /*inDevicePixels=*/false);
        canvas.SetStrokeLineCap(c.start, ELineCapPos::Start);
        canvas.SetStrokeLineCap(c.end, ELineCapPos::End);
        canvas.SetStrokeLineCap(c.dashStart, ELineCapPos::DashStart);
        canvas.SetStrokeLineCapScale(c.scale.x, c.scale.y, ELineCapPos::End);
        canvas.SetStrokeDash(c.dashed ? dashes : nullptr, c.dashed ? 2 : 0, 0);
        // The dashed line is 16 long and so ends just as its third dash does. Its first dash
        // begins with the line's own butt start, so only the second and third gain a square, 2 * 2
        // in all.
        canvas.StrokePath(PathThrough({{20, 15}, {c.dashed ? 36.0 : 30.0, 15}}));
        EXPECT_NEAR(AreaDrawn(), c.area, 0.05 * c.area) << c.name;
    }
}

TEST_F(CanvasTest, EveryCapLiesBeyondTheEndAndMirrorsAcrossTheLine)
{
    // The line lies at y = 15, half the height, so row y has its mirror image in row kHeight - 1 -
    // y.
    constexpr int kWidth = 40, kHeight = 30, kEnd = 20;
    for (int shape = 0; shape < kLineCapShapes; ++shape)
    {
        SCOPED_TRACE(shape);
        canvas.SetDeviceSize(kWidth, kHeight);
        canvas.SetStrokeWidth(2, /*inDevicePixels=*/false);
        canvas.SetStrokeLineCap(static_cast<ELineCap>(shape), ELineCapPos::End);
        canvas.StrokePath(PathThrough({{4, 15}, {kEnd, 15}}));
        const Levels levels = Drawn();
        int beyond = 0;
        for (int y = 0; y < kHeight; ++y)
        {
            for (int x = 0; x < kWidth; ++x)
            {
                beyond += x >= kEnd ? levels[y * kWidth + x] : 0;
                EXPECT_NEAR(levels[y * kWidth + x], levels[(kHeight - 1 - y) * kWidth + x], 1) << x << ", " << y;
            }
            // Only the end was given a cap; any level in column 3 would mean that it also reached
            // the start at x = 4.
            EXPECT_EQ(levels[y * kWidth + 3], 0) << "before the butt start, row " << y;
        }
        EXPECT_EQ(beyond > 0, shape != static_cast<int>(ELineCap::Butt));
    }
}

TEST_F(CanvasTest, AnAttachedImageIsDrawnIntoAndCanBeHandedOver)
{
    CRowIterator target;
    target.CreateRGB(3, 1);
    EXPECT_EQ(canvas.AttachIter(target), kTeskSuccess);
    canvas.FillCanvas();
    // The target keeps what was drawn, and the canvas is left without an image, so the next fill
    // is refused.
    canvas.DetachIter();
    SRgba8 last;
    ReadPixels(target, 2, 0, {&last, 1});
    EXPECT_EQ(last, Grey(255));
    EXPECT_EQ(canvas.FillCanvas(), kTeskBadArgument);

    CRowIterator grey;
    grey.CreateGreyscale(3, 1);
    EXPECT_EQ(canvas.AttachIter(grey), kTeskBadArgument);

    canvas.SetDeviceSize(4, 2);
    CRowIterator part;
    // Starts beyond the right edge of the 4 by 2 image. The refusal leaves the image in place, as
    // the next call shows.
    const RECT outside{5, 0, 6, 1};
    EXPECT_EQ(canvas.ExtractIter(part, &outside), kTeskBadArgument);
    const RECT corner{3, 1, 4, 2};
    EXPECT_EQ(canvas.ExtractIter(part, &corner), kTeskSuccess);
    EXPECT_EQ(part.GetSize(), CSize(1, 1));
    // Handing over even one corner gives up the whole image, so there is nothing left to extract.
    EXPECT_EQ(canvas.ExtractIter(part, nullptr), kTeskBadArgument);

    canvas.SetDeviceSize(4, 2);
    canvas.Scale(3, 3);
    // Drops the image and the transform: with the scale of 3 still in force, the square below
    // would fill 6 pixels instead of 1.
    canvas.Initialize();
    EXPECT_EQ(canvas.FillCanvas(), kTeskBadArgument);
    canvas.SetDeviceSize(4, 2);
    canvas.SetFillColorRGBA(kWhite);
    canvas.FillPath(PathThrough({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_NEAR(AreaDrawn(), 1, 0.01);
}

TEST_F(CanvasTest, BadInputIsRefusedAndDrawsNothing)
{
    const CQPath triangle = PathThrough({{0, 0}, {4, 0}, {0, 4}});
    const CRowIterator image = ImageOf(1, EQPixelFormat::Rgb24, {Grey(255)});
    const auto expectRefusals = [&] {
        EXPECT_EQ(canvas.FillPath(triangle), kTeskBadArgument);
        EXPECT_EQ(canvas.StrokePath(triangle), kTeskBadArgument);
        EXPECT_EQ(canvas.DrawImageWC(image, {0, 0, 2, 2}), kTeskBadArgument);
    };
    // Nothing has given the canvas a size yet.
    EXPECT_EQ(canvas.FillCanvas(), kTeskBadArgument);
    expectRefusals();
    EXPECT_EQ(CQDC(EQPixelFormat::Palette8).SetDeviceSize(2, 2), kTeskBadArgument);

    canvas.SetDeviceSize(2, 2);
    EXPECT_EQ(canvas.SetDeviceSize(0, 2), kTeskBadArgument);
    // In 32 bits INT_MIN - INT_MAX wraps round to 1, so a plain subtraction would take this for a
    // valid width.
    EXPECT_EQ(canvas.SetViewPortDC(INT_MAX, 0, INT_MIN, 2, 1.0), kTeskBadArgument);
    EXPECT_EQ(canvas.DrawImageWC(CRowIterator(), {0, 0, 2, 2}), kTeskBadArgument);
    for (const double scale : {NAN, INFINITY})
    {
        // Confines each scale to its own round; otherwise the infinite one would be multiplied
        // onto the NAN left before it.
        canvas.Push();
        canvas.Scale(scale, 1);
        expectRefusals();
        canvas.Pop();
    }
    // The 2 by 2 image outlives the refused sizes and is still black.
    EXPECT_EQ(Drawn(), Levels(4, 0));
}
} // namespace
