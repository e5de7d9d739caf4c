/*
 * Drives a CCheckListBox through its methods, raw list box messages, mouse and keys, and checks
 * the state of each line and what the parent hears. ShowList makes the window anew and empties the
 * notification record, so a test sees just what its own actions cause. As the list is a single
 * member of the fixture, a test that calls ShowList again has to destroy the window first. The
 * states are 0 for unchecked, 1 for checked and 2 for indeterminate.
 */
#include "framework/CheckListBox.h"
#include "tests/support/ControlTest.h"

#include <set>

namespace
{
constexpr UINT kListId = 100;

class CheckListBoxTest : public CControlTest
{
protected:
    /// A shown, focused list of the given lines with the given check style.
    CCheckListBox& ShowList(std::initializer_list<const wchar_t*> lines, UINT style)
    {
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, CRect(10, 10, 210, 150), &parent, kListId);
        list.SetFont(parent.GetFont());
        list.SetCheckStyle(style);
        for (const wchar_t* line : lines)
            list.AddString(line);
        list.SetFocus();
        user.Settle();
        // Drops whatever the set-up itself has sent, because several tests compare the whole
        // record.
        parent.TakeNotifications();
        return list;
    }
    /// The middle of a line's check box, in the list's client coordinates.
    CPoint BoxOf(int index)
    {
        CRect line;
        EXPECT_TRUE(list.GetItemRect(index, &line));
        // The box starts 2 pixels into the line. With a line at 0 and a check mark 15 wide, x is 2
        // + 7 = 9.
        return {line.left + 2 + ::GetSystemMetrics(SM_CXMENUCHECK) / 2, line.CenterPoint().y};
    }

    CCheckListBox list;
};

TEST_F(CheckListBoxTest, StatesFollowTheirLinesWhoeverAddsOrRemovesThem)
{
    ShowList({L"a", L"b", L"c"}, BS_AUTO3STATE);
    // The lines a, b, c hold 1, 0, 2 with b disabled. Inserting at the top gives 0, 1, 0, 2 with b
    // now at index 2; deleting a then gives 0, 0, 2 with b at index 1.
    list.SetCheck(0, 1);
    list.SetCheck(2, 2);
    list.Enable(1, FALSE);
    // Sent straight to the window, as a host might, not through the wrapper.
    ::SendMessage(list.m_hWnd, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(L"new"));
    EXPECT_EQ(list.GetText(1), L"a");
    EXPECT_EQ((std::vector{list.GetCheck(0), list.GetCheck(1), list.GetCheck(2), list.GetCheck(3)}),
              (std::vector{0, 1, 0, 2}));
    EXPECT_EQ((std::vector{list.IsEnabled(0), list.IsEnabled(2)}), (std::vector<BOOL>{TRUE, FALSE}));
    list.DeleteString(1);
    EXPECT_EQ((std::vector{list.GetCheck(0), list.GetCheck(1), list.GetCheck(2)}), (std::vector{0, 0, 2}));
    EXPECT_FALSE(list.IsEnabled(1));
    // The new first line must not inherit anything from the lines that had its index before.
    list.ResetContent();
    list.AddString(L"again");
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_TRUE(list.IsEnabled(0));
    // Bad indexes and states answer quietly.
    list.SetCheck(5, 1);
    // States run from 0 to 2, so 3 is ignored and the line keeps its 0.
    list.SetCheck(0, 3);
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_EQ(list.GetCheck(-1), 0);
    EXPECT_FALSE(list.IsEnabled(7));
}

TEST_F(CheckListBoxTest, ATwoStateStyleHasNoIndeterminateStateToSet)
{
    ShowList({L"a"}, BS_AUTOCHECKBOX);
    list.SetCheck(0, 2);
    EXPECT_EQ(list.GetCheck(0), 0);
    // A line set indeterminate under three states keeps it when the style changes; the user's toggle then clears it.
    list.SetCheckStyle(BS_AUTO3STATE);
    list.SetCheck(0, 2);
    list.SetCheckStyle(BS_AUTOCHECKBOX);
    EXPECT_EQ(list.GetCheck(0), 2);
    user.Click(list, BoxOf(0));
    // From 2 a two-state toggle goes to 0, not to 1.
    EXPECT_EQ(list.GetCheck(0), 0);
}

