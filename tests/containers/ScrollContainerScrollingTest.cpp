/*
 * Tests how a scroll container keeps its view, its skinned bars and the window's own hidden bars
 * in step. Most tests fill the container with lines, scroll it by message, key, wheel, mouse or
 * call, and compare the results. Bar positions count default line heights of 20 while the view
 * position counts pixels, so position 5 stands for 100. The message log tells which changes the
 * owner hears of, and each read empties it.
 */
#include "gallery/host/Diagnostics.h"
#include "tests/containers/ContainerTest.h"
#include "tests/support/Supervisor.h"

#include <functional>
#include <tuple>

namespace
{
// Adds a standard filling and a reader for the skinned bar to the shared fixture.
class ScrollContainerScrollingTest : public CContainerTest
{
protected:
    /// Ten lines of 20 in a client area 100 high: the vertical range is 0 to 9 with a page of 5.
    void FillTenLines()
    {
        CreateContainer();
        AddLines(10);
        // Drops the messages that the filling caused, such as the one for the bar appearing, so
        // that a test sees only its own.
        TakeMessages();
    }

    // Reads the skinned bar, a child control of the container, and not the window's own bar, which
    // ::GetScrollInfo reads.
    SCROLLINFO VerticalBar()
    {
        SCROLLINFO info = MakeScrollInfo(SIF_ALL);
        static_cast<CSKScrollBar*>(container->GetDlgItem(kContainerVScrollId))->GetScrollInfo(&info);
        return info;
    }
};

TEST_F(ScrollContainerScrollingTest, TheVerticalBarCountsDefaultLineHeights)
{
    FillTenLines();
    EXPECT_TRUE(container->HasVScroll());
    EXPECT_TRUE(container->IsVScrollBarVisible());
    EXPECT_EQ(VerticalBar().nMax, 9);
    EXPECT_EQ(VerticalBar().nPage, 5u);
    // The last position is the maximum less the page plus one: 9 - 5 + 1 = 5, which puts the view
    // at 5 * 20 = 100.
    container->SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(container->GetVPosition(), 100);
    EXPECT_EQ(VerticalBar().nPos, 5);
    EXPECT_EQ(TakeMessages(), "vscroll(0,5)");
    // The lines move with the view.
    EXPECT_EQ(container->GetLineStart(&Probe(5, 1)), CPoint(0, 0));
    EXPECT_EQ(container->GetFirstVisibleLine(), 5);
    EXPECT_EQ(container->GetLastVisibleLine(), 9);
}

TEST_F(ScrollContainerScrollingTest, ShrinkingTheLinesScrollsBackAndHidesTheBar)
{
    FillTenLines();
    ASSERT_TRUE(container->ScrollTo(3, SB_VERT));
    EXPECT_EQ(TakeMessages(), "") << "ScrollTo tells nothing";
    // With updating off, the ten height changes lead to one correction at the end instead of one
    // for each line.
    container->EnableUpdating(false);
    for (int line = 0; line < 10; ++line)
        container->SetLineHeight(line, 5, false);
    container->EnableUpdating(true);
    // Ten lines of 5 make 50, which fits the view of 100, so the position falls back from 60 to 0.
    EXPECT_EQ(container->GetVPosition(), 0);
    EXPECT_FALSE(container->HasVScroll());
    // The scroll handler tells of the step, and the correction once more.
    EXPECT_EQ(TakeMessages(), "bar(1,0) vscroll(0,0) vscroll(0,0)");
}

TEST_F(ScrollContainerScrollingTest, TheWindowsOwnBarsStayHiddenAndHoldTheSkinnedBarsPlace)
{
    FillTenLines();
    const CRect client = container->GetClientRect();
    // Reads the window's own bar in two ways that have to agree, and returns its maximum, page and
    // position.
    const auto own = [&] {
        SCROLLINFO info = MakeScrollInfo(SIF_ALL);
        EXPECT_TRUE(::GetScrollInfo(*container, SB_VERT, &info));
        EXPECT_EQ(::GetScrollPos(*container, SB_VERT), info.nPos);
        return std::tuple(info.nMax, info.nPage, info.nPos);
    };
    EXPECT_EQ(own(), std::tuple(9, 5u, 0));
    ASSERT_TRUE(container->ScrollTo(3, SB_VERT));
    EXPECT_EQ(own(), std::tuple(9, 5u, 3));
    container->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(own(), std::tuple(9, 5u, 4));
    for (int line = 0; line < 10; ++line)
        container->SetLineHeight(line, 15, false);
    // Ten lines of 15 make 150, or 7 whole default heights, so the range ends at 6. The last
    // position is 6 - 5 + 1 = 2, which pulls the view back from 4.
    EXPECT_EQ(own(), std::tuple(6, 5u, 2)) << "the position held to the smaller range";
    EXPECT_EQ(container->GetVPosition(), 2 * 20);
    // The own bars carry the values without being shown: the style bits stay clear, and the client
    // area loses no room.
    EXPECT_FALSE(container->GetStyle() & (WS_VSCROLL | WS_HSCROLL));
    EXPECT_EQ(container->GetClientRect(), client);
}

TEST_F(ScrollContainerScrollingTest, AContainerNotDrawnStaysSoWhileItsBarsTakeNewRanges)
{
    // Hidden as a folded dialog hides it, or with the drawing turned off by an owner that fills it.
    const struct
    {
        const char* how;
        std::function<void(CWnd&)> leave;
    } cases[] = {
        {"hidden", [](CWnd& window) { window.ShowWindow(SW_HIDE); }},
        {"drawing off", [](CWnd& window) { window.SendMessage(WM_SETREDRAW, FALSE); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        // Each case needs a fresh container, because the one before it was left hidden or with its
        // drawing off.
        container = std::make_unique<CScrollContainer>();
        CreateContainer();
        c.leave(*container);
        AddLines(10);
        EXPECT_FALSE(container->GetStyle() & WS_VISIBLE);
        EXPECT_TRUE(container->HasVScroll());
        EXPECT_EQ(::GetScrollPos(*container, SB_VERT), 0);
        container->SendMessage(WM_VSCROLL, SB_BOTTOM);
        EXPECT_EQ(::GetScrollPos(*container, SB_VERT), 5);
        EXPECT_FALSE(container->GetStyle() & WS_VISIBLE);
    }
}

TEST_F(ScrollContainerScrollingTest, TheOptionsForceTheBar)
{
    CreateContainer();
    container->SetScrollBarOption(SB_VERT, kScrollBarAlways, true);
    EXPECT_TRUE(container->IsVScrollBarVisible()) << "even with no line";
    CWnd& bar = *container->GetDlgItem(kContainerVScrollId);
    EXPECT_TRUE(bar.IsWindowEnabled()) << "the first time it shows";
    EXPECT_EQ(TakeMessages(), "bar(1,1)");
    container->UpdateScrollBars();
    EXPECT_FALSE(bar.IsWindowEnabled()) << "while the lines do not fill the view";
    // Six lines of 20 make 120, more than the view of 100, so there is something to scroll.
    AddLines(6);
    EXPECT_TRUE(bar.IsWindowEnabled());
    container->SetScrollBarOption(SB_VERT, kScrollBarNever, false);
    container->DeleteAll();
    AddLines(30);
    EXPECT_FALSE(container->IsVScrollBarVisible());
    EXPECT_EQ(container->GetScrollBarOption(SB_VERT), kScrollBarNever);
    EXPECT_EQ(container->GetScrollBarOption(SB_HORZ), kScrollBarAutomatic);
}

TEST_F(ScrollContainerScrollingTest, TheWheelScrollsByWholeNotches)
{
    FillTenLines();
    ASSERT_TRUE(container->ScrollTo(4, SB_VERT));
    const struct
    {
        int delta;
        // A notch is 120. The first 60 moves nothing but is kept, the second completes a notch and
        // scrolls one line up to 60, and -240 scrolls two lines down to 100.
        int position;
    } steps[] = {{60, 80}, {60, 60}, {-240, 100}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.delta);
        user.MoveTo(*container, CPoint(150, 50));
        user.Wheel(step.delta);
        EXPECT_EQ(container->GetVPosition(), step.position);
    }
}

TEST_F(ScrollContainerScrollingTest, KeysScrollWhenNoControlHasTheFocus)
{
    CreateContainer();
    ASSERT_TRUE(container->AddControl(1, 3, CRect(0, 0, 400, 10), kControlCustom1, 1, false));
    for (int i = 0; i < 10; ++i)
        container->AddLine(i, 1);
    container->SetFocus();
    const struct
    {
        const wchar_t* keys;
        int h, v;
    } cases[] = {
        {L"{Left}", 0, 0}, {L"{Right}", 1, 0},  {L"{Left}", 0, 0},  {L"{Down}", 0, 20}, {L"{PageDown}", 0, 100},
        {L"{Up}", 0, 80},  {L"{PageUp}", 0, 0}, {L"{End}", 0, 100}, {L"{Home}", 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.keys);
        user.Type(c.keys);
        EXPECT_EQ(container->GetHPosition(), c.h);
        EXPECT_EQ(container->GetVPosition(), c.v);
    }
}

TEST_F(ScrollContainerScrollingTest, TheViewFollowsWhereTheBarStopsNearTheEnd)
{
    FillTenLines();
    ASSERT_TRUE(container->SetFirstVisibleLine(8));
    EXPECT_EQ(VerticalBar().nPos, 5);
    EXPECT_EQ(container->GetVPosition(), 100);
    EXPECT_EQ(container->GetLineStart(&Probe(8, 1)).y, 60);
    ASSERT_TRUE(container->CenterLine(0));
    EXPECT_EQ(container->GetVPosition(), 0);
    ASSERT_TRUE(container->CenterLine(7));
    EXPECT_EQ(container->GetVPosition(), 100);
    EXPECT_FALSE(container->CenterLine(10));
}

TEST_F(ScrollContainerScrollingTest, ADefaultLineHeightOfZeroScrollsByPixels)
{
    FillTenLines();
    container->SetDefaultLineHeight(0);
    container->UpdateScrollBars();
    // Without a default height the bar counts pixels: ten lines of 20 give 0 to 199. Nothing may
    // divide by the height here.
    EXPECT_EQ(VerticalBar().nMax, 199);
    ASSERT_TRUE(container->SetFirstVisibleLine(2));
    EXPECT_EQ(container->GetVPosition(), 40);
    ASSERT_TRUE(container->CenterLine(3));
    EXPECT_TRUE(container->ScrollTo(0, SB_VERT));
}

TEST_F(ScrollContainerScrollingTest, AParentThatHandlesTheBarsIsAskedInstead)
{
    CreateContainer();
    container->SetParentHandlesScrollUpdates(true);
    AddLines(10);
    // The parent is asked once for each added line, and the container shows no bar of its own.
    EXPECT_EQ(TakeMessages(), "bars bars bars bars bars bars bars bars bars bars");
    EXPECT_FALSE(container->IsVScrollBarVisible());
}

TEST_F(ScrollContainerScrollingTest, TheVisibleRectIsTheViewInContentCoordinates)
{
    CreateContainer();
    // There is no line yet, and the positions are taken as given instead of being held to a range.
    container->SetHPosition(30);
    container->SetVPosition(40);
    CRect visible;
    container->GetVisibleRect(visible);
    EXPECT_EQ(visible, CRect(30, 40, 230, 140));
}

TEST_F(ScrollContainerScrollingTest, AWideControlBringsTheHorizontalBar)
{
    CreateContainer();
    ASSERT_TRUE(container->AddControl(1, 3, CRect(0, 0, 400, 10), kControlCustom1, 1, false));
    container->AddLine(1, 1);
    int width = 0;
    EXPECT_TRUE(container->IsHScrollNeeded(false, &width));
    EXPECT_EQ(width, 401);
    EXPECT_TRUE(container->IsHScrollBarVisible());
    EXPECT_EQ(TakeMessages(), "bar(0,1)");
    ASSERT_TRUE(container->ScrollTo(30, SB_HORZ));
    EXPECT_EQ(container->GetLineStart(container->GetControl(0, 3)), CPoint(-30, 0));
    // A code that is no scroll code keeps the position, also one set apart from the bar.
    container->SetHPosition(50);
    container->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL + 1, 0));
    EXPECT_EQ(container->GetHPosition(), 50);
    EXPECT_EQ(TakeMessages(), "hscroll(30,50)");

