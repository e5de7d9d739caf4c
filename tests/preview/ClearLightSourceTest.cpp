/*
 * Checks the light source control: a centre, an end at the light's length, and three extra knobs
 * that stand for its width and second length. The Light helper builds a selected light with known
 * values and clears the events, so that knob positions can be computed by hand and dragged. Values
 * and knobs influence each other both ways: Update places the knobs from the values, and dragging
 * a knob writes the values back. The mode decides which knobs show and what the second knob and
 * the end control, so tests call Update after changing it.
 */
#include "preview/overlay/ClearLightSource.h"
#include "tests/preview/OverlayFixture.h"

namespace
{
class ClearLightSourceTest : public OverlayTest
{
protected:
    /// A selected light at the centre, with the values given.
    CClearLightSourceExtent& Light(ELightMode mode, CPoint centre, double length, double length2, double width)
    {
        auto& light = Added(new CClearLightSourceExtent(&container, mode));
        light.SetCenterPoint(centre);
        light.SetLength(length);
        light.SetLength2(length2);
        light.SetWidth(width);
        light.SetSelected(true);
        // Brings the knobs to the places that the values ask for, since the tests press on
        // computed coordinates right afterwards.
        light.Update();
        TakeEvents();
        return light;
    }
};

TEST_F(ClearLightSourceTest, ANewLightIsMadeQuietlyWithItsEndOnePixelBehindTheCentre)
{
    auto& light = Added(new CClearLightSourceExtent(&container, kLightScaled));
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_EQ(light.GetCenterPoint(), CPoint(0, 0));
    EXPECT_EQ(light.GetEndPoint(), CPoint(-1, 0));
    EXPECT_FALSE(light.IsSelected());
    // -1 marks a second length that has not been set; the first SetLength then fills it in.
    EXPECT_EQ(light.GetLength2(), -1);
    EXPECT_EQ(light.GetWidth(), 0) << "measured to the first extra knob, which waits at the centre";
}

TEST_F(ClearLightSourceTest, ValuesSetBeforeTheLengthKeepTheirsWhenTheLengthComes)
{
    auto& light = Added(new CClearLightSourceExtent(&container, kLightScaled));
    light.SetLength2(40);
    light.SetWidth(20);
    light.SetLength(100);
    EXPECT_EQ(light.GetLength2(), 40);
    EXPECT_EQ(light.GetWidth(), 20);

    auto& fresh = Added(new CClearLightSourceExtent(&container, kLightScaled));
    // The length is held between 1 and 1000, so 0.2 becomes 1 and 5000 becomes 1000.
    fresh.SetLength(0.2);
    EXPECT_EQ(fresh.GetLength(), 1);
    EXPECT_EQ(fresh.GetLength2(), 1) << "unset, it follows the length";
    fresh.SetLength(5000);
    EXPECT_EQ(fresh.GetLength(), 1000);
    EXPECT_EQ(fresh.GetLength2(), 1) << "set once, it stays";
}

TEST_F(ClearLightSourceTest, TheDirectionReadsFromZeroTo359)
{
    auto& light = Light(kLightFull, CPoint(200, 150), 100, 50, 30);
    // Negative directions read back with 360 added: -90 + 360 = 270 and -1 + 360 = 359.
    const struct
    {
        int set, read;
    } cases[] = {{-90, 270}, {90, 90}, {-1, 359}, {0, 0}, {-180, 180}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.set);
        EXPECT_TRUE(light.SetAngle(c.set));
        EXPECT_EQ(light.GetAngle(), c.read);
    }
    light.SetAngle(-90);
    light.Update();
    EXPECT_EQ(light.GetEndPoint(), CPoint(200, 250)) << "the knobs are placed at -90, not -89";
    // The first extra knob stands a quarter turn counter-clockwise from the direction: -90 + 90 =
    // 0 degrees, so it is 30 pixels to the right of the centre.
    EXPECT_EQ(light.GetEnd1Point(), CPoint(230, 150));
}