TEST_F(CheckListBoxTest, ClicksOnTheBoxAndSpaceToggleByStyle)
{
    // The automatic styles step 0, 1, 0 or 0, 1, 2, 0; the other two leave the state to the host.
    // State 2 under BS_AUTOCHECKBOX can occur because a style change keeps existing states.
    const struct
    {
        UINT style;
        int from;
        int to;
    } cases[] = {
        {BS_AUTOCHECKBOX, 0, 1}, {BS_AUTOCHECKBOX, 1, 0}, {BS_AUTOCHECKBOX, 2, 0}, {BS_AUTO3STATE, 0, 1},
        {BS_AUTO3STATE, 1, 2},   {BS_AUTO3STATE, 2, 0},   {BS_CHECKBOX, 0, 0},     {BS_3STATE, 2, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " from " << c.from);
        for (const bool byKey : {false, true})
        {
            SCOPED_TRACE(byKey ? "Space" : "click");
            // Starts with three states whatever the case asks for, since SetCheck would refuse a 2
            // under a two-state style. The style under test is set afterwards.
            ShowList({L"first", L"second"}, BS_AUTO3STATE);
            list.SetCheck(1, c.from);
            list.SetCheckStyle(c.style);
            if (byKey)
            {
                list.SetCurSel(1);
                user.Type(L" ");
            }
            else
                user.Click(list, BoxOf(1));
            EXPECT_EQ(list.GetCheck(1), c.to);
            EXPECT_EQ(list.GetCheck(0), 0);
            const std::string heard = parent.TakeNotifications(kListId);
            // The parent hears this command exactly when the state has changed, so a toggle that
            // does nothing is silent too.
            EXPECT_EQ(heard.find("WM_COMMAND(40)") != std::string::npos, c.from != c.to) << heard;
            list.DestroyWindow();
        }
    }
}

TEST_F(CheckListBoxTest, AClickOnTheTextSelectsWithoutToggling)
{
    ShowList({L"first", L"second"}, BS_AUTOCHECKBOX);
    CRect line;
    ASSERT_TRUE(list.GetItemRect(1, &line));
    // Twenty pixels from the right end is still on the line but far from its box. The exact match
    // below also shows that no toggle was reported.
    user.Click(list, CPoint(line.right - 20, line.CenterPoint().y));
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(list.GetCheck(1), 0);
    EXPECT_EQ(parent.TakeNotifications(kListId), "LBN_SELCHANGE");
}

TEST_F(CheckListBoxTest, ADisabledLineIgnoresTheMouseAndTheKeys)
{
    ShowList({L"first", L"second"}, BS_AUTOCHECKBOX);
    list.SetCheck(1, 1);
    list.Enable(1, FALSE);
    // The click still selects the disabled line, hence the one LBN_SELCHANGE, and so the Space
    // that follows is aimed at that line as well.
    user.Click(list, BoxOf(1));
    user.Type(L" ");
    EXPECT_EQ(list.GetCheck(1), 1);
    EXPECT_EQ(parent.TakeNotifications(kListId), "LBN_SELCHANGE");
    // The host can still set it.
    list.SetCheck(1, 0);
    EXPECT_EQ(list.GetCheck(1), 0);
}

TEST_F(CheckListBoxTest, EachStateAndADisabledBoxLookDifferent)
{
    ShowList({L"", L"", L"", L""}, BS_AUTO3STATE);
    list.SetCheck(1, 1);
    list.SetCheck(2, 2);
    list.SetCheck(3, 1);
    list.Enable(3, FALSE);
    // Without this the selected line could look different for its highlight alone. The empty texts
    // keep captions out of the comparison in the same way.
    list.SetCurSel(-1);
    std::set<std::vector<COLORREF>> looks;
    for (int index = 0; index < 4; ++index)
    {
        const CPoint middle = BoxOf(index);
        const int half = ::GetSystemMetrics(SM_CXMENUCHECK) / 2;
        looks.insert(PixelsOf(list, CRect(middle.x - half, middle.y - half, middle.x + half, middle.y + half)));
    }
    EXPECT_EQ(looks.size(), 4u);
}
} // namespace