    // With both bars, neither covers the other's arrow.
    for (int i = 0; i < 10; ++i)
        container->AddLine(2, 1);
    const auto place = [&](UINT id) { return container->GetDlgItem(id)->GetRectInParent(); };
    // Each bar is 14 thick and ends where the other begins, at 200 - 14 = 186 and 100 - 14 = 86.
    EXPECT_EQ(place(kContainerVScrollId), CRect(186, 0, 200, 86));
    EXPECT_EQ(place(kContainerHScrollId), CRect(0, 86, 186, 100));
}

TEST_F(ScrollContainerScrollingTest, ASelectedRaisedLineShowsTheHighlight)
{
    CreateContainer();
    AddLines(3);
    container->SelectNode(1, true, false);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(PixelAt(*container, CPoint(150, 30)), highlight);
    EXPECT_EQ(PixelAt(*container, CPoint(30, 30)), Probe(1, 1).colour) << "the controls are drawn over it";
    EXPECT_EQ(PixelAt(*container, CPoint(150, 19)), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << "the raised frame";
    container->SetLineFlat(true);
    container->Invalidate();
    // The point at 70 lies below the three lines, which end at 60. A flat line shows the same
    // background there, even when selected.
    EXPECT_EQ(PixelAt(*container, CPoint(150, 30)), PixelAt(*container, CPoint(150, 70)));
}

TEST_F(ScrollContainerScrollingTest, RepaintingLeavesNoGdiObjectBehind)
{
    LeaveGdiCountingToTest();
    CreateContainer();
    AddLines(10);
    container->SelectNode(2, true, false);
    // The first drawing comes before the count, so that objects made once and kept are not taken
    // for a leak.
    PixelAt(*container, CPoint(1, 1));
    const int before = CountGdiObjects();
    for (int i = 0; i < 1000; ++i)
    {
        container->RedrawWindow();
        if (i % 100 == 0)
            container->SendMessage(WM_VSCROLL, i % 200 ? SB_LINEUP : SB_LINEDOWN);
    }
    EXPECT_EQ(CountGdiObjects(), before);
}
} // namespace

namespace
{
TEST_F(ScrollContainerScrollingTest, TheSkinnedBarScrollsTheLinesAsAUserDragsAndClicksIt)
{
    FillTenLines();
    CWnd& bar = *container->GetDlgItem(kContainerVScrollId);
    const CRect place = bar.GetClientRect();
    user.Click(bar, CPoint(7, place.bottom - 3));
    EXPECT_EQ(container->GetVPosition(), 20);
    EXPECT_EQ(TakeMessages(), "vscroll(0,1)");
    // The track is 72 pixels long and its thumb 36, so 36 pixels stand for the 5 positions.
    user.Drag(bar, CPoint(7, 14 + 7 + 3), CPoint(7, 14 + 7 + 3 + 29));
    EXPECT_EQ(container->GetVPosition(), 100);
    EXPECT_EQ(container->GetFirstVisibleLine(), 5);
    // Five lines are in view, with two controls each.
    EXPECT_EQ(container->GetToolTipCtrl().GetToolCount(), 10) << "the tips follow once the drag ends";
    EXPECT_EQ(::GetCapture(), nullptr);
}
} // namespace
