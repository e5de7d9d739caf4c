/*
 * Drives an arc control with simulated mouse input and checks its angles, its pixels and what it
 * tells its parent. A drag sends a changing message for each move that turns the arc and a changed
 * message at the release, while the setters send nothing. The fixture keeps the changing messages
 * as text in steps, and Angles reads the state through the getters; the two can differ while the
 * in-ramps are hidden. Points are given as a ring angle and a distance from the centre, and the
 * distance helps decide which handle is caught.
 */
#include "colour/angles/ArcCtrl.h"

#include "colour/angles/AngleArithmetic.h"
#include "gdi/Color.h"
#include "tests/colour/angles/RingPoints.h"
#include "tests/support/ControlTest.h"

#include <sstream>

namespace
{
constexpr int kId = 10;
/// Of a 200 by 200 control: R = 100 and r = 66, so the middle of the ring lies 83 from the centre.
const CPoint kCentre(100, 100);
constexpr int kMiddle = 83;

class ArcCtrlTest : public CControlTest
{
protected:
    ArcCtrlTest()
    {
        // Create gets an id but no rectangle, so the placeholder has to be in the parent first.
        // Its 200 by 200 pixels are what kCentre and kMiddle rely on.
        parent.AddPlaceholder(kId, CRect(CPoint(20, 20), CSize(200, 200)));
        EXPECT_TRUE(arc.Create(&parent, kId));
        parent.onNotification = [this](const SNotification& heard) -> std::optional<LRESULT> {
            if (heard.message == WM_ARCCTRL_CHANGING)
            {
                // lParam points to five ints in ring order, start in-ramp first, and wParam tells
                // which handle is dragged: in these tests 0 is the centre and 3 the end out-ramp.
                // The text is made inside the handler, so nothing uses the pointer afterwards.
                const auto* angles = reinterpret_cast<const int*>(heard.lParam);
                std::ostringstream line;
                line << heard.wParam << ':' << angles[0] << ' ' << angles[1] << ' ' << angles[2] << ' ' << angles[3]
                     << ' ' << angles[4];
                steps.push_back(line.str());
            }
            return std::nullopt;
        };
        user.Settle();
    }

    /// Presses at a whole angle of the ring and moves through others before releasing.
    void DragAround(int from, std::initializer_list<int> through, int distance = kMiddle)
    {
        // Aiming at the middle of a degree, the nearest pixel lies in it.
        user.MoveTo(arc, RingPoint(kCentre, from + 0.5, distance));
        // The press settles what is dragged. At 83 from the centre it can catch the centre's
        // handle, which covers 79 to 87; at 90 it misses that one and catches an out-ramp.
        user.Press();
        for (const int angle : through)
            user.MoveTo(arc, RingPoint(kCentre, angle + 0.5, distance));
        user.Release();
    }

    std::string Angles() const
    {
        std::ostringstream line;
        line << arc.GetStartRampInAngle() << ' ' << arc.GetStartRampOutAngle() << ' ' << arc.GetArcCenter() << ' '
             << arc.GetEndRampOutAngle() << ' ' << arc.GetEndRampInAngle();
        return line.str();
    }

