/*
 * Checks the overlay's plain geometry with fixed numbers and no window, each test calling the
 * functions directly and sharing no state with the others.
 */
#include "preview/overlay/OverlayGeometry.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace
{
TEST(OverlayGeometryTest, TheDrawScaleKeepsBothSidesWithinSixteenBits)
{
    // The longer side decides, by whole-number division: 65537 / 2 gives 32768 and still fits,
    // while 65538 / 2 gives 32769 and needs 3.
    const struct
    {
        long width, height;
        int scale;
    } cases[] = {{400, 300, 1}, {32768, 32768, 1}, {32769, 10, 2}, {65537, 100, 2}, {65538, 100, 3}, {10, 98305, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(OverlayDrawScale(c.width, c.height), c.scale);
    }
}

TEST(OverlayGeometryTest, ALineEndSnapsToTheNearestEighthOfATurnAboutItsBase)
{
    // A diagonal keeps the shorter side: (40, 30) becomes (30, 30), not the projected (35, 35).
    const struct
    {
        CPoint moving, snapped;
    } cases[] = {
        {{40, 10}, {40, 0}},    {{40, 30}, {30, 30}},   {{10, 40}, {0, 40}},    {{-40, 30}, {-30, 30}},
        {{-40, -10}, {-40, 0}}, {{30, -40}, {30, -30}}, {{-10, -40}, {0, -40}}, {{0, 0}, {0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.moving.x << ", " << c.moving.y);
        EXPECT_EQ(SnapToEighths(c.moving, CPoint(0, 0)), c.snapped);
        EXPECT_EQ(SnapToEighths(c.moving + CSize(100, 50), CPoint(100, 50)), c.snapped + CSize(100, 50));
    }
}

TEST(OverlayGeometryTest, PointsArePulledOntoOrIntoARectanglePerAxis)
{
    // Right and bottom lie outside the rectangle, so 50 is pulled to 39. Pulling into it also
    // keeps off the left and top edges: 10 becomes 11.
    const CRect rect(10, 20, 30, 40);
    EXPECT_EQ(PullOntoRect(CPoint(0, 50), rect), CPoint(10, 39));
    EXPECT_EQ(PullOntoRect(CPoint(15, 25), rect), CPoint(15, 25));
    EXPECT_EQ(PullIntoRect(CPoint(10, 40), rect), CPoint(11, 39));
    EXPECT_EQ(PullIntoRect(CPoint(-5, 20), rect), CPoint(11, 21));
    EXPECT_EQ(PullOntoRect(CPoint(INT_MIN, INT_MAX), kUnboundedRect), CPoint(INT_MIN, INT_MAX - 1));
}

TEST(OverlayGeometryTest, TheDistanceToASegmentIsToItsNearerEndBeyondIt)
{
    EXPECT_DOUBLE_EQ(DistanceToSegment(CPoint(5, 3), CPoint(0, 0), CPoint(10, 0)), 3);
    EXPECT_DOUBLE_EQ(DistanceToSegment(CPoint(13, 4), CPoint(0, 0), CPoint(10, 0)), 5);
    EXPECT_DOUBLE_EQ(DistanceToSegment(CPoint(-3, -4), CPoint(0, 0), CPoint(10, 0)), 5);
    EXPECT_GT(DistanceToSegment(CPoint(0, 0), CPoint(0, 0), CPoint(0, 0)), 1e9) << "no segment, no hit";
    // The squares, 60000² and 80000², overflow 32 bits, so the sum needs a wider type.
    EXPECT_DOUBLE_EQ(PointDistance(CPoint(-30000, -40000), CPoint(30000, 40000)), 100000);
}
} // namespace
