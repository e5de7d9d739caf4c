/*
 * Checks the colour arithmetic against values worked out by hand: HSL both ways, gamma, luminance,
 * grey rows and chart scaling. Hue, saturation and lightness use the full range of the sample
 * type, so a whole turn of hue is 255 for bytes.
 */
#include "gdi/Color.h"

#include <gtest/gtest.h>

namespace
{
TEST(ColorTest, LandmarksOfHslAreExactBothWays)
{
    // Blue lies at two thirds of the turn, 255 * 2 / 3 = 170, and the last colour at 312 degrees,
    // 312 / 360 * 255 = 221.
    const struct
    {
        COLORREF colour;
        std::array<BYTE, 3> hsl;
    } cases[] = {
        {RGB(0, 0, 0), {0, 0, 0}},       {RGB(255, 255, 255), {0, 0, 255}},   {RGB(77, 77, 77), {0, 0, 77}},
        {RGB(255, 0, 0), {0, 255, 128}}, {RGB(0, 255, 0), {85, 255, 128}},    {RGB(0, 0, 255), {170, 255, 128}},
        {RGB(128, 0, 0), {0, 255, 64}},  {RGB(255, 0, 204), {221, 255, 128}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.colour);
        std::array<BYTE, 3> hsl;
        RGB_to_HSL(GetRValue(c.colour), GetGValue(c.colour), GetBValue(c.colour), &hsl[0], &hsl[1], &hsl[2]);
        EXPECT_EQ(hsl, c.hsl);
        EXPECT_EQ(HSL_to_RGB(c.hsl[0], c.hsl[1], c.hsl[2]), c.colour);
    }
    // Hue 255 is a full turn and must meet hue 0, which is red.
    EXPECT_EQ(HSL_to_RGB(255, 255, 128), RGB(255, 0, 0));
}

template <class Sample>
int WorstRoundTrip()
{
    // The result is in steps of the sample type itself, so the same limit of 4 is far stricter for
    // WORD than for BYTE.
    constexpr int kFull = std::numeric_limits<Sample>::max();
    constexpr int kStep = kFull / 37;
    int worst = 0;
    for (int red = 0; red <= kFull; red += kStep)
        for (int green = kFull; green >= 0; green -= kStep)
            for (int blue = 0; blue <= kFull; blue += kStep)
            {
                Sample h, s, l, r, g, b;
                RGB_to_HSL(red, green, blue, &h, &s, &l);
                HSL_to_RGB(h, s, l, &r, &g, &b);
                worst = std::max({worst, std::abs(r - red), std::abs(g - green), std::abs(b - blue)});
            }
    return worst;
}

// Half a step of hue moves a channel of a pure colour by three steps.
TEST(ColorTest, HslComesBackWithinItsResolution)
{
    EXPECT_LE(WorstRoundTrip<BYTE>(), 4);
    EXPECT_LE(WorstRoundTrip<WORD>(), 4);
}

TEST(ColorTest, GammaIsPerChannelAndKeepsTheEnds)
{
    // The exponent is 1 / gamma: gamma 0.5 squares 128 / 255, which gives 64.
    EXPECT_EQ(GammaCorrectRGB(RGB(128, 128, 128), 1, 2.2, 0.5), RGB(128, 186, 64));
    // A gamma of 0 has no such exponent, and its channel stays at 9.
    EXPECT_EQ(GammaCorrectRGB(RGB(0, 255, 9), 5, 0.25, 0), RGB(0, 255, 9));
}

TEST(ColorTest, LightColoursAreThoseOfAtLeastHalfWhitesLuminance)
{
    EXPECT_EQ(ColorLuminance(RGB(255, 255, 255)), 25'500);
    // The weights are 30, 59 and 11, so luminance runs up to 255 * 100.
    EXPECT_EQ(ColorLuminance(RGB(1, 2, 3)), 30 + 118 + 33);
    EXPECT_TRUE(IsLightColor(RGB(128, 128, 128)));
    // One step less red gives 12,770, which counts as dark; 12,800 above counts as light.
    EXPECT_FALSE(IsLightColor(RGB(127, 128, 128)));
    EXPECT_TRUE(IsLightColor(RGB(0xF5, 0xF5, 0xF5)));
    EXPECT_FALSE(IsLightColor(RGB(0x2F, 0x6F, 0xD0)));
}

TEST(ColorTest, RowsTurnGreyWithoutOverflowOrAlpha)
{
    // Four samples a pixel, in the order blue, green, red, alpha. Only red is set in the second,
    // so its grey is 0.299 * 1000.
    const WORD row[] = {65535, 65535, 65535, 0, /**/ 0, 0, 1000, 65535};
    WORD grey[2];
    CTetra16(RGBtoGrey16()).ConvertRow(row, grey, 2, 4);
    EXPECT_EQ(grey[0], 65535);
    EXPECT_EQ(grey[1], 299);
}

TEST(ColorTest, AChartIsScaledToItsAreaUnlessItIsEmpty)
{
    // The first pair sums to 4 and is multiplied by 25; the second sums to 0 and has to stay as it
    // is instead of being divided by that sum.
    std::vector<double> values = {1, 3, 0, 0};
    NormalizeHistogramChartArea(&values[0], 2, 100);
    NormalizeHistogramChartArea(&values[2], 2, 100);
    EXPECT_EQ(values, std::vector<double>({25, 75, 0, 0}));
}
} // namespace
