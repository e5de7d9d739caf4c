/*
 * Paints canvases of a few pixels with solid colours and linear gradients and compares the pixels
 * that result. The gradients run from black to white, which keeps the three colour channels equal,
 * so GreenLevels lists just one of them, row by row. Each canvas gets its device size first, then
 * its colours or fill, then the drawing call, and is read back through its canvas image. The
 * blending between stops is also tested alone, without a canvas.
 */
#include "gdi/Pixels.h"
#include "gdi/canvas/QDC.h"

#include <gtest/gtest.h>

namespace
{
constexpr DWORD kBlack = 0xFF000000;
constexpr DWORD kWhite = 0xFFFFFFFF;

std::vector<int> GreenLevels(const CQDC& canvas)
{
    const CRowIterator& image = canvas.GetCanvasImage();
    std::vector<SRgba8> row(image.GetWidth());
    std::vector<int> levels;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        ReadPixels(image, 0, y, row);
        for (const SRgba8& pixel : row)
            levels.push_back(pixel.green);
    }
    return levels;
}

CQStopsSVG BlackToWhite()
{
    CQStopsSVG stops;
    stops.AddStop(0, kBlack);
    stops.AddStop(1, kWhite);
    return stops;
}

TEST(GradientTest, StopsBlendEachChannelBetweenTheirNeighbours)
{
    CQStopsSVG stops;
    EXPECT_EQ(stops.ColourAt(0.5), SRgba8{}) << "without stops nothing is painted";

    stops.AddStop(0.25, 0xFF0000FF); // red
    stops.AddStop(0.75, 0x80FF0000); // blue, half clear
    stops.AddStop(0.5, 0xFF00FF00);  // raised to 0.75: never backwards
    const struct
    {
        // Offset 0.5 is halfway between the stops at 0.25 and 0.75: red falls from 255 to 127.5,
        // blue rises to the same value, and alpha is (255 + 128) / 2 = 191.5. All three round up.
        double offset;
        // Listed as blue, green, red, alpha, whereas AddStop takes 0xAABBGGRR.
        SRgba8 colour;
    } cases[] = {
        {0.0, {0, 0, 255, 255}},   {0.25, {0, 0, 255, 255}},
        {0.5, {128, 0, 128, 192}}, {0.75, {0, 255, 0, 255}}, // where two stops meet, the later one
        {1.0, {0, 255, 0, 255}},   {-3, {0, 0, 255, 255}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(stops.ColourAt(c.offset), c.colour);
    }
}

TEST(GradientTest, EachPixelTakesTheColourAtItsCentreAndTheEndsPad)
{
    const struct
    {
        const char* name;
        SQPOINT from, to;
        // The colour is taken at the pixel's centre: across 4 pixels the first lies at 0.5 / 4,
        // and 0.125 * 255 = 31.9 gives 32. Upwards, row 0 has its centre at 0.5, three quarters of
        // the way from 2 to 0, which gives 191.
        std::vector<int> levels;
    } cases[] = {
        {"across", {0, 0}, {4, 0}, {32, 96, 159, 223, 32, 96, 159, 223}},
        {"upwards", {0, 2}, {0, 0}, {191, 191, 191, 191, 64, 64, 64, 64}},
        {"padded past both ends", {1, 0}, {3, 0}, {0, 64, 191, 255, 0, 64, 191, 255}},
        {"no length", {2, 1}, {2, 1}, std::vector<int>(8, 255)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CQFill gradient;
        gradient.CreateLinearGradient(SQRECT(0, 0, 4, 2), c.from, c.to, BlackToWhite());
        CQDC canvas;
        canvas.SetDeviceSize(4, 2);
        canvas.SetFill(gradient);
        canvas.FillCanvas();
        EXPECT_EQ(GreenLevels(canvas), c.levels);
    }
}

TEST(GradientTest, PixelsOutsideTheBoundsAreLeftAlone)
{
    CQFill gradient;
    // The gradient ends where the bounds do. Padding alone would make pixel 3 white, so its 0
    // shows that the bounds cut the fill off.
    gradient.CreateLinearGradient(SQRECT(1, 0, 3, 1), {1, 0}, {3, 0}, BlackToWhite());
    CQDC canvas;
    canvas.SetDeviceSize(4, 2);
    canvas.SetFill(gradient);
    canvas.FillCanvas();
    EXPECT_EQ(GreenLevels(canvas), (std::vector<int>{0, 64, 191, 0, 0, 0, 0, 0}));
}

TEST(GradientTest, ARectangleIsFilledAndOnlyAVisibleStrokeOutlinesIt)
{
    CQDC canvas;
    canvas.SetDeviceSize(4, 4);
    canvas.SetFillColorRGBA(kWhite);
    canvas.SetStrokeColorRGBA(0);
    EXPECT_TRUE(canvas.Rectangle(1, 1, 3, 3).Succeeded());
    EXPECT_EQ(GreenLevels(canvas), (std::vector<int>{0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0}));

    canvas.SetDeviceSize(4, 4);
    canvas.SetFillColorRGBA(kBlack);
    canvas.SetStrokeColorRGBA(kWhite);
    canvas.SetStrokeWidth(1, /*inDevicePixels=*/true);
    // A stroke one pixel wide along 0.5 covers 0 to 1 exactly, so the outer pixels are pure white
    // and not a blend.
    canvas.Rectangle(0.5, 0.5, 3.5, 3.5);
    const std::vector<int> outlined = GreenLevels(canvas);
    EXPECT_EQ(outlined[0], 255) << "the stroke";
    EXPECT_EQ(outlined[5], 0) << "the fill inside it";

    canvas.SetDeviceSize(20, 20);
    canvas.SetFillColorRGBA(kWhite);
    canvas.SetStrokeColorRGBA(0);
    // The corner pixel lies wholly outside the arc: even its inner corner (1, 1) is 9.9 away from
    // the arc's centre (8, 8).
    canvas.Rectangle(0, 0, 20, 20, /*cornerRadius=*/8);
    const std::vector<int> rounded = GreenLevels(canvas);
    EXPECT_EQ(rounded[0], 0) << "a corner is cut off";
    EXPECT_EQ(rounded[10 * 20 + 0], 255) << "the middle of a side is not";
}
} // namespace
