/*
 * Drives a container of overlay controls lying over a pane in real windows, and checks how it
 * handles coordinates, mouse messages, the cursor, zoom and painting. The OverlayTest fixture
 * supplies the windows, a simulated user and two records: TakeEvents gives the notifications as
 * one string, and changes keeps the details of reported changes. Setting up a control reports
 * changes too, so tests drop those with a TakeEvents call before the action they measure. Input
 * goes to the container, which picks a control or passes the message to the window underneath; the
 * expectations then read the controls, the records or single pixels.
 */
#include "gallery/host/Diagnostics.h"
#include "preview/overlay/ClearPoints.h"
#include "preview/overlay/OverlayGeometry.h"
#include "tests/preview/OverlayFixture.h"

#include <windowsx.h>

namespace
{
using ClearContainerTest = OverlayTest;

/// A point that counts how often the container asks it to place itself again.
class CCountingPoint : public CClearPoint
{
public:
    using CClearPoint::CClearPoint;
    // The base version is not called, so a counted update places nothing.
    void Update() override { ++updates; }
    int updates = 0;
};

/// Records the mouse messages that reach the window underneath.
class CMouseRecorder : public CWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Moves are left out because they would add entries between the presses and releases that
        // the test counts. The coordinate macros keep the sign, so a position left of or above the
        // window stays negative.
        if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_MOUSEMOVE)
            heard.emplace_back(message, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        return CWnd::WindowProc(message, wParam, lParam);
    }

public:
    std::vector<std::pair<UINT, CPoint>> heard;
};

// Gives the point its rectangle first, because SetPoint refuses a point that has none. The right
// and bottom edges are excluded, so positions up to (399, 299) are accepted.
CClearPoint& PointAt(CClearContainer& container, CPoint point)
{
    auto* control = new CClearPoint(&container);
    control->SetPtRect(CRect(0, 0, 400, 300));
    control->SetPoint(point);
    container.Add(control);
    return *control;
}

TEST_F(ClearContainerTest, ImageAndClientCoordinatesMeetAtTheZoomAndOriginWithHalvesToEven)
{
    container.SetWindowZoom(2.0);
    container.SetWindowOrigin(CPoint(100, 50));
    // Image to client subtracts the origin and then multiplies: (110 - 100) * 2 = 20 and (60 - 50)
    // * 2 = 20.
    EXPECT_EQ(container.BackgroundToClient(CPoint(110, 60)), CPoint(20, 20));
    // The way back divides first and adds the origin afterwards. 21 / 2 = 10.5 goes to 10 and
    // gives 110, 23 / 2 = 11.5 goes to 12 and gives 112, and -3 / 2 = -1.5 goes to -2 and gives
    // 98. Rounding halves upwards would fail the first and the last case.
    const struct
    {
        CPoint client, image;
    } cases[] = {{{21, 20}, {110, 60}}, {{23, 20}, {112, 60}}, {{-3, 0}, {98, 50}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.client.x);
        EXPECT_EQ(container.ClientToBackground(c.client), c.image);
    }
    // The corners are converted one by one: 41 / 2 = 20.5 goes to 20, so the right edge is 120.
    EXPECT_EQ(container.ClientToBackground(CRect(21, 20, 41, 40)), CRect(110, 60, 120, 70));
    container.SetWindowSize(CSize(401, 301));
    EXPECT_EQ(container.ClientPositionToBackGround(), CRect(0, 0, 200, 150)) << "truncated, without the origin";

    long value = 5;
    container.ApplyZoom(&value, 1);
    EXPECT_EQ(value, 2) << "2.5 goes to the even neighbour";
    // A count of zero must return without reading through the null pointer.
    container.ApplyZoom(static_cast<long*>(nullptr), 0);
}

