/*
 * Checks a drop list hosted in a container line: how entries get ids, how the current entry
 * survives deletions, and how keys, the wheel and a popup menu move it. The list tracks an index
 * and an id separately; a change message carries the id. The fixture sets the class-wide picture
 * before each test and removes it afterwards. A menu runs its own message loop, so the tests wait
 * for its window and then type into it.
 */
#include "containers/hosted/HostedDropList.h"
#include "gallery/pictures/hosted/HostedPictureIds.h"
#include "tests/containers/HostedFixture.h"
#include "tests/containers/HostedTestIds.h"

namespace
{
constexpr CRect kListRect{10, 2, 130, 22};

class HostedDropListTest : public CHostedFixture
{
protected:
    // The picture belongs to the class and not to one list, so it is loaded here and given up in
    // the destructor with -1.
    HostedDropListTest() { CHostedDropList::SetDropListBmpID(IDB_HOSTED_DROP_LIST); }
    ~HostedDropListTest() override { CHostedDropList::SetDropListBmpID(-1); }

    /// A list of entries with ids 0 to count - 1 and the current index given.
    CHostedDropList& ShowList(int count, int current)
    {
        auto& list = AddLineWith<CHostedDropList>(kControlDropList, kListRect);
        for (int i = 0; i < count; ++i)
            list.AddString(CString::Formatted(L"Entry %d", i), -1);
        // Emptying the log afterwards keeps whatever the setup sends out of the test's
        // expectations.
        list.SetCurIndex(current);
        Heard();
        return list;
    }
};

TEST_F(HostedDropListTest, EntriesTakeTheirPositionAsIdUnlessGivenOne)
{
    auto& list = AddLineWith<CHostedDropList>(kControlDropList, kListRect);
    EXPECT_EQ(list.AddString(L"Normal", -1), 0);
    EXPECT_EQ(list.AddString(L"Screen", -1), 1);
    EXPECT_EQ(list.AddString(IDS_TEST_ENTRY, -1), 2);
    EXPECT_EQ(list.AddString(L"Overlay", 7), 3);
    EXPECT_EQ(list.AddString(999, -1), -1);
    // Selects by id: 7 was given to the entry at position 3, so the index becomes 3.
    EXPECT_TRUE(list.SetCurSel(7, /*notify=*/false));
    EXPECT_EQ(list.GetCurIndex(), 3);
    // An id that no entry has is remembered as the selection, but the index stays where it was
    // and, even with notify set, no change is told.
    EXPECT_FALSE(list.SetCurSel(99, /*notify=*/true));
    EXPECT_EQ(list.GetCurSel(), 99);
    EXPECT_EQ(list.GetCurIndex(), 3);
    EXPECT_EQ(Heard(), "");
    // Starts at the present count and fills the list to its limit. The next AddString then returns
    // -1, as one with a missing string resource did above.
    for (int i = list.GetCount(); i < CHostedDropList::kMaxEntries; ++i)
        list.AddString(L"More", -1);
    EXPECT_EQ(list.AddString(L"One too many", -1), -1);
}

TEST_F(HostedDropListTest, DeletingAnEntryKeepsTheCurrentOneInTheList)
{
    const struct
    {
        int count;
        int current;
        int removed;
        int index;
        int id;
        const char* heard;
    } cases[] = {
        {5, 3, 0, 2, 3, "change 3"},                              // the step back above 0, whichever entry went
        {5, 3, 4, 2, 2, "change 2"}, {3, 0, 0, 0, 1, "change 1"}, // the next entry takes index 0
        {3, 0, 2, 0, 0, ""},                                      // index 0 still shows its entry
        {1, 0, 0, -1, -1, ""},                                    // an emptied list has nothing current
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.current << " " << c.removed);
        auto& list = ShowList(c.count, c.current);
        EXPECT_TRUE(list.DeleteString(c.removed));
        EXPECT_EQ(list.GetCurIndex(), c.index);
        EXPECT_EQ(list.GetCurSel(), c.id);
        EXPECT_EQ(Heard(), c.heard);
        EXPECT_FALSE(list.DeleteString(99));
        container.DeleteAll();
    }
}

