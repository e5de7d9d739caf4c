/*
 * Tests the drop-down list control and its grid, first the placement function on fixed rectangles
 * and then the live control through simulated input. The fixture from the header supplies the
 * control, the grid, the labels and the record of notifications. A typical test shows the list,
 * acts on it, and compares the selection, the grid's visibility and the notifications in their
 * exact order. TakeHeard is read after each step, so every expected string covers only what came
 * since the last reading.
 */
#include "tests/resources/DropListFixture.h"

namespace
{
using DropListCtrlTest = CDropListTest;

// Below with right edges aligned comes first: 200 - 80 = 120. For a control ending at 60 that
// would begin at -20, so the left edges are aligned instead. A list of 990 fits neither above nor
// below and goes beside the control, centred in the height of 1000, hence the top at 5.
TEST(DropListPlacement, TakesTheFirstPositionThatFitsOnTheWorkArea)
{
    const CRect screen(0, 0, 1600, 1000);
    // Starts at 1000 instead of 0, so a calculation that forgets the work area's origin fails. In
    // its row the right side could hold 1500 to 1580, but the list goes left, where far more room
    // is free.
    const CRect lowerMonitor(0, 1000, 1600, 2000);
    const struct
    {
        CRect control;
        CSize list;
        CRect workArea;
        CRect placed;
    } cases[] = {
        {{100, 100, 200, 120}, {80, 50}, screen, {120, 120, 200, 170}},                // below, right edges aligned
        {{100, 970, 200, 990}, {80, 50}, screen, {120, 920, 200, 970}},                // above
        {{0, 100, 60, 120}, {80, 50}, screen, {0, 120, 80, 170}},                      // below, left edges aligned
        {{0, 970, 60, 990}, {80, 50}, screen, {0, 920, 80, 970}},                      // above
        {{100, 400, 200, 420}, {80, 990}, screen, {200, 5, 280, 995}},                 // beside, to the right
        {{1400, 1400, 1500, 1420}, {80, 990}, lowerMonitor, {1320, 1005, 1400, 1995}}, // to the left, on its monitor
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(PlaceDropList(c.control, c.list, c.workArea), c.placed);
    }
}

TEST_F(DropListCtrlTest, ColumnsBelowOneCountAsOne)
{
    queries.labels = {L"One", L"Two", L"Three"};
    parent.AddPlaceholder(kId, kPlace);
    ASSERT_TRUE(dropList.Create(kId, &grid, &parent));
    dropList.SetDimensions(0, 4, 3);
    // With 0 columns taken as 1, index 2 falls in column 0, row 2; the grid's height below is then
    // that of one column and three rows.
    EXPECT_EQ(grid.CellFromIndex(2), CPoint(0, 2));
    user.Click(dropList);
    EXPECT_TRUE(grid.IsWindowVisible());
    EXPECT_EQ(grid.GetWindowRect().Height(), grid.CalcIntegralSize(1, 3).cy);
    user.Type(L"{Esc}");
}

TEST_F(DropListCtrlTest, WithoutAGridTheControlStandsAndOnlyDrawsItsFace)
{
    dropList.SetCurSel(2);
    EXPECT_EQ(dropList.GetCurSel(), -1);
    parent.AddPlaceholder(kId, kPlace);
    // Create reports failure without a grid, yet the control's window exists and is visible.
    EXPECT_FALSE(dropList.Create(kId, nullptr, &parent));
    ASSERT_TRUE(::IsWindowVisible(dropList));
    user.Click(dropList);
    user.Type(L"{Down}{Space}b");
    user.Wheel(-240);
    // Only the click is heard; the keys and the wheel find nothing to select and stay silent.
    EXPECT_EQ(TakeHeard(), "CBN_DROPDOWN");
    EXPECT_EQ(dropList.GetCurSel(), -1);
    EXPECT_EQ(PixelAt(dropList, CPoint(0, 0)), ::GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(PixelAt(dropList, dropList.GetButtonRect().TopLeft() + CSize(2, 2)), ::GetSysColor(COLOR_3DFACE));
}

TEST_F(DropListCtrlTest, APressDraggedIntoTheListChoosesAtTheRelease)
{
    ShowDropList({L"Zero", L"One", L"Two", L"Three", L"Four"});
    user.MoveTo(dropList);
    user.Press();
    ASSERT_TRUE(grid.IsWindowVisible());
    // Passing over item 1 first shows that the item under the release counts, not the first one
    // entered.
    user.MoveTo(grid, MiddleOf(1));
    user.MoveTo(grid, MiddleOf(3));
    user.Release();
    EXPECT_FALSE(grid.IsWindowVisible());
    EXPECT_EQ(dropList.GetCurSel(), 3);
    EXPECT_EQ(TakeHeard(), "CBN_DROPDOWN");
    EXPECT_TRUE(dropList.HasFocus());
}

// Each action starts with item 1 current and the list open. Two steps down followed by Esc return
// to 1, while one step and Enter give 2. Enter alone and a press outside also end with
// CBN_SELCHANGE and CBN_SELENDOK, although the item stays the same.
TEST_F(DropListCtrlTest, TheOpenListEndsWithOneChoiceOrRestoresTheOldItem)
{
    const struct
    {
        std::function<void()> action;
        int selection;
        const char* heard;
    } cases[] = {
        {[&] { user.Type(L"{Down}{Down}{Esc}"); }, 1, "CBN_DROPDOWN CBN_SELENDCANCEL"},
        {[&] { user.Type(L"{Down}{Enter}"); }, 2, "CBN_DROPDOWN CBN_SELCHANGE CBN_SELENDOK"},
        {[&] { user.Type(L"{Enter}"); }, 1, "CBN_DROPDOWN CBN_SELCHANGE CBN_SELENDOK"},
        {[&] { user.Click(grid, MiddleOf(4)); }, 4, "CBN_DROPDOWN CBN_SELCHANGE CBN_SELENDOK"},
        {[&] { user.Click(parent, CPoint(600, 400)); }, 1, "CBN_DROPDOWN CBN_SELCHANGE CBN_SELENDOK"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        ShowDropList({L"Zero", L"One", L"Two", L"Three", L"Four"}, /*rows=*/5, /*current=*/1);
        user.Click(dropList);
        ASSERT_TRUE(grid.IsWindowVisible());
        c.action();
        EXPECT_FALSE(grid.IsWindowVisible());
        EXPECT_EQ(dropList.GetCurSel(), c.selection);
        EXPECT_EQ(TakeHeard(), c.heard);
        // Both windows must go, because the next pass creates them anew with ShowDropList.
        grid.DestroyWindow();
        dropList.DestroyWindow();
    }
}

// A letter finds the next label that begins with it, whatever its case: from Apple, b gives banana
// at 1, a second b gives Berry at 3, and a third wraps round to 1. A key that changes nothing,
// such as z or Up on the first item, sends no notification.
TEST_F(DropListCtrlTest, KeysOnTheClosedListChooseAtOnce)
{
    const struct
    {
        const wchar_t* keys;
        int selection;
        const char* heard;
    } cases[] = {
        {L"b", 1, "CBN_SELCHANGE CBN_SELENDOK"},
        {L"bb", 3, "CBN_SELCHANGE CBN_SELENDOK CBN_SELCHANGE CBN_SELENDOK"}, // passes the empty label
        {L"bbb", 1, "CBN_SELCHANGE CBN_SELENDOK CBN_SELCHANGE CBN_SELENDOK CBN_SELCHANGE CBN_SELENDOK"}, // wraps
        {L"z", 0, ""},
        {L"{Down}", 1, "CBN_SELCHANGE CBN_SELENDOK"},
        {L"{End}", 4, "CBN_SELCHANGE CBN_SELENDOK"},
        {L"{Up}", 0, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys);
        ShowDropList({L"Apple", L"banana", L"", L"Berry", L"cherry"});
        user.Type(c.keys);
        EXPECT_EQ(dropList.GetCurSel(), c.selection);
        EXPECT_EQ(TakeHeard(), c.heard);
        EXPECT_FALSE(grid.IsWindowVisible());
        grid.DestroyWindow();
        dropList.DestroyWindow();
    }
}

TEST_F(DropListCtrlTest, WheelStepsAddUpToWholeNotches)
{
    ShowDropList({L"Zero", L"One", L"Two", L"Three", L"Four"}, 4, /*current=*/3);
    user.MoveTo(dropList);
    // Half a notch of 120 is only kept; the second 60 completes it and moves the selection from 3
    // to 2.
    user.Wheel(60);
    EXPECT_EQ(dropList.GetCurSel(), 3);
    EXPECT_EQ(TakeHeard(), "");
    user.Wheel(60);
    EXPECT_EQ(dropList.GetCurSel(), 2);
    EXPECT_EQ(TakeHeard(), "CBN_SELCHANGE");
    // Two notches at once move from 2 to 4 but are heard as one change. At the last item a further
    // notch is silent.
    user.Wheel(-240);
    EXPECT_EQ(dropList.GetCurSel(), 4);
    EXPECT_EQ(TakeHeard(), "CBN_SELCHANGE");
    user.Wheel(-120);
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(DropListCtrlTest, ALongOrWideListKeepsToTheMonitor)
{
    const CRect work = GetWorkAreaNear(parent.GetWindowRect());
    ShowDropList(std::vector<CString>(1000, L"Item"), /*rows=*/1000);
    user.Click(dropList);
    // The height is held to two thirds of the work area, and the lower bound shows that the list
    // still uses much of it.
    EXPECT_LE(grid.GetWindowRect().Height(), 2 * work.Height() / 3);
    EXPECT_GT(grid.GetWindowRect().Height(), work.Height() / 3);
    user.Type(L"{Esc}");

    // Now the width is the problem: a thousand columns must be cut to about half the monitor, with
    // at least one cell's height left.
    dropList.SetDimensions(1000, 1, 1000);
    user.Click(dropList);
    EXPECT_LE(grid.GetWindowRect().Width(), (work.Width() - grid.GetCellSize().cx) / 2);
    EXPECT_GE(grid.GetWindowRect().Height(), grid.GetCellSize().cy);
    user.Type(L"{Esc}");
}
} // namespace

namespace
{
TEST_F(DropListCtrlTest, AListOpenedWithTheKeyboardHoldsNoMouseOnceItCloses)
{
    ShowDropList({L"One", L"Two", L"Three"});
    user.Type(L"{Space}");
    ASSERT_TRUE(grid.IsWindowVisible());
    user.Type(L"{Esc}");
    EXPECT_FALSE(grid.IsWindowVisible());
    // GetCapture sees only the calling thread's capture, so this relies on the control running on
    // the test's own thread.
    EXPECT_EQ(::GetCapture(), nullptr) << "no button is down to let go of it";
}
} // namespace
