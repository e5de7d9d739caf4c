// What a person tries on the page of angle controls: the arc across the top, and full turns of the dials.
#include "colour/angles/ArcCtrl.h"
#include "colour/angles/DialCtrl.h"
#include "colour/angles/RotationCtrl.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/numbers/AnglesIds.h"
#include "tests/colour/angles/RingPoints.h"
#include "tests/gallery/GalleryPageTest.h"

namespace
{
// Drives the arc and the two dials with simulated mouse and keyboard input, then compares the
// values shown beside them and the lines in the gallery's log. Each helper makes one whole drag,
// from the first move and press to the release. Taking the log also empties it, so a comparison
// sees only the lines since the one before.
class AnglesPageTest : public CGalleryPageTest
{
protected:
    AnglesPageTest() : CGalleryPageTest(L"angles") {}

    /// Drags along the arc's ring, through whole angles, at the middle of its thickness.
    void DragArc(std::initializer_list<int> angles)
    {
        CWnd& arc = Item(IDC_ANGLES_ARC);
        const CRect client = arc.GetClientRect();
        const int outer = std::min(client.Width(), client.Height()) / 2;
        // The ring is taken to run from two thirds of the radius outwards: with an outer radius of
        // 60 its inner edge is at 40, and the drag follows 50.
        const int middle = (outer + 2 * outer / 3) / 2;
        bool pressed = false;
        for (const int angle : angles)
        {
            // The half degree aims between two whole angles, so that rounding to pixels does not
            // tip the point into the neighbouring one.
            user.MoveTo(arc, RingPoint(client.CenterPoint(), angle + 0.5, middle));
            // The button goes down after the first move only, so the first angle decides which
            // part of the arc is grabbed.
            if (!std::exchange(pressed, true))
                user.Press();
        }
        user.Release();
    }

    /// Presses at the top and goes round clockwise: right, bottom, left and top again.
    void TurnOnce(CWnd& dial, const std::function<void()>& afterEachMove)
    {
        const CRect client = dial.GetClientRect();
        const CPoint centre = client.CenterPoint();
        const int reach = std::min(client.Width(), client.Height()) / 3;
        user.MoveTo(dial, centre - CSize(0, reach));
        user.Press();
        // Client y grows downwards, so a positive height leads to the bottom; the stops are 90,
        // 180, 270 and 0 degrees.
        for (const CSize way : {CSize(reach, 0), CSize(0, reach), CSize(-reach, 0), CSize(0, -reach)})
        {
            user.MoveTo(dial, centre + way);
            afterEachMove();
        }
        user.Release();
    }
};

TEST_F(AnglesPageTest, TheArcTurnsAcrossTheTopAndItsRampsPushTheirNeighbours)
{
    const CWnd& values = Item(IDC_ANGLES_ARC_VALUES);
    EXPECT_EQ(values.GetWindowText(), L"Start in: 330\nStart out: 350\nCentre: 15\nEnd out: 40\nEnd in: 60");
    CWnd& arc = Item(IDC_ANGLES_ARC);
    const CRect client = arc.GetClientRect();
    const int outer = std::min(client.Width(), client.Height()) / 2;
    user.MoveTo(arc, RingPoint(client.CenterPoint(), 15.5, (outer + 2 * outer / 3) / 2));
    user.Press();
    // Grabbed at its centre, the arc turns as a whole: from 15 to 0 takes 15 off all five angles,
    // and 330 becomes 315.
    user.MoveTo(arc, RingPoint(client.CenterPoint(), 0.5, (outer + 2 * outer / 3) / 2));
    EXPECT_EQ(values.GetWindowText(), L"Start in: 315\nStart out: 335\nCentre: 0\nEnd out: 25\nEnd in: 45")
        << "shown while dragging";
    user.MoveTo(arc, RingPoint(client.CenterPoint(), 350.5, (outer + 2 * outer / 3) / 2));
    user.Release();
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"Arc: start in 305, start out 325, centre 350, end out 15, end in 35"});

    DragArc({15, 20, 25, 30, 35, 40});
    DragArc({325, 320, 315, 310, 305, 300});
    // A dragged end pushes its ramp ahead, one degree apart, and the centre moves midway between
    // the outer angles: from 325 to 40 is 75 degrees, and 325 + 37 gives 2.
    EXPECT_EQ(TakeLog(),
              (std::vector<CString>{L"Arc: start in 305, start out 325, centre 2, end out 40, end in 41",
                                    L"Arc: start in 299, start out 300, centre 350, end out 40, end in 41"}));
    EXPECT_EQ(values.GetWindowText(), L"Start in: 299\nStart out: 300\nCentre: 350\nEnd out: 40\nEnd in: 41");
}

TEST_F(AnglesPageTest, AFullTurnOfEitherDialReadsClockwise)
{
    CWnd& dial = Item(IDC_ANGLES_DIAL);
    const CWnd& dialAngle = Item(IDC_ANGLES_DIAL_ANGLE);
    std::vector<CString> read;
    TurnOnce(dial, [&] { read.push_back(dialAngle.GetWindowText()); });
    EXPECT_EQ(read, (std::vector<CString>{L"90", L"180", L"270", L"0"}));
    // Six lines for four moves: the dial also reports at the press and at the release. The
    // rotation control below has no line for the press.
    EXPECT_EQ(TakeLog(),
              (std::vector<CString>{L"Dial: 0", L"Dial: 90", L"Dial: 180", L"Dial: 270", L"Dial: 0", L"Dial: 0"}));

    user.Click(Item(IDC_ANGLES_DIAL_ANGLE));
    user.Type(L"{Ctrl+A}120");
    EXPECT_EQ(dynamic_cast<CDialCtrl&>(dial).GetAngle(), 120) << "the buddy sets the dial";
    TakeLog();

    CWnd& rotation = Item(IDC_ANGLES_ROTATION);
    const CWnd& rotationAngle = Item(IDC_ANGLES_ROTATION_ANGLE);
    read.clear();
    TurnOnce(rotation, [&] { read.push_back(rotationAngle.GetWindowText()); });
    EXPECT_EQ(read, (std::vector<CString>{L"90", L"180", L"270", L"0"}));
    EXPECT_EQ(TakeLog(), (std::vector<CString>{L"Rotation: 90", L"Rotation: 180", L"Rotation: 270", L"Rotation: 0",
                                               L"Rotation: 0"}));

    user.Click(Item(IDC_ANGLES_ROTATION_ANGLE));
    user.Type(L"{Ctrl+A}360");
    // A typed 360 is kept, although a drag back to the top reads 0.
    EXPECT_EQ(dynamic_cast<CRotationCtrl&>(rotation).GetAngle(), 360);
}
} // namespace