    COLORREF RingColourAt(double angle)
    {
        // 93 from the centre is still on the ring but beyond the centre's handle, so its white
        // cannot be taken for the ring's colour.
        const CPoint point = RingPoint(kCentre, angle, kMiddle + 10);
        return HSL_to_RGB(RingHue(point - kCentre, 0), 255, 128);
    }

    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    CArcCtrl arc;
    std::vector<std::string> steps;
};

TEST_F(ArcCtrlTest, NothingCanBeGrabbedUntilAnAngleIsSet)
{
    // The centre starts at 179, midway from 0 to 359 with the half dropped. Finding the plain hue
    // there shows that no handle is drawn.
    const CPoint centreHandle = RingPoint(kCentre, 179, kMiddle);
    EXPECT_EQ(PixelAt(arc, centreHandle), HSL_to_RGB(RingHue(centreHandle - kCentre, 0), 255, 128));
    DragAround(179, {150});
    EXPECT_EQ(parent.TakeNotifications(kId), "");
    EXPECT_EQ(Angles(), "0 0 179 359 359");

    // SetRamps takes the end in-ramp before the end out-ramp, unlike the ring order of Angles. The
    // out-ramps here are 60 and 120, which puts the centre at 90.
    arc.SetRamps(40, 60, 140, 120);
    EXPECT_EQ(PixelAt(arc, RingPoint(kCentre, 90, kMiddle)), RGB(255, 255, 255)) << "the centre's handle";
    EXPECT_EQ(PixelAt(arc, RingPoint(kCentre, 60, kMiddle)), RGB(255, 255, 255)) << "an out-ramp's handle";
    DragAround(90, {100});
    EXPECT_EQ(Angles(), "50 70 100 130 150");
    EXPECT_EQ(parent.TakeNotifications(), "0x8190 0x8191");

    arc.SetRamps(0, 0, 0, 0);
    DragAround(0, {30});
    EXPECT_EQ(parent.TakeNotifications(), "") << "four zeros take the handles away";
}

TEST_F(ArcCtrlTest, TheCentreTurnsTheRangeAcrossZeroAndARampPushesItsNeighbour)
{
    arc.SetRamps(340, 0, 40, 20);
    EXPECT_EQ(Angles(), "340 0 10 20 40");
    EXPECT_EQ(PixelAt(arc, RingPoint(kCentre, 30, kMiddle + 10)), RingColourAt(30));

    // From 10 to 350 is 20 degrees down across 0, so the wedge from 340 to 40 becomes 320 to 20.
    // That leaves 30 outside it and brings 330 in.
    DragAround(10, {5, 0, 355, 350});
    EXPECT_EQ(steps.back(), "0:320 340 350 0 20");
    EXPECT_EQ(parent.TakeNotifications(), "0x8190 0x8190 0x8190 0x8190 0x8191");
    EXPECT_EQ(PixelAt(arc, RingPoint(kCentre, 30, kMiddle + 10)), face) << "the wedge follows";
    EXPECT_EQ(PixelAt(arc, RingPoint(kCentre, 330, kMiddle + 10)), RingColourAt(330));

    steps.clear();
    // The end out-ramp now stands at 0. It moves freely to 10, but on reaching the in-ramp at 20
    // it pushes that to 21, and later to 31. The centre stays midway between 340 and the moving
    // out-ramp.
    DragAround(0, {10, 20, 30}, /*distance=*/90);
    EXPECT_EQ(steps, (std::vector<std::string>{"3:320 340 355 10 20", "3:320 340 0 20 21", "3:320 340 5 30 31"}));
    EXPECT_EQ(Angles(), "320 340 5 30 31");
}

TEST_F(ArcCtrlTest, HiddenInRampsFollowTheirOutRampsAndAreReportedAsThem)
{
    arc.SetRamps(10, 20, 60, 50);
    arc.ShowInRamps(false);
    DragAround(50, {55}, /*distance=*/90);
    // The message gives the start in-ramp as 20, the angle of its out-ramp, while the getter still
    // returns 10. The end in-ramp has really moved, so both show 55 for it.
    EXPECT_EQ(steps, std::vector<std::string>{"3:20 20 37 55 55"});
    EXPECT_EQ(Angles(), "10 20 37 55 55");
    EXPECT_EQ(PixelAt(arc, RingPoint(kCentre, 59, kMiddle + 10)), face);
}

TEST_F(ArcCtrlTest, SettersMoveTheShorterWayAndAnUnchangedAngleMovesNothing)
{
    arc.SetRamps(350, 10, 60, 40);
    EXPECT_EQ(Angles(), "350 10 25 40 60") << "the in-ramps do not decide the centre";

    arc.SetRamps(10, 20, 60, 50);
    arc.SetStartRampOutAngle(20);
    arc.SetEndRampInAngle(60);
    EXPECT_EQ(Angles(), "10 20 35 50 60");

    arc.SetStartRampInAngle(300); // down across 0, into nothing
    EXPECT_EQ(Angles(), "300 20 35 50 60");
    // Up from 300 to 30 is 90 degrees, down is 270. The way up passes the out-ramp at 20, which
    // goes to 31, and the centre becomes (31 + 50) / 2 = 40.5, cut to 40.
    arc.SetStartRampInAngle(30); // up into the start out-ramp
    EXPECT_EQ(Angles(), "30 31 40 50 60");
    arc.SetArcCenter(100);
    EXPECT_EQ(Angles(), "90 91 100 110 120");
    EXPECT_EQ(parent.TakeNotifications(), "") << "setters send nothing";

    // A host may give any int.
    arc.SetRamps(INT_MAX, INT_MIN, INT_MAX, INT_MIN);
    // No angles are compared after these extremes; the calls only have to return and leave a
    // window that can settle.
    arc.SetStartRampInAngle(INT_MIN);
    arc.SetArcCenter(INT_MAX);
    user.Settle();
}
TEST_F(ArcCtrlTest, TheNotifyWindowMayEndTheArcWhileItIsTold)
{
    for (const UINT ending : {WM_ARCCTRL_CHANGING, WM_ARCCTRL_CHANGED})
    {
        SCOPED_TRACE(ending);
        // The first pass ends with the window destroyed, so the second needs a new placeholder and
        // a new window before its drag.
        if (!arc.GetSafeHwnd())
        {
            parent.AddPlaceholder(kId, CRect(CPoint(20, 20), CSize(200, 200)));
            ASSERT_TRUE(arc.Create(&parent, kId));
        }
        arc.SetRamps(40, 60, 140, 120);
        // Takes the place of the fixture's handler, so steps stays empty here. The window goes
        // while its own message is being handled: at the first move for the changing message, at
        // the release for the changed one. In the first case the rest of the drag runs without a
        // window.
        parent.onNotification = [&](const SNotification& heard) -> std::optional<LRESULT> {
            if (heard.message == ending)
                arc.DestroyWindow();
            return std::nullopt;
        };
        DragAround(90, {100, 110});
        EXPECT_EQ(arc.GetSafeHwnd(), nullptr);
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}
} // namespace