TEST_F(ClearLightSourceTest, TheConeSpreadsItsSideKnobsAtSixtyPixelsAndItsSecondKnobBySecondLength)
{
    auto& light = Light(kLightCone, CPoint(200, 150), 100, 1000, 30);
    // In this mode the width is an angle. The knob is 60 pixels out at 180 - 30 = 150 degrees: 200
    // - 52 = 148 and 150 - 30 = 120.
    EXPECT_EQ(light.GetEnd1Point(), CPoint(148, 120)) << "at 150 degrees";
    EXPECT_EQ(light.GetEnd3Point(), CPoint(148, 180)) << "at 210 degrees";
    EXPECT_EQ(light.GetEnd2Point(), CPoint(35, 150)) << "165 pixels away at 180 degrees";

    user.Drag(container, CPoint(35, 150), CPoint(110, 150));
    // The distance behind the centre is now 200 - 110 = 90 pixels. Both observed pairs fit 15 +
    // 0.15 * length: 15 + 75 = 90 for 500 and 15 + 150 = 165 for 1000.
    EXPECT_EQ(light.GetLength2(), 500);
    EXPECT_EQ(changes.back().pControl, &light);

    // The spread follows the first knob: the first candidate from 1 to 89 degrees, else the first one limited.
    const struct
    {
        CPoint pointer;
        double spread;
    } drags[] = {{{250, 63}, 89}, {{100, 150}, 1}, {{150, 236}, 60}};
    for (const auto& d : drags)
    {
        SCOPED_TRACE(d.spread);
        // Puts the knob back at (148, 120), where the next press expects it.
        light.SetWidth(30);
        user.Drag(container, CPoint(148, 120), d.pointer);
        EXPECT_EQ(light.GetWidth(), d.spread);
    }
}

TEST_F(ClearLightSourceTest, DraggingTheEndScalesTheOtherValuesOnlyInTheScaledMode)
{
    auto& light = Light(kLightScaled, CPoint(100, 150), 100, 40, 20);
    EXPECT_EQ(light.GetEndPoint(), CPoint(200, 150));
    user.Drag(container, CPoint(200, 150), CPoint(300, 150));
    EXPECT_EQ(light.GetLength(), 200);
    // The length doubles from 100 to 200, so the other two values double with it: 40 to 80 and 20
    // to 40.
    EXPECT_EQ(light.GetLength2(), 80);
    EXPECT_EQ(light.GetWidth(), 40);
    EXPECT_EQ(TakeEvents(), "press change change release release") << "one change per move";

    light.SetMode(kLightFull);
    light.Update();
    user.Drag(container, CPoint(300, 150), CPoint(200, 150));
    EXPECT_EQ(light.GetLength(), 100);
    // The length is halved again, but outside the scaled mode the width keeps its 40.
    EXPECT_EQ(light.GetWidth(), 40);
}

TEST_F(ClearLightSourceTest, AFixedEndStaysWhereItIsWhenDragged)
{
    auto& light = Light(kLightScaled, CPoint(100, 150), 100, 40, 20);
    light.ConstrainControl(kPointStartOnly, kPointFixed, kKnobVisible, kConnectorDrawn, kKnobDisc, kKnobCircledCross);
    TakeEvents();
    user.Drag(container, CPoint(200, 150), CPoint(300, 150));
    EXPECT_EQ(light.GetEndPoint(), CPoint(200, 150));
    EXPECT_EQ(light.GetLength(), 100);
    // The press is still taken by the light, as the two releases show; it just has no effect.
    EXPECT_EQ(TakeEvents(), "press release release") << "no change";
    // Its centre still carries it along.
    const CClearLightSourceExtent& seen = light;
    user.Drag(container, CPoint(100, 150), CPoint(110, 150));
    EXPECT_EQ(seen.GetCenterPoint(), CPoint(110, 150));
    EXPECT_EQ(light.GetEndPoint(), CPoint(210, 150));
}