TEST_F(HostedDropListTest, TheLineMayGoWhileADeletionIsTold)
{
    auto& list = ShowList(5, 3);
    onHeard = [&](UINT message, const SContainerNotify&, LPARAM) {
        // Destroys the list in the middle of its own DeleteString, which must still return true
        // without using the list again after the message.
        if (message == WM_CONTAINER_CHANGE)
            container.DeleteLine(0);
    };
    EXPECT_TRUE(list.DeleteString(0));
    EXPECT_EQ(Heard(), "change 3");
    EXPECT_EQ(container.GetLineCount(), 0);
}

TEST_F(HostedDropListTest, KeysTheWheelAndInitialsStepThroughTheEntries)
{
    auto& list = ShowList(8, 2);
    const struct
    {
        UINT key;
        int index;
        // Each row continues from the index the one before left. Page Up from 2 stops at 0, and
        // Down at the last entry, 7, stays there but still sends its message; Left is not a
        // stepping key and sends none.
        const char* heard;
    } keys[] = {
        {VK_PRIOR, 0, "change 0"}, {VK_END, 7, "change 7"},  {VK_UP, 6, "change 6"},
        {VK_DOWN, 7, "change 7"},  {VK_DOWN, 7, "change 7"}, {VK_LEFT, 7, ""},
    };
    for (const auto& c : keys)
    {
        list.OnKeyDown(c.key, 1, 0);
        EXPECT_EQ(list.GetCurIndex(), c.index) << c.key;
        EXPECT_EQ(Heard(), c.heard) << c.key;
    }
    list.SetCurIndex(5);
    Heard();
    list.OnMouseWheel(0, 3 * WHEEL_DELTA, {});
    EXPECT_EQ(list.GetCurIndex(), 2);
    // Half a notch moves nothing but is remembered, so the second half completes the step from 2
    // to 1.
    list.OnMouseWheel(0, WHEEL_DELTA / 2, {});
    EXPECT_EQ(list.GetCurIndex(), 2);
    list.OnMouseWheel(0, WHEEL_DELTA / 2, {});
    EXPECT_EQ(list.GetCurIndex(), 1);
    EXPECT_EQ(Heard(), "change 2, change 2, change 1") << "every wheel message tells";

    container.DeleteAll();
    auto& fruit = AddLineWith<CHostedDropList>(kControlDropList, kListRect);
    for (const wchar_t* name : {L"Apple", L"banana", L"Berry"})
        fruit.AddString(name, -1);
    fruit.SetCurIndex(1);
    // The search starts after the current entry and ignores case: from banana it finds Berry, and
    // the next B wraps past Apple back to banana.
    fruit.OnChar(L'b', 1, 0);
    EXPECT_EQ(fruit.GetCurIndex(), 2);
    fruit.OnChar(L'B', 1, 0);
    EXPECT_EQ(fruit.GetCurIndex(), 1);
}

TEST_F(HostedDropListTest, APictureThatCannotBeLoadedLeavesTheOneLoadedBefore)
{
    // A failed load must not cost the picture in use. That shows in the next two calls: the first
    // removal finds one to delete, the second none.
    EXPECT_FALSE(CHostedDropList::SetDropListBmpID(999));
    EXPECT_TRUE(CHostedDropList::SetDropListBmpID(-1)) << "the picture loaded before was still there to delete";
    EXPECT_FALSE(CHostedDropList::SetDropListBmpID(-1));
}

TEST_F(HostedDropListTest, ALineDeletedWhileThePressIsToldOpensNoMenu)
{
    auto& list = ShowList(4, 1);
    onHeard = [&](UINT message, const SContainerNotify&, LPARAM value) {
        if (message == WM_CONTAINER_CLICK && value == ContainerClick::kLeftUp)
            container.DeleteLine(0);
    };
    user.Click(container, container.GetDrawnControlRect(&list).CenterPoint());
    EXPECT_EQ(Heard(), "click 6");
    EXPECT_EQ(container.GetLineCount(), 0);
    // #32768 is the window class of popup menus. The answer is stored before Escape is typed,
    // which is there so that an open menu cannot hold up the rest of the test.
    const bool menuOpened = ::FindWindowW(L"#32768", nullptr) && ::IsWindowVisible(::FindWindowW(L"#32768", nullptr));
    if (menuOpened)
        user.Type(L"{Esc}");
    EXPECT_FALSE(menuOpened);
}

