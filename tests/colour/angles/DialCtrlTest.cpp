/*
 * Exercises a dial whose needle is set by the mouse or by AngleChanged, next to a buddy edit
 * control that shows the angle. Mouse input writes the angle into the buddy's text, while an angle
 * from the host moves the needle and leaves the buddy alone. Single pixels are sampled to tell
 * face, needle, rim and picture apart. Each test calls Show first, because until then the dial has
 * no window and buddy is null.
 */
#include "colour/angles/DialCtrl.h"
#include "gallery/host/Diagnostics.h"

#include "tests/support/ControlTest.h"

namespace
{
constexpr int kId = 10;
constexpr int kBuddyId = 11;

class DialCtrlTest : public CControlTest
{
protected:
    /// The host's own window, attached and measured.
    CDialCtrl& Show(CSize size, CDialCtrl::EControlShape shape = CDialCtrl::EControlShape::Circle)
    {
        // The buddy is created first, so its id already belongs to a window when InitDial receives
        // it.
        buddy = &parent.AddControl(WC_EDIT, kBuddyId, CRect(CPoint(20, 20), CSize(60, 20)));
        EXPECT_TRUE(dial.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(CPoint(100, 60), size), &parent, kId));
        dial.InitDial(kBuddyId);
        dial.SetShape(shape);
        user.Settle();
        return dial;
    }

    CDialCtrl dial;
    CWnd* buddy = nullptr;
};

TEST_F(DialCtrlTest, AClickOrADragPointsTheNeedleClockwiseAndTellsTheBuddy)
{
    CDialCtrl& shown = Show({100, 100});
    const struct
    {
        CPoint at;
        const wchar_t* text;
    } clicks[] = {{{50, 5}, L"0"}, {{95, 50}, L"90"}, {{50, 95}, L"180"}, {{5, 50}, L"270"}, {{49, 5}, L"359"}};
    // The dial's centre is (50, 50). The last click lies 1 pixel left of it and 45 above, which is
    // 358.73 degrees and rounds to 359.
    for (const auto& c : clicks)
    {
        SCOPED_TRACE(c.text);
        user.Click(shown, c.at);
        EXPECT_EQ(buddy->GetWindowText(), c.text);
    }
    // Only the dial's id is asked for, since an edit control can notify the parent itself when its
    // text is set.
    EXPECT_EQ(parent.TakeNotifications(kId), "") << "the dial itself sends nothing";

    user.MoveTo(shown, CPoint(50, 5));
    user.Press();
    // The buddy is read after each move, so the text has to follow during the drag and not just at
    // the release.
    for (const auto& [at, text] : {std::pair(CPoint(95, 50), L"90"), {CPoint(50, 95), L"180"}, {CPoint(5, 50), L"270"}})
    {
        user.MoveTo(shown, at);
        EXPECT_EQ(buddy->GetWindowText(), text);
    }
    user.Release();
    EXPECT_EQ(::GetCapture(), nullptr);

    // This point would give 90, but the 270 left by the drag has to stay.
    user.MoveTo(shown, CPoint(95, 50));
    EXPECT_EQ(shown.GetAngle(), 270) << "a move without a press changes nothing";
}

TEST_F(DialCtrlTest, AnglesFromTheHostAreClampedNotWrapped)
{
    CDialCtrl& shown = Show({100, 100});
    const struct
    {
        short given, kept;
    } cases[] = {{400, 359}, {-5, 0}, {135, 135}, {360, 359}};
    // 360 is kept as 359 and not turned into 0, and -5 is kept as 0 and not as 355.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.given);
        shown.AngleChanged(c.given);
        EXPECT_EQ(shown.GetAngle(), c.kept);
    }
    EXPECT_EQ(buddy->GetWindowText(), L"") << "the host's angle is not written to the buddy";
}

TEST_F(DialCtrlTest, ACircleIsTheMiddleSquareAndTheRimFollowsTheWindow)
{
    // A window of 100 by 60 leaves a middle square from x = 20 to 80, so x = 35 is on the face and
    // 15 is not.
    CDialCtrl& shown = Show({100, 60});
    shown.AngleChanged(90);
    const COLORREF face = ::GetSysColor(COLOR_WINDOW);
    const COLORREF needle = ::GetSysColor(COLOR_BTNTEXT);
    EXPECT_EQ(PixelAt(shown, {35, 30}), face);
    EXPECT_EQ(PixelAt(shown, {15, 30}), ::GetSysColor(COLOR_BTNFACE)) << "outside the face";
    // For this centre, angle and length NeedleEnd gives (73, 30), so 72 is still on the needle and
    // 76 is past it.
    EXPECT_EQ(PixelAt(shown, {72, 30}), needle);
    EXPECT_EQ(PixelAt(shown, {76, 30}), face) << "the needle is 24 pixels long";
    // x = 0 lies well outside the middle square, so the rim spans the window's full width even
    // where the face does not.
    EXPECT_EQ(PixelAt(shown, {0, 30}), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << "the rim's left end";

    shown.SetShape(CDialCtrl::EControlShape::Rectangle);
    EXPECT_EQ(PixelAt(shown, {15, 30}), face);
}

TEST_F(DialCtrlTest, APictureFillsTheFace)
{
    CRowIteratorBands picture;
    const CColorRef red(RGB(200, 30, 30));
    ASSERT_TRUE(picture.CreateRGB(8, 8, &red).Succeeded());
    CDialCtrl& shown = Show({100, 100});
    shown.SetBackgroundDIB(picture);
    // The picture is only 8 by 8, yet this point lies far from the corner and must show it. The
    // hub is drawn over it.
    EXPECT_EQ(PixelAt(shown, {30, 50}), RGB(200, 30, 30));
    EXPECT_EQ(PixelAt(shown, {50, 50}), ::GetSysColor(COLOR_BTNTEXT)) << "the hub";
}

TEST_F(DialCtrlTest, RedrawingManyTimesKeepsTheGdiObjectsLevel)
{
    CRowIteratorBands picture;
    const CColorRef red(RGB(200, 30, 30));
    ASSERT_TRUE(picture.CreateRGB(8, 8, &red).Succeeded());
    CDialCtrl& shown = Show({100, 100});
    shown.SetBackgroundDIB(picture);
    // Flat while the dial lives, both shapes of clip, not only once it has gone, which the fixture checks.
    const int before = CountGdiObjects();
    // One object lost per call would add up to 5000. The shape changes every 500 calls, to Square
    // at 0, 1000 and so on and to Circle at 500, 1500 and so on, so each gets long runs of
    // changing angles.
    for (int i = 0; i < 5000; ++i)
    {
        if (i % 500 == 0)
            shown.SetShape(i % 1000 == 0 ? CDialCtrl::EControlShape::Square : CDialCtrl::EControlShape::Circle);
        shown.AngleChanged(static_cast<short>(i % 360));
    }
    EXPECT_EQ(CountGdiObjects(), before);
    EXPECT_EQ(shown.GetAngle(), 4999 % 360);
}
} // namespace
