/*
 * Drives a grid with simulated mouse and keyboard input and as a UI Automation client. What the
 * grid's owner is told is logged as text such as "mouse(4) click"; a test acts, takes the log with
 * TakeHeard and compares it with the selection that results. The accessibility tests build on the
 * same fixture and compare a second log, the events that the client receives. Setting deleteGridOn
 * makes the owner destroy the grid in the middle of a notification, after which the grid pointer
 * is null.
 */
#include "tests/gridviews/GridTest.h"
#include "tests/support/UiaClient.h"

namespace
{
constexpr UINT_PTR kMoved = 7;

/// Moves the current cell forward, or backward for a negative count, as the drop-down list does.
void MoveCurrentCell(CGridView& grid, int count);

/// The two operations are private, but an explicit instantiation may name them.
template <auto kForward, auto kBackward>
struct TCellMover
{
    // Being a friend defined inside the class, this is the function declared above in this
    // namespace; without that declaration callers could not find it by name. The sign of the count
    // picks the operation, which itself gets a positive count.
    friend void MoveCurrentCell(CGridView& grid, int count)
    {
        (grid.*(count > 0 ? kForward : kBackward))(kMoved, std::abs(count));
    }
};
// Access is not checked for names in an explicit instantiation, and this one also brings the
// friend function into being. A second instantiation with other arguments would define that
// function twice.
template struct TCellMover<&CGridView::MoveCurrentCellForward, &CGridView::MoveCurrentCellBackward>;

class GridInputTest : public CGridTest
{
protected:
    void Click(int index, EButton button = EButton::Left) { user.Click(*grid, grid->Middle(index), button); }

    // The key is held only around the press and the release, so the move to the cell happens
    // without it.
    void ClickWith(WORD key, int index)
    {
        user.MoveTo(*grid, grid->Middle(index));
        user.HoldKey(key);
        user.Press();
        user.Release();
        user.ReleaseKey(key);
    }

    // Finds the tip by its window title. With no such window the handle is null, which counts as
    // not visible.
    static bool IsTipShown() { return ::IsWindowVisible(::FindWindow(nullptr, L"MultiLine ToolTip Wnd")); }