TEST_F(HostedDropListTest, AMenuPickMakesItsEntryCurrent)
{
    auto& list = ShowList(4, 1);
    // Sets id and index apart on purpose: the menu has to mark the entry at index 1 and not look
    // for id 99.
    EXPECT_FALSE(list.SetCurSel(99, /*notify=*/false)) << "an unknown id is kept, the current entry stays";
    user.Click(container, container.GetDrawnControlRect(&list).CenterPoint());
    ASSERT_TRUE(user.WaitUntil([] { return ::FindWindowW(L"#32768", nullptr) != nullptr; }));
    EXPECT_EQ(Heard(), "click 6") << "the press is told before the menu opens";
    // The current entry is checked, the default, and level with the pointer.
    const auto menu = reinterpret_cast<HMENU>(::SendMessageW(::FindWindowW(L"#32768", nullptr), MN_GETHMENU, 0, 0));
    // A menu command is kFirst plus the entry's id; with ids equal to positions here, index 1 is
    // kFirst + 1. The single entry with id 4 further down tells the two apart.
    EXPECT_EQ(::GetMenuDefaultItem(menu, FALSE, 0), ContainerCommand::kFirst + 1);
    EXPECT_TRUE(::GetMenuState(menu, ContainerCommand::kFirst + 1, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(::GetMenuState(menu, ContainerCommand::kFirst + 2, MF_BYCOMMAND) & MF_CHECKED);
    CRect current;
    ASSERT_TRUE(::GetMenuItemRect(nullptr, menu, 1, &current));
    CPoint pointer;
    ::GetCursorPos(&pointer);
    EXPECT_TRUE(pointer.y >= current.top && pointer.y < current.bottom) << current << " " << pointer;
    EXPECT_LE(std::abs(current.left - pointer.x), ::GetSystemMetrics(SM_CXEDGE) + 2) << "the menu opens at the pointer";
    // Nothing is highlighted in the menu when it opens, so the three presses reach entries 0, 1
    // and 2, not three entries on from the current one.
    user.Type(L"{Down}{Down}{Down}{Enter}");
    EXPECT_EQ(list.GetCurIndex(), 2);
    EXPECT_EQ(Heard(), "change 2");

    // Opened from the keyboard, the menu shows beside the control; a command picks as a menu item does.
    container.DeleteAll();
    auto& empty = AddLineWith<CHostedDropList>(kControlDropList, kListRect);
    empty.AddString(L"Only", 4);
    empty.OnKeyDown(VK_SPACE, 1, 0);
    EXPECT_EQ(empty.GetCurIndex(), 0) << "space selects the first entry";
    // Releasing the key opens the menu and does not return until it closes, so the call is started
    // separately and the test can go on to type Escape.
    user.Start([&] { empty.OnKeyUp(VK_SPACE, 1, 0); });
    ASSERT_TRUE(user.WaitUntil([] { return ::FindWindowW(L"#32768", nullptr) != nullptr; }));
    user.Type(L"{Esc}");
    // This comes from the space press that made the entry current; closing the menu with Escape
    // adds nothing.
    EXPECT_EQ(Heard(), "change 4");
    container.SendMessage(WM_COMMAND, ContainerCommand::kFirst + 4);
    EXPECT_EQ(Heard(), "change 4");
}

TEST_F(HostedDropListTest, TheKeyboardMenuOpensOverThePressedLookWhichGoesOnceItCloses)
{
    auto& list = ShowList(3, 1);
    container.SetFocus();
    container.SetFocus(&list);
    const CRect drawn = container.GetDrawnControlRect(&list);
    // Taken after the list has the focus, so that any focus look is in every picture and only the
    // pressed look can make a difference.
    const auto idle = PixelsOf(container, drawn);
    user.HoldKey(VK_SPACE);
    const auto pressed = PixelsOf(container, drawn);
    // Has to hold before going on: if both looks were equal, the comparison while the menu is open
    // would prove nothing.
    ASSERT_NE(pressed, idle) << "space held shows the pressed look";
    user.ReleaseKey(VK_SPACE);
    ASSERT_TRUE(user.WaitUntil([] { return ::IsWindowVisible(::FindWindowW(L"#32768", nullptr)); }));
    EXPECT_EQ(PixelsOf(container, drawn), pressed) << "the list keeps its pressed look while its menu is open";
    user.Type(L"{Esc}");
    EXPECT_FALSE(user.IsInNestedLoop());
    EXPECT_EQ(PixelsOf(container, drawn), idle);
    // Entry 1 was current all along; opening the menu by keyboard tells it once, and Escape tells
    // nothing more.
    EXPECT_EQ(Heard(), "change 1");
}
} // namespace