TEST_F(ClearContainerTest, ABuddiedContainerCoversTheBuddyJustBelowItAndAnInitOneTakesThePlaceholdersPlace)
{
    EXPECT_EQ(container.GetRectInParent(), CRect(CPoint(40, 30), kPaneSize));
    // GW_HWNDNEXT is the next window down in the Z order, so the container has to sit directly
    // beneath the pane.
    EXPECT_EQ(::GetWindow(*pane, GW_HWNDNEXT), container.GetSafeHwnd());
    EXPECT_EQ(container.GetBackgroundWindow(), pane);
    EXPECT_EQ(container.GetWindowSize(), kPaneSize);
    EXPECT_EQ(container.GetParent(), &parent);

    // Each refused call has to leave this object without a window, because the same object is
    // given to Init further down.
    CClearContainer other;
    EXPECT_FALSE(other.Buddy(nullptr, 101, &parent));
    EXPECT_FALSE(other.Buddy(*pane, 101, nullptr));
    EXPECT_FALSE(other.Buddy(999, 101, &parent));
    EXPECT_FALSE(other.Init(999, &parent));
    EXPECT_EQ(other.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(other.UpdatePosition()) << "no background window";
    EXPECT_EQ(other.UpdateBuddy(pane), nullptr);

    parent.AddPlaceholder(30, CRect(500, 30, 600, 130));
    ASSERT_TRUE(other.Init(30, &parent));
    EXPECT_EQ(other.GetRectInParent(), CRect(500, 30, 600, 130));
    EXPECT_EQ(parent.GetDlgItem(30), &other) << "the placeholder is gone";
    EXPECT_EQ(other.GetBackgroundWindow(), nullptr);

    // Moving over another window, and following the window when it moves.
    CWnd& second = parent.AddPlaceholder(31, CRect(450, 200, 650, 300));
    // The return value is the window covered until now: the pane at first, and the second window
    // itself when the call is repeated.
    EXPECT_EQ(container.UpdateBuddy(&second), pane);
    EXPECT_EQ(container.GetRectInParent(), CRect(450, 200, 650, 300));
    EXPECT_EQ(container.UpdateBuddy(&second), &second);
    second.MoveWindow(CRect(460, 210, 560, 260));
    EXPECT_TRUE(container.UpdatePosition());
    EXPECT_EQ(container.GetRectInParent(), CRect(460, 210, 560, 260));
}

TEST_F(ClearContainerTest, APressOutsideTheControlsReachesTheWindowUnderneathAfterTheOwnerHearsOfIt)
{
    CMouseRecorder background;
    // The window has no WS_VISIBLE, so the system would not pick it for mouse input; what it hears
    // has been passed on by the container. It shares the pane's rectangle, which is why client
    // coordinates arrive unchanged.
    ASSERT_TRUE(background.Create(nullptr, L"", WS_CHILD, CRect(CPoint(40, 30), kPaneSize), &parent, 40));
    container.SetBackgroundWindow(&background);
    PointAt(container, CPoint(200, 150));
    TakeEvents();

    user.Click(container, CPoint(20, 20));
    EXPECT_EQ(TakeEvents(), "press release");
    ASSERT_EQ(background.heard.size(), 2u);
    EXPECT_EQ(background.heard[0], std::pair(UINT{WM_LBUTTONDOWN}, CPoint(20, 20)));
    EXPECT_EQ(background.heard[1].first, UINT{WM_LBUTTONUP});

    user.DoubleClick(container, CPoint(20, 20));
    // The four messages are down, up, double click and up. The double click counts as a release
    // for the owner, yet the window underneath still gets it as WM_LBUTTONDBLCLK.
    EXPECT_EQ(TakeEvents(), "press release release release") << "a double click is a release";
    EXPECT_EQ(background.heard.back().first, UINT{WM_LBUTTONUP});
    EXPECT_EQ(background.heard[background.heard.size() - 2].first, UINT{WM_LBUTTONDBLCLK});

    user.Click(container, CPoint(20, 20), EButton::Right);
    EXPECT_EQ(TakeEvents(), "press release");
    EXPECT_EQ(background.heard.back().first, UINT{WM_RBUTTONUP});
}

TEST_F(ClearContainerTest, ADragGoesToTheControlUnderThePressAndEndsWithTwoReleases)
{
    CClearPoint& point = PointAt(container, CPoint(200, 150));
    // This point is even nearer to the press at (202, 151), so the test fails unless the control
    // added first wins.
    PointAt(container, CPoint(202, 150)); // under the first one: never asked
    point.SetID(7);
    TakeEvents();
    changes.clear();

    user.Drag(container, CPoint(202, 151), CPoint(300, 100));
    EXPECT_EQ(point.GetPoint(), CPoint(300, 100));
    EXPECT_EQ(TakeEvents(), "press change change change release release")
        << "a press of a control with an id, then a move to the middle and to the end";
    ASSERT_EQ(changes.size(), 3u);
    // The press lands at (202, 151), 2 pixels off, and the point must not jump to the pointer.
    EXPECT_EQ(changes[0].ptStart, CPoint(200, 150)) << "the press changes nothing";
    EXPECT_EQ(changes[2].pControl, &point);
    EXPECT_EQ(changes[2].pContainer, &container);
    EXPECT_EQ(changes[2].ptStart, CPoint(300, 100));
    // Changes made by dragging are marked deferred, while the SetPoint call below reports one that
    // is not.
    EXPECT_TRUE(changes[2].bDeferred);
    EXPECT_EQ(::GetCapture(), nullptr);

    point.SetPoint(CPoint(10, 10));
    EXPECT_EQ(TakeEvents(), "change");
    EXPECT_FALSE(changes.back().bDeferred) << "a change from the program";
}

TEST_F(ClearContainerTest, TheCursorShowsWhatAPressWouldTake)
{
    PointAt(container, CPoint(200, 150));
    const auto cursorAt = [&](CPoint point) {
        user.MoveTo(container, point);
        return ::GetCursor();
    };
    EXPECT_EQ(cursorAt(CPoint(200, 150)), ::LoadCursor(nullptr, IDC_SIZEALL));
    EXPECT_EQ(cursorAt(CPoint(20, 20)), ::LoadCursor(nullptr, IDC_ARROW));
    container.SetPaintControls(false);
    EXPECT_EQ(cursorAt(CPoint(201, 150)), ::LoadCursor(nullptr, IDC_SIZEALL)) << "hidden controls still take the mouse";
}

TEST_F(ClearContainerTest, ANewZoomLetsEveryControlPlaceItselfOnceAndAZoomOfZeroIsIgnored)
{
    auto& first = Added(new CCountingPoint(&container));
    auto& second = Added(new CCountingPoint(&container));
    // A remembered hit is planted so that its reset by the new zoom can be seen.
    first.SetLastHitEntity(kHitStart);
    container.SetWindowZoom(2.0);
    // Setting the same zoom again must not run Update a second time, hence a count of 1 for both
    // controls.
    container.SetWindowZoom(2.0);
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(second.updates, 1);
    EXPECT_EQ(first.GetLastHitEntity(), kHitNothing);

    // The zoom is a divisor when client positions are converted, so zero and negative values are
    // refused and 2.0 stays in force: 10 / 2 = 5.
    container.SetWindowZoom(0);
    container.SetWindowZoom(-1);
    EXPECT_EQ(container.GetWindowZoom(), 2.0);
    EXPECT_EQ(first.updates, 1);
    EXPECT_EQ(container.ClientToBackground(CPoint(10, 10)), CPoint(5, 5));
}

TEST_F(ClearContainerTest, DeletingAControlMidDragEndsTheDragFirst)
{
    CClearPoint& first = PointAt(container, CPoint(50, 50));
    CClearPoint& second = PointAt(container, CPoint(200, 150));
    EXPECT_FALSE(container.Delete(2));
    EXPECT_FALSE(container.Delete(-1));
    EXPECT_EQ(container.Get(2), nullptr);
    EXPECT_EQ(container.Get(-1), nullptr);

    // The steps of a drag are sent singly so that the button is still down when the control is
    // deleted.
    user.MoveTo(container, CPoint(200, 150));
    user.Press();
    user.MoveTo(container, CPoint(210, 150));
    ASSERT_EQ(::GetCapture(), container.GetSafeHwnd());
    TakeEvents();
    EXPECT_TRUE(container.Delete(1));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(TakeEvents(), "release");
    // The rest of the gesture arrives with its control gone; it must be harmless and leave the
    // first control at index 0.
    user.MoveTo(container, CPoint(220, 150));
    user.Release();
    EXPECT_EQ(container.Count(), 1);
    EXPECT_EQ(container.Get(0), &first);
    (void)second;
}

TEST_F(ClearContainerTest, AThousandMovesOfADragHoldNoFurtherGdiObjects)
{
    auto& line = Added(new CClear2Points(&container));
    line.SetStartPoint(CPoint(100, 100));
    line.SetEndPoint(CPoint(200, 100));
    line.SetEndPointStyle(kKnobBitmap);
    // Sends the message straight to the container and makes both windows paint at once, so that
    // the drawing code runs at every step. The button flag is missing on release, as in a real
    // WM_LBUTTONUP.
    const auto move = [&](UINT message, int step) {
        container.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                              MAKELPARAM(200 + step % 50, 100 + step % 30));
        container.UpdateWindow();
        parent.UpdateWindow();
    };
    move(WM_LBUTTONDOWN, 0);
    move(WM_MOUSEMOVE, 1);
    // The baseline is taken after the first move, so objects that a drag creates once and keeps
    // are already counted.
    const int objects = CountGdiObjects();
    for (int step = 2; step < 1002; ++step)
        move(WM_MOUSEMOVE, step);
    move(WM_LBUTTONUP, 1001);
    // The last step is 1001: 1001 % 50 = 1 and 1001 % 30 = 11, which puts the end at (201, 111).
    EXPECT_EQ(line.GetEndPoint(), CPoint(200 + 1001 % 50, 100 + 1001 % 30));
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(ClearContainerTest, AControlMadeBeforeTheWindowIsQuiet)
{
    // No window is ever created for this container. Controls must still store their values, while
    // reports and forced updates, with or without a control, have to pass silently.
    CClearContainer unborn;
    auto* angle = new CClearAngle(&unborn); // its constructor reports two changes
    unborn.Add(angle);
    angle->SetAngle(90);
    EXPECT_EQ(angle->GetAngle(), 90);
    unborn.ForceUpdate(angle, true, true);
    unborn.ForceUpdate(nullptr, true, false);
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(ClearContainerTest, ControlsAreDrawnInXorOverThePaneAndOnlyWhenPaintingIsOn)
{
    const COLORREF face = PixelAt(container, CPoint(5, 5));
    auto& point = PointAt(container, CPoint(200, 150));
    point.SetStyle(kKnobCross);
    container.Invalidate();
    // XOR with 0x80 flips the top bit of each channel, for example 0xF0 to 0x70, and a second pass
    // restores it.
    const COLORREF drawn = face ^ RGB(0x80, 0x80, 0x80);
    // Two samples lie 5 pixels out on the arms of the cross, and the third lies diagonally between
    // the arms, where nothing may be drawn.
    EXPECT_EQ(PixelAt(container, CPoint(205, 150)), drawn);
    EXPECT_EQ(PixelAt(container, CPoint(200, 145)), drawn);
    EXPECT_EQ(PixelAt(container, CPoint(205, 155)), face);

    container.SetPaintControls(false);
    // The parent is invalidated, not just the container: the figure goes away when what lies
    // beneath it is painted afresh.
    parent.Invalidate();
    EXPECT_EQ(PixelAt(container, CPoint(205, 150)), face);
}

TEST_F(ClearContainerTest, AFigureStaysWhenItsPaneGrowsByAPixel)
{
    const COLORREF face = PixelAt(container, CPoint(5, 5));
    PointAt(container, CPoint(200, 150)).SetStyle(kKnobCross);
    container.Invalidate();
    const COLORREF drawn = face ^ RGB(0x80, 0x80, 0x80);
    ASSERT_EQ(PixelAt(container, CPoint(205, 150)), drawn);
    // The figure lies inverted on what the pane shows: the new size must not draw it over itself.
    pane->SetWindowPos(nullptr, 0, 0, kPaneSize.cx + 1, kPaneSize.cy + 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    // SWP_NOREDRAW leaves the old pixels in place, so one more XOR pass here would turn the cross
    // back into the plain face colour.
    ASSERT_TRUE(container.UpdatePosition());
    user.Settle();
    EXPECT_EQ(PixelAt(container, CPoint(205, 150)), drawn);
}
} // namespace