    /// Without waiting for the timer.
    void Tick(int times)
    {
        while (times-- > 0)
            grid->SendMessage(WM_TIMER, 1);
    }
};

// A press changes the selection, but the owner hears of it at the release. A drag is therefore
// logged before the mouse(1) of the press that began it, and a press cut short by losing the focus
// logs only the blur while its selection stays.
TEST_F(GridInputTest, TheMouseSelectsAtThePressAndReportsAtTheRelease)
{
    const struct
    {
        std::function<void()> action;
        // In the order of arrival. The grid has 3 columns, so with 5 items place 5 is empty and a
        // click there is logged without a cell. The points given with menu are the click plus (20,
        // 30): (10, 60) becomes (30, 90).
        const char* heard;
        // Cell 0 is selected at the start. Shift and a click on 2 extend that to 0 1 2, and Ctrl
        // and a click on 1 then take 1 out.
        const char* selection;
    } cases[] = {
        {[&] { Click(4); }, "mouse(4) click", "4"},
        {[&] { Click(0); }, "mouse(0) click", "0"},
        {[&] { Click(5); }, "click", "0"},
        {[&] { user.Click(*grid, CPoint(1, 1)); }, "", "0"},
        {[&] { ClickWith(VK_SHIFT, 2), ClickWith(VK_CONTROL, 1); }, "mouse(2) click mouse(1) click", "0 2"},
        {[&] { user.DoubleClick(*grid, grid->Middle(1)); }, "mouse(1) click command(5) click", "1"},
        {[&] { user.Click(*grid, CPoint(10, 60), EButton::Right); }, "mouse(3) menu(30, 90)", "3"},
        {[&] { user.Click(*grid, CPoint(1, 1), EButton::Right); }, "menu(21, 31)", "0"},
        {[&] { user.Press(), user.MoveTo(*grid, grid->Middle(4)), user.MoveTo(*grid, CPoint(-9, 9)), user.Release(); },
         "drag(4) mouse(1) click", "1"},
        {[&] { user.Press(), ::SetFocus(nullptr), user.MoveTo(*grid, grid->Middle(4)), user.Release(); }, "blur", "1"},
        {[&] { grid->SetSelection(3), grid->SendMessage(WM_LBUTTONUP); }, "mouse(3) click", "3"},
        {[&] { grid->SetHotTracking(true), user.MoveTo(*grid, grid->Middle(2)), user.MoveTo(*grid, grid->Middle(5)); },
         "", "2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        ShowGrid(5).AllowMultiSelect(/*multi=*/true, /*allowNone=*/false);
        // The cases that press without moving first rely on the pointer resting on cell 1.
        user.MoveTo(*grid, grid->Middle(1));
        c.action();
        EXPECT_EQ(TakeHeard(), c.heard);
        EXPECT_EQ(SelectionOf(*grid), c.selection);
        // Holds for the interrupted press too: a grid that kept the capture would go on taking the
        // mouse from other windows.
        EXPECT_FALSE(grid->HasCapture());
    }
}

TEST_F(GridInputTest, KeysAndInitialsSelectAndReportAtOnce)
{
    const struct
    {
        bool multi;
        const wchar_t* keys;
        // A key that the grid does not use is logged by its virtual key code, 113 for F2 and 66
        // for B. A letter first passes as such a key, then its character moves to the next label
        // with that initial: b goes from 1 to 2 and back to 1.
        const char* heard;
        // Ctrl with an arrow moves the current cell and leaves the selection alone, so nothing is
        // logged until Ctrl+Space adds cell 3.
        const char* selection;
    } cases[] = {
        {false, L"{Down}{Down}{Down}", "key(3) key(6)", "6"},
        {false, L"{F2}", "unused(113)", "0"},
        {false, L"{Ctrl+A}", "unused(65)", "0"},
        {false, L"{Shift+End}", "key(7)", "7"},
        {true, L"{Right}{Shift+Down}", "key(1) key(4)", "1 2 3 4"},
        {true, L"{Ctrl+Down}", "", "0"},
        {true, L"{Ctrl+Down}{Ctrl+Space}", "key(3)", "0 3"},
        {true, L"{Ctrl+A}", "key(0)", "0 1 2 3 4 5 6 7"},
        {true, L"{Ctrl+D}{F2}", "key(0) unused(113)", ""},
        {false, L"bbb", "unused(66) key(1) unused(66) key(2) unused(66) key(1)", "1"},
        {false, L"a", "unused(65)", "0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        ShowGrid(8).AllowMultiSelect(c.multi, /*allowNone=*/false);
        // Three columns are set explicitly, so Down moves by 3: from 0 to 3 to 6. The third Down
        // would need item 9 of 8 and is not logged.
        grid->SetCellCount(3, 3, -1);
        user.Type(c.keys);
        EXPECT_EQ(TakeHeard(), c.heard);
        EXPECT_EQ(SelectionOf(*grid), c.selection);
    }

    // Sent as a bare character with no key press before it, so no unused key is logged.
    grid->SendMessage(WM_CHAR, L'\u0416');
    EXPECT_EQ(TakeHeard(), "key(4)");
    ShowGrid(0);
    user.Type(L"{End}b");
    EXPECT_EQ(TakeHeard(), "unused(66)");
}

TEST_F(GridInputTest, SteppingInReadingOrderStopsOnValidCellsOnly)
{
    const struct
    {
        int from, count;
        // Item 1 is not valid. Two back from 3 would land on it and stops at 2; one forward from 0
        // stays at 0 but is still reported. Going forward past the end stops at the last item, 6 +
        // 2 at 7, and from 7 itself nothing is reported.
        const char* heard;
    } cases[] = {{2, 2, "moved(4)"}, {0, 1, "moved(0)"}, {3, -2, "moved(2)"},
                 {6, 2, "moved(7)"}, {7, 2, ""},         {2, -3, ""}};
    ShowGrid(8).invalidItem = 1;
    EXPECT_FALSE(grid->SetCurSelPoint({1, 0}));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        grid->SetCurSel(c.from);
        MoveCurrentCell(*grid, c.count);
        EXPECT_EQ(TakeHeard(), c.heard);
    }
}

TEST_F(GridInputTest, TheOwnerMayDeleteTheGridOnAnyNotification)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"mouse(1)", [&] { Click(1); }},
        {"mouse(2)", [&] { Click(2, EButton::Right); }},
        {"command(5)", [&] { user.DoubleClick(*grid); }},
        {"key(3)", [&] { user.Type(L"{Down}"); }},
        {"blur", [&] { ::SetFocus(nullptr); }},
    };
    for (const auto& [notification, action] : cases)
    {
        SCOPED_TRACE(notification);
        ShowGrid(5);
        // The grid is destroyed while its own code is still waiting for the notification to
        // return, so that code must not use the object afterwards.
        deleteGridOn = notification;
        action();
        EXPECT_FALSE(grid);
        // Nothing may follow the notification that deleted the grid, though others can come before
        // it, such as the click ahead of a command.
        EXPECT_TRUE(TakeHeard().ends_with(notification));
    }
}

