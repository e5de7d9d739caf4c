/*
 * Checks the geometry of the single overlay controls: points, two-point lines, knobs, and arms
 * that turn about a centre. Each test puts a control into the fixture's container, sets it from
 * the program or drags it with the simulated user, and compares the stored values with the
 * reported changes. Two rules run through the expectations: a position outside a control's
 * rectangle is either refused without a report or pulled in, and angles grow counter-clockwise
 * although y grows downwards. Rectangles have to be set before points that depend on them.
 */
#include "preview/overlay/ClearPoints.h"
#include "preview/overlay/OverlayGeometry.h"
#include "tests/preview/OverlayFixture.h"

#include <numbers>
#include <utility>

namespace
{
using ClearControlsTest = OverlayTest;

/// A line whose inner operations the tests reach.
class CProbe : public CClear2Points
{
public:
    using CClear2Points::CClear2Points;
    using CClearConstrainedPoints::AngleOf;
    using CClearConstrainedPoints::GetAngleDegrees;
    using CClearConstrainedPoints::PointFromComponents;
    using CClearConstrainedPoints::SetAngleRadians;
};

TEST_F(ClearControlsTest, AnglesCountCounterClockwiseWithYDownAndWholeDegreesKeepTheirSign)
{
    CProbe probe(&container);
    EXPECT_EQ(probe.AngleOf(CPoint(0, 0), CPoint(10, 0)), 0);
    EXPECT_DOUBLE_EQ(probe.AngleOf(CPoint(0, 0), CPoint(0, -10)), std::numbers::pi / 2) << "up on the screen";
    // The sine is subtracted because y points down: 100 + 20 * 0 = 100 and 100 - 20 * 1 = 80.
    EXPECT_EQ(probe.PointFromComponents(CPoint(100, 100), std::numbers::pi / 2, 20), CPoint(100, 80));
    // Here -2.5 becomes -3, unlike the container's zoom conversion, which sends halves to the even
    // neighbour.
    EXPECT_EQ(probe.PointFromComponents(CPoint(0, 0), std::numbers::pi, 2.5), CPoint(-3, 0)) << "half away from 0";

    // Fractions are cut towards zero, so 45.7 gives 45 and -45.3 gives -45, but a value within a
    // hair of a whole degree takes that degree, as 89.9995 gives 90. The exact negative cases
    // guard against a correction that would turn -90 into -89.
    const struct
    {
        double degrees;
        int whole;
    } cases[] = {{89.9995, 90}, {-45.3, -45}, {-90, -90}, {-180, -180}, {45.7, 45}, {0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.degrees);
        probe.SetAngleRadians(c.degrees * std::numbers::pi / 180);
        EXPECT_EQ(probe.GetAngleDegrees(), c.whole);
    }
}

TEST_F(ClearControlsTest, PointsStayInTheirRectanglesAndARefusedSetterChangesNothing)
{
    auto& point = Added(new CClearPoint(&container));
    EXPECT_FALSE(point.SetPoint(CPoint(5, 5))) << "no rectangle yet";
    point.SetConstraintRect(CRect(0, 0, 100, 100));
    EXPECT_TRUE(point.SetPoint(CPoint(5, 5)));
    // The right edge is excluded, so x = 100 is already outside a rectangle that ends at 100.
    EXPECT_FALSE(point.SetPoint(CPoint(100, 5)));
    EXPECT_EQ(point.GetPoint(), CPoint(5, 5));
    // The box around (0, 0) and (5, 5) is widened by 11 on every side: 0 - 11 = -11 and 5 + 11 =
    // 16.
    EXPECT_EQ(point.GetBoundingRect(), CRect(-11, -11, 16, 16)) << "from the hidden end at 0,0 to the point";
    EXPECT_EQ(TakeEvents(), "change");

    auto& line = Added(new CClear2Points(&container));
    EXPECT_EQ(TakeEvents(), "") << "made quietly";
    line.SetEndPointRect(CRect(0, 0, 30, 30));
    // The end at (20, 20) is about 28.3 pixels from the start, and turning it to 90 degrees would
    // put it at (0, -28). The refusal must come before the angle is stored, otherwise GetAngle
    // would answer 90 below.
    EXPECT_FALSE(line.SetAngle(90)) << "(0, -28) is outside";
    EXPECT_EQ(line.GetEndPoint(), CPoint(20, 20));
    EXPECT_EQ(line.GetAngle(), -45) << "still measured: nothing was stored";
    EXPECT_TRUE(line.SetExtent(14));
    // 14 pixels along the diagonal are 9.9 in each direction, which rounds to 10.
    EXPECT_EQ(line.GetEndPoint(), CPoint(10, 10));
    EXPECT_EQ(TakeEvents(), "change");
}

TEST_F(ClearControlsTest, ExtentsOfDistantPointsDoNotOverflow)
{
    auto& line = Added(new CClear2Points(&container));
    line.SetStartPoint(CPoint(-30000, -40000));
    line.SetEndPoint(CPoint(30000, 40000));
    // The differences are 60000 and 80000. The square of 60000 is 3,600,000,000, already beyond a
    // 32-bit signed integer, so the sum needs a wider type.
    EXPECT_EQ(line.GetExtent(), 100000);
    EXPECT_EQ(changes.back().nExtent, 100000);
}

TEST_F(ClearControlsTest, KnobsAreAtLeastFourScreenPixelsWideAtAnyZoom)
{
    auto& line = Added(new CClear2Points(&container));
    line.SetStartPoint(CPoint(100, 100));
    line.SetEndPoint(CPoint(300, 100));
    // The reach is the larger of the radius and 4, divided by the zoom: 4 / 0.5 = 8 for a radius
    // of 2, and 6 / 4 = 1.5, rounded to 2, for a radius of 6.
    const struct
    {
        double zoom;
        int radius;
        int reach; ///< image pixels from the knob that still hit
    } cases[] = {{1, 2, 4}, {1, 6, 6}, {0.5, 2, 8}, {0.5, 6, 12}, {4, 6, 2}, {4, 2, 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.radius);
        container.SetWindowZoom(c.zoom);
        // The knob is made after the zoom is set, so it works with the zoom of the current case.
        CClearKnob probeKnob(&line);
        probeKnob.SetPoint(CPoint(100, 100));
        probeKnob.SetRadius(c.radius);
        EXPECT_TRUE(probeKnob.HitTest(CPoint(100 + c.reach, 100)));
        EXPECT_FALSE(probeKnob.HitTest(CPoint(100 + c.reach + 1, 100)));
    }
    CClearKnob hidden(&line);
    hidden.SetVisibility(kKnobHidden);
    EXPECT_FALSE(hidden.HitTest(CPoint()));
}

TEST_F(ClearControlsTest, APressReportsOnlyForAControlWithAnId)
{
    auto& line = Added(new CClear2Points(&container));
    line.SetStartPoint(CPoint(100, 100));
    line.SetEndPoint(CPoint(200, 100));
    TakeEvents();
    user.Click(container, CPoint(100, 100));
    // A click on a control ends in two releases. The id adds a change right after the press, even
    // though the point does not move.
    EXPECT_EQ(TakeEvents(), "press release release");
    line.SetID(3);
    user.Click(container, CPoint(100, 100));
    EXPECT_EQ(TakeEvents(), "press change release release");
    EXPECT_EQ(line.GetStartPoint(), CPoint(100, 100));
}

TEST_F(ClearControlsTest, AGroupConstraintOnAControlWithoutExtraKnobsIsHarmless)
{
    auto& line = Added(new CClear2Points(&container));
    line.SetStartPoint(CPoint(100, 100));
    line.SetEndPoint(CPoint(200, 100));
    line.SetStartPointConstraint(kPointStartOnly);
    EXPECT_EQ(line.GetWidth(), -1) << "no width and no knob to measure one";
    user.Drag(container, CPoint(200, 100), CPoint(200, 150));
    // The pointer is 26.57 degrees below the horizontal, which is cut to 26. At the pointer's
    // distance of about 111.8 pixels the end falls on y = 100 + 49 = 149, with x still 200.
    EXPECT_EQ(line.GetEndPoint(), CPoint(200, 149)) << "at the whole degree of the pointer";
    user.Drag(container, CPoint(100, 100), CPoint(120, 110));
    EXPECT_EQ(line.GetStartPoint(), CPoint(100, 100)) << "a group's start is no handle of the base";
}

TEST_F(ClearControlsTest, EveryKnobStyleAndLineDrawnTwiceLeavesThePaneAsItWas)
{
    // The pane is captured before the line exists, as the reference for the erased state.
    const std::vector<COLORREF> empty = PixelsOf(container);
    auto& line = Added(new CClear2Points(&container));
    line.SetStartPoint(CPoint(100, 100));
    line.SetEndPoint(CPoint(200, 150));
    for (const EPointStyle style :
         {kKnobCross, kKnobCircledCross, kKnobDisc, kKnobCircle, kKnobDiagonalCross, kKnobBitmap})
    {
        SCOPED_TRACE(style);
        line.SetStartPointStyle(style);
        line.SetEndPointStyle(style);
        // Repainting the parent with its children renews the pane and lays the figure on it once,
        // whatever the previous round left there.
        parent.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_NE(PixelsOf(container), empty) << "drawn once";
        // Only the container repaints now, so the figure is inverted over itself and must cancel
        // out pixel for pixel.
        container.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(PixelsOf(container), empty) << "drawn again, it is gone";
    }
}

TEST_F(ClearControlsTest, ALockedPointMovesOnItsStripAndSaysWhenItWasPulledIn)
{
    auto& point = Added(new CClearPointEx(&container));
    EXPECT_EQ(point.GetBoundingRect(), CRect()) << "no area before SetMaxSize";
    // Painting has to cope with a control that still has no area.
    container.Invalidate();
    user.Settle();

    point.SetMaxSize(400, 300);
    point.SetPtRect(CRect(0, 0, 400, 300));
    EXPECT_TRUE(point.SetPoint(CPoint(100, 50)));
    EXPECT_FALSE(changes.back().bDeferred);
    point.LockHorizontal();
    // The strip stands at half the width, 400 / 2 = 200, and is two pixels wide, so x can be 200
    // or 201.
    EXPECT_EQ(point.GetPtRect(), CRect(200, 0, 202, 300));
    EXPECT_TRUE(point.SetPoint(CPoint(10, 50)));
    // A position set by the program from the left lands on 201, whereas the drag to x = 20 below
    // stops at 200 and the one to 390 at 201.
    EXPECT_EQ(point.GetPoint(), CPoint(201, 50));
    // The flag is set although the change came from the program: it tells the owner that the point
    // is not where it was asked to be.
    EXPECT_TRUE(changes.back().bDeferred) << "pulled in";

    user.Drag(container, CPoint(201, 50), CPoint(20, 120));
    EXPECT_EQ(point.GetPoint(), CPoint(200, 120));
    user.Drag(container, CPoint(200, 120), CPoint(390, 130));
    EXPECT_EQ(std::as_const(point).GetPoint(), CPoint(201, 130));

    // Setting the full rectangle again lifts the lock.
    point.SetPtRect(CRect(0, 0, 400, 300));
    EXPECT_TRUE(point.SetPoint(CPoint(10, 50)));
    EXPECT_EQ(point.GetPoint(), CPoint(10, 50));
}

TEST_F(ClearControlsTest, AnAngleArmTurnsAboutItsFixedCentreAndKeepsItsLength)
{
    auto& angle = Added(new CClearAngle(&container));
    EXPECT_EQ(TakeEvents(), "change change") << "its arm length and angle, as the constructor sets them";
    EXPECT_EQ(angle.GetCenterPoint(), CPoint(0, 0));
    EXPECT_EQ(angle.GetAngle(), 0);
    EXPECT_EQ(angle.GetArmLength(), 20);
    EXPECT_TRUE(angle.SetAngle(90));
    EXPECT_EQ(changes.back().ptEnd, CPoint(0, -20));
    EXPECT_TRUE(angle.SetAngle(0));

    angle.SetCenterPoint(CPoint(10, 10));
    // The end stays at (20, 0), so the distance from (10, 10) is the root of 200, about 14.1. The
    // angle is not measured again, although the line now slopes at 45 degrees.
    EXPECT_EQ(angle.GetArmLength(), 14) << "only the centre moved";
    EXPECT_EQ(angle.GetAngle(), 0) << "the stored angle";

    angle.SetCenterPoint(CPoint(200, 150));
    angle.SetArmLength(50);
    EXPECT_EQ(changes.back().ptEnd, CPoint(250, 150));
    // The press is 2 pixels below the arm and still takes it; the press at 3 pixels further down
    // misses. The arm turns towards the pointer, straight up, and keeps its 50 pixels.
    user.Drag(container, CPoint(230, 152), CPoint(200, 100));
    const CClearAngle& seen = angle; // the host reads the points of a control that it does not change
    EXPECT_EQ(seen.GetCenterPoint(), CPoint(200, 150)) << "the centre is not a handle";
    EXPECT_EQ(angle.GetAngle(), 90);
    EXPECT_EQ(angle.GetArmLength(), 50);
    EXPECT_EQ(changes.back().ptEnd, CPoint(200, 100));
    EXPECT_EQ(changes.back().dAngle, std::numbers::pi / 2);
    user.Drag(container, CPoint(203, 125), CPoint(300, 150));
    EXPECT_EQ(angle.GetAngle(), 90) << "3 pixels from the line is not on it";
}

TEST_F(ClearControlsTest, AnExtentArmKeepsTheAngleSetLastWhileItsEndIsDragged)
{
    auto& arm = Added(new CClearAngleExtent(&container));
    arm.SetFixedPoint(CPoint(100, 100));
    arm.SetExtent(50);
    EXPECT_EQ(arm.GetExtent(), 50);
    user.Drag(container, CPoint(150, 100), CPoint(100, 40));
    EXPECT_EQ(std::as_const(arm).GetFixedPoint(), CPoint(100, 100));
    // The end now stands straight above the fixed point, yet the angle still reads 0: a drag
    // changes the extent and the end, not the stored angle.
    EXPECT_EQ(arm.GetAngle(), 0);
    EXPECT_EQ(changes.back().ptEnd, CPoint(100, 40));
    EXPECT_EQ(changes.back().nExtent, 60);
    arm.SetConstraintRect(CRect(0, 0, 120, 120));
    user.Drag(container, CPoint(100, 40), CPoint(300, 250));
    // The last position inside a rectangle that ends at 120 is 119, in both directions.
    EXPECT_EQ(changes.back().ptEnd, CPoint(119, 119)) << "pulled into its rectangle";
}

TEST_F(ClearControlsTest, APointWithAnArmCarriesTheArmAlong)
{
    auto& arm = Added(new CClearPointAngle(&container));
    arm.SetPtRect(CRect(0, 0, 400, 300));
    arm.SetPoint(CPoint(100, 100));
    arm.SetAngle(90);
    TakeEvents();
    // The refusal must leave the arm alone as well, hence no event at all.
    EXPECT_FALSE(arm.SetPoint(CPoint(500, 100)));
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_TRUE(arm.SetPoint(CPoint(150, 150)));
    EXPECT_EQ(TakeEvents(), "change change") << "the point moved and the arm followed";
    EXPECT_EQ(changes.back().ptEnd, CPoint(150, 130));

    user.Drag(container, CPoint(150, 150), CPoint(200, 200));
    EXPECT_EQ(std::as_const(arm).GetPoint(), CPoint(200, 200));
    EXPECT_EQ(changes.back().ptEnd, CPoint(200, 180));
    // The press falls halfway between the point at (200, 200) and the arm's end at (200, 180), so
    // it takes the line and neither knob.
    user.Drag(container, CPoint(200, 190), CPoint(250, 200));
    EXPECT_EQ(arm.GetAngle(), 0) << "the line turns the arm";
    EXPECT_EQ(arm.GetArmLength(), 20);
}
} // namespace