TEST_F(ClearLightSourceTest, TheSideKnobsSetTheWidthAndTurnTheLightAndTheFarKnobItsDistance)
{
    // Pointing right: the first extra knob above the centre, the third below, the second behind.
    auto& light = Light(kLightScaled, CPoint(200, 150), 100, 50, 30);
    ASSERT_EQ(light.GetEnd1Point(), CPoint(200, 120));
    // The rows build on each other. The first widens the light to 40, which puts the third knob at
    // 150 + 40 = 190 for the second row. That row turns the light to 90 degrees, so the second
    // knob then waits below the centre at 150 + 50 = 200.
    const struct
    {
        CPoint from, to;
        int angle;
        double length, length2, width;
    } drags[] = {
        {{200, 120}, {200, 110}, 0, 100, 50, 40},  // the first extra knob, further out
        {{200, 190}, {240, 150}, 90, 100, 50, 40}, // the third, a quarter turn round
        {{200, 200}, {200, 230}, 90, 100, 80, 40}, // the second, further out
    };
    for (const auto& d : drags)
    {
        SCOPED_TRACE(testing::Message() << d.from.x << "," << d.from.y);
        user.Drag(container, d.from, d.to);
        EXPECT_EQ(light.GetAngle(), d.angle);
        EXPECT_EQ(light.GetLength(), d.length);
        EXPECT_EQ(light.GetLength2(), d.length2);
        EXPECT_EQ(light.GetWidth(), d.width);
    }
    // Without a second length, the second extra knob stands at the length and sets it.
    light.SetMode(kLightFull);
    light.Update();
    // The light points up, so the knob behind it is 100 below the centre. Dragging it to 120 moves
    // the end on the opposite side to 150 - 120 = 30.
    ASSERT_EQ(light.GetEnd2Point(), CPoint(200, 250));
    user.Drag(container, CPoint(200, 250), CPoint(200, 270));
    EXPECT_EQ(light.GetLength(), 120);
    EXPECT_EQ(light.GetWidth(), 40);
    EXPECT_EQ(light.GetEndPoint(), CPoint(200, 30));
}

TEST_F(ClearLightSourceTest, DraggingTheCentreCarriesEveryKnobWithOneChangePerMove)
{
    auto& light = Light(kLightScaled, CPoint(100, 150), 100, 40, 20);
    const CPoint end1 = light.GetEnd1Point();
    const CPoint end3 = light.GetEnd3Point();
    user.Drag(container, CPoint(100, 150), CPoint(150, 160));
    EXPECT_EQ(TakeEvents(), "press change change release release");
    EXPECT_EQ(light.GetCenterPoint(), CPoint(150, 160));
    EXPECT_EQ(light.GetEndPoint(), CPoint(250, 160));
    EXPECT_EQ(light.GetEnd1Point(), end1 + CSize(50, 10));
    EXPECT_EQ(light.GetEnd3Point(), end3 + CSize(50, 10));

    EXPECT_TRUE(light.SetCenterPoint(CPoint(100, 150)));
    EXPECT_EQ(TakeEvents(), "change change") << "the centre, then the last knob";
    // The new rectangle leaves out (100, 100), so the call is refused and the end must stay where
    // the last accepted centre put it.
    light.SetStartPtRect(CRect(0, 0, 50, 50));
    EXPECT_FALSE(light.SetCenterPoint(CPoint(100, 100)));
    EXPECT_EQ(light.GetEndPoint(), CPoint(200, 150));
}

TEST_F(ClearLightSourceTest, TheModeChoosesWhichSatellitesShowWhileSelected)
{
    auto& light = Light(kLightScaled, CPoint(200, 150), 100, 40, 20);
    const CPoint end1 = light.GetEnd1Point();
    EXPECT_TRUE(light.IsPointHit(end1));
    light.SetMode(kLightEndOnly);
    // The knob is still in the same place, as the next check shows, so the miss comes from its
    // being hidden at once by the mode.
    EXPECT_FALSE(light.IsPointHit(end1)) << "hidden";
    EXPECT_EQ(light.GetEnd1Point(), end1) << "not moved until the next Update";
    EXPECT_TRUE(light.IsPointHit(light.GetEndPoint()));
    light.SetSelected(false);
    EXPECT_FALSE(light.IsPointHit(light.GetEndPoint()));
    // Deselecting hides the end as well, but the centre can still be hit.
    EXPECT_TRUE(light.IsPointHit(light.GetCenterPoint()));
}
} // namespace