TEST_F(GridInputTest, ATipShowsOnRestingAndGoesWithTheNextAction)
{
    ShowGrid(30);
    // The grid is shown once for all endings, so the one that destroys it has to come last.
    const std::function<void()> endings[] = {
        [&] { user.MoveTo(*grid, grid->Middle(3)); },
        [&] { user.MoveTo(parent, CPoint(400, 300)), Tick(1); },
        [&] { grid->SendMessage(WM_KEYDOWN, VK_ESCAPE); },
        [&] { grid->SendMessage(WM_VSCROLL, SB_LINEDOWN), grid->SendMessage(WM_VSCROLL, SB_LINEUP); },
        [&] { Tick(10), user.MoveTo(*grid, grid->Middle(1) - CSize(9, 9)), Tick(1); },
        [&] { grid->DestroyWindow(); },
    };
    for (const auto& ending : endings)
    {
        SCOPED_TRACE(&ending - endings);
        // An ending may leave the pointer on cell 1. Going to cell 3 first makes the move below a
        // real change of cell.
        user.MoveTo(*grid, grid->Middle(3));
        Tick(1);
        EXPECT_FALSE(IsTipShown());
        user.MoveTo(*grid, grid->Middle(1));
        // Waits for the grid's real timer, whereas Tick delivers the timer message at once.
        ASSERT_TRUE(user.WaitUntil(IsTipShown));
        ending();
        EXPECT_FALSE(IsTipShown());
    }
}

class GridAccessibilityTest : public GridInputTest
{
protected:
    using Fragment = CComPtr<IRawElementProviderFragment>;

    // Gives null when there is no neighbour in that direction, which is what ends the loop in
    // Items. The element passed in must be a fragment itself.
    static Fragment Step(IUnknown* from, NavigateDirection direction)
    {
        Fragment found;
        CComQIPtr<IRawElementProviderFragment>(from)->Navigate(direction, &found);
        return found;
    }

    std::vector<Fragment> Items(CUiaClient& client)
    {
        std::vector<Fragment> items;
        for (Fragment item = Step(client.ElementOf(*grid), NavigateDirection_FirstChild); item;
             item = Step(item, NavigateDirection_NextSibling))
            items.push_back(item);
        return items;
    }

    static auto Selectable(IUnknown* item)
    {
        return CUiaClient::Pattern<ISelectionItemProvider>(item, UIA_SelectionItemPatternId);
    }
};

