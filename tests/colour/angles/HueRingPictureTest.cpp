/*
 * Checks that a hue ring updated step by step ends byte for byte like one painted in a single go.
 * Paint builds on what the same picture object drew before and returns the rectangle it changed,
 * so object and image have to stay together through the steps, in order. PaintedAfresh uses a new
 * object, which has no earlier drawing to build on.
 */
#include "colour/angles/HueRingPicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr int kOuter = 40;
constexpr int kInner = 26;
constexpr COLORREF kFace = RGB(240, 240, 240);

std::vector<BYTE> BytesOf(const CRowIteratorBands& image)
{
    std::vector<BYTE> bytes;
    for (int row = 0; row < image.GetHeight(); ++row)
        bytes.insert(bytes.end(), image.GetRow(row), image.GetRow(row) + image.GetBytesPerRow());
    return bytes;
}

CRowIteratorBands PaintedAfresh(const SHueRingLook& look, SWedge wedge)
{
    CRowIteratorBands image;
    // An ASSERT would not compile here, as it needs a function that returns void.
    EXPECT_TRUE(image.CreateRGB(2 * kOuter, 2 * kOuter).Succeeded());
    CHueRingPicture().Paint(image, kOuter, kInner, look, wedge, kFace);
    return image;
}

TEST(HueRingPictureTest, MovingTheWedgeRewritesOnlyWhatChangesAndEndsAsAFreshPicture)
{
    CRowIteratorBands image;
    ASSERT_TRUE(image.CreateRGB(2 * kOuter, 2 * kOuter).Succeeded());
    CHueRingPicture picture;
    SHueRingLook look;
    EXPECT_EQ(picture.Paint(image, kOuter, kInner, look, {0, 359}, kFace), CRect(0, 0, 2 * kOuter, 2 * kOuter));

    const struct
    {
        SWedge wedge;
        bool small; ///< whether the change lies in a small part of the picture
    } steps[] = {{{0, 358}, true}, {{300, 60}, false}, {{301, 61}, true}, {{90, 91}, false}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.wedge.start);
        const CRect changed = picture.Paint(image, kOuter, kInner, look, step.wedge, kFace);
        // Small means under 800 of the 6400 pixels. From {300, 60} to {301, 61} both ends move,
        // but they lie at about the same height, so one rectangle over both is wide and low,
        // roughly 70 by 8.
        EXPECT_EQ(changed.Width() * changed.Height() < kOuter * kOuter / 2, step.small);
        EXPECT_EQ(BytesOf(image), BytesOf(PaintedAfresh(look, step.wedge)));
    }
    EXPECT_TRUE(picture.Paint(image, kOuter, kInner, look, {90, 91}, kFace).IsRectEmpty()) << "nothing changed";

    // A new origin changes the hues all round, so the whole picture is reported although the wedge
    // stays the same.
    look.origin = 120;
    EXPECT_EQ(picture.Paint(image, kOuter, kInner, look, {90, 91}, kFace), CRect(0, 0, 2 * kOuter, 2 * kOuter));
    EXPECT_EQ(BytesOf(image), BytesOf(PaintedAfresh(look, {90, 91})));
}
} // namespace
