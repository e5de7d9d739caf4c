/*
 * Pins down three angle conventions: ring angles run counter-clockwise from above, dial angles
 * clockwise from above, and polar angles counter-clockwise from the right. Offsets are measured
 * from the centre with y growing downwards, as on the screen. The tables fix the rounding as well
 * as the direction, since another rounding would shift a result by a pixel, a degree or a hue.
 */
#include "colour/angles/AngleArithmetic.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace
{
TEST(AngleArithmeticTest, RingAnglesRunCounterClockwiseAndDialAnglesClockwise)
{
    const struct
    {
        const char* where;
        CSize offset;
        double ring;
        int dial;
    } cases[] = {
        {"above", {0, -50}, 360, 0},
        {"left", {-50, 0}, 90, 270},
        {"below", {0, 50}, 180, 180},
        {"right", {50, 0}, 270, 90},
        {"a pixel left of above", {-1, -50}, 1.1457628381751022, 359},
        {"the centre", {0, 0}, 180, 90},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.where);
        EXPECT_DOUBLE_EQ(RingAngle(c.offset.cx, c.offset.cy), c.ring);
        EXPECT_EQ(DialAngle(c.offset), c.dial);
    }
    EXPECT_EQ(WholeRingAngle({0, -50}), 360);
    // The same offset gives 360 from WholeRingAngle and 0 from this function, so the two cannot be
    // swapped at the top of the ring.
    EXPECT_EQ(RingAngleOfPoint({0, -50}), 0);
    // The dial rounds to the nearest degree: 354.29 gives 354 here, while 358.85 gives 359 in the
    // table.
    EXPECT_EQ(DialAngle({-1, -10}), 354);
}

TEST(AngleArithmeticTest, NeedlesFallAPixelShortOffTheAxesButStraightUp)
{
    const CPoint centre(50, 30);
    // Parts of a pixel are dropped: at 45 degrees 24 * 0.707 = 16.97 moves the end by 16 each way.
    // 360 reaches 23 pixels where 0 reaches 24.
    const struct
    {
        int angle;
        CPoint end;
    } cases[] = {{0, {50, 6}}, {90, {73, 30}}, {180, {50, 53}}, {270, {27, 30}}, {360, {50, 7}}, {45, {66, 14}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(NeedleEnd(centre, c.angle, 24), c.end);
    }
}

TEST(AngleArithmeticTest, HuesFollowTheRingAndTurnWithTheOrigin)
{
    EXPECT_EQ(RingHue({0, 50}, 0), 127);
    EXPECT_EQ(RingHue({-50, 0}, 0), 63);
    EXPECT_EQ(RingHue({0, 50}, 360), 126) << "a whole turn of origin adds 255, not 256";
    // Position and origin are each cut to a whole hue before they are added: 191.25 and 63.75 give
    // 191 + 63 = 254.
    EXPECT_EQ(RingHue({50, 0}, 90), 254);

    EXPECT_EQ(HueFromDegrees(0), 0);
    EXPECT_EQ(HueFromDegrees(180), 127);
    // Degrees outside the circle wrap, so -90 counts as 270 and 400 as 40.
    EXPECT_EQ(HueFromDegrees(-90), 191);
    EXPECT_EQ(HueFromDegrees(400), 28);
}

TEST(AngleArithmeticTest, LightnessMovesAChannelTowardsWhiteOrBlack)
{
    // A positive percentage goes that share of the way to 255: 100 + 155 / 2 = 177.5, cut to 177.
    // A negative one goes towards 0.
    const struct
    {
        BYTE channel;
        int percent;
        BYTE changed;
    } cases[] = {{100, 0, 100}, {100, 50, 177}, {100, -50, 50}, {100, 100, 255}, {100, -100, 0}, {255, 30, 255}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(ChangeLightness(c.channel, c.percent), c.changed);
    }
}

TEST(AngleArithmeticTest, PolarPointsCountFromTheRight)
{
    EXPECT_EQ(PolarToCartesian({100, 100}, 0, 50), CPoint(150, 100));
    EXPECT_EQ(PolarToCartesian({100, 100}, 90, 50), CPoint(100, 50));
    EXPECT_EQ(PolarToCartesian({100, 100}, 180, 50), CPoint(50, 100));
}
} // namespace