TEST_F(GridAccessibilityTest, EveryCellIsAnItemWithItsNameAndPlace)
{
    ShowGrid(10);
    Click(1);
    // No client has asked for the list yet, so the call succeeds without building any items.
    EXPECT_TRUE(grid->UiaRecreateItemListEx());
    EXPECT_EQ(grid->UiaGetCount(), 0);

    CUiaClient client;
    const auto list = client.ElementOf(*grid);
    const auto items = Items(client);
    // Ten items in 3 columns take 4 rows, and the two empty places at the end are counted as well.
    ASSERT_EQ(items.size(), 12u);
    // UI Automation's numbers for a list, and below for a list item.
    EXPECT_EQ(client.Property(list, UIA_ControlTypePropertyId), "50008");
    EXPECT_EQ(client.Property(items[1], UIA_ControlTypePropertyId), "50007");
    EXPECT_EQ(client.Property(items[1], UIA_NamePropertyId), "banana");
    EXPECT_EQ(client.Property(items[1], UIA_HasKeyboardFocusPropertyId), "true");
    // Two rows fit in the window: item 5 ends the second and item 9 begins the fourth.
    EXPECT_EQ(client.Property(items[5], UIA_IsOffscreenPropertyId), "false");
    EXPECT_EQ(client.Property(items[9], UIA_IsOffscreenPropertyId), "true");
    EXPECT_EQ(Step(list, NavigateDirection_LastChild), items[11]);
    EXPECT_EQ(Step(items[3], NavigateDirection_Parent), CComQIPtr<IRawElementProviderFragment>(list));

    UiaRect bounds{};
    items[4]->get_BoundingRectangle(&bounds);
    // Item 4 is at column 1, row 1. With a border of 2 and cells of 43 by 50 its corner is at 2 +
    // 43 = 45 and 2 + 50 = 52, in screen coordinates from the window's corner.
    EXPECT_EQ(CPoint(bounds.left, bounds.top), grid->GetWindowRect().TopLeft() + CSize(45, 52));
    Fragment hit;
    CComQIPtr<IRawElementProviderFragmentRoot>(list)->ElementProviderFromPoint(bounds.left, bounds.top, &hit);
    EXPECT_EQ(hit, items[4]);

    Click(2);
    user.Type(L"{Left}");
    // The labels are the same as before, so the client is not told of new children. Only the
    // changed label below leads to that event.
    grid->UiaRecreateItemListEx();
    EXPECT_EQ(client.TakeEvents(), "selected(Berry)");
    grid->labels[1] = L"Banana";
    grid->UiaRecreateItemListEx();
    EXPECT_EQ(client.TakeEvents(), "children");
    // The old elements are cut off once the list is rebuilt, and a client has to fetch them again.
    EXPECT_EQ(items[1]->get_BoundingRectangle(&bounds), kUiaElementNotAvailable);
    EXPECT_EQ(client.Property(Items(client)[1], UIA_NamePropertyId), "Banana");
}

TEST_F(GridAccessibilityTest, AClientSelectsAndInvokesByTheUsersRules)
{
    ShowGrid(10);
    CUiaClient client;
    const auto items = Items(client);
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(Selectable(items[2])->Select(), S_OK);
    // With single selection a second item cannot be added. Nor can the only selected one be
    // removed, as an empty selection is not allowed, and item 11 is an empty place.
    EXPECT_EQ(Selectable(items[1])->AddToSelection(), kUiaInvalidOperation);
    EXPECT_EQ(Selectable(items[2])->RemoveFromSelection(), kUiaInvalidOperation);
    EXPECT_EQ(Selectable(items[11])->Select(), kUiaInvalidOperation);
    grid->AllowMultiSelect(/*multi=*/true, /*allowNone=*/false);
    EXPECT_EQ(Selectable(items[1])->AddToSelection(), S_OK);
    // Allowed now, because item 1 remains selected.
    EXPECT_EQ(Selectable(items[2])->RemoveFromSelection(), S_OK);
    // The refused calls above were not logged.
    EXPECT_EQ(TakeHeard(), "key(2) key(1) key(2)");
    EXPECT_EQ(client.TakeEvents(), "selected(Berry) added(banana) removed(Berry)");

    SAFEARRAY* selection = nullptr;
    client.Pattern<ISelectionProvider>(client.ElementOf(*grid), UIA_SelectionPatternId)->GetSelection(&selection);
    // The caller owns this array and has to destroy it after reading the element from it.
    ASSERT_EQ(selection->rgsabound[0].cElements, 1u);
    EXPECT_EQ(client.Property(*static_cast<IUnknown**>(selection->pvData), UIA_NamePropertyId), "banana");
    ::SafeArrayDestroy(selection);

    const auto invokable = client.Pattern<IInvokeProvider>(items[0], UIA_InvokePatternId);
    deleteGridOn = "command(5)";
    // Invoking selects the item and then sends the command, on which the owner deletes the grid.
    // The call still has to return success.
    EXPECT_EQ(invokable->Invoke(), S_OK);
    EXPECT_EQ(TakeHeard(), "key(0) command(5)");
    // The client's reference keeps this object alive after the grid is gone, so it must answer
    // without the grid.
    EXPECT_EQ(invokable->Invoke(), kUiaElementNotAvailable);
}
} // namespace
