/*
 * Drives the selection logic of CMultiSelectHelper without a window, through presses, keys and
 * direct calls. Each table row builds a new CList, applies its input and compares the selected
 * indexes, as SelectionOf prints them, with the expected text. CList also counts the calls of
 * ChangeSelNotification, which separates what the user changes, and is reported, from what the
 * program changes, which is not.
 */
#include "gridviews/grid/MultiSelectHelper.h"

#include "tests/gridviews/GridTest.h"

namespace
{
constexpr UINT kShift = MK_SHIFT;
constexpr UINT kCtrl = MK_CONTROL;

/// Ten items, four to a row and five rows to a page.
class CList : public CMultiSelectHelper
{
public:
    CList(bool multi, bool allowNone)
    {
        AllowMultiSelect(multi, allowNone);
        SetSelColumns(4);
        SetSelRows(5);
        SetSize(10);
    }
    // Counts calls whatever their argument, so a press that changes nothing must not get here.
    void ChangeSelNotification(bool) override { ++reports; }

    int reports = 0;
};

TEST(MultiSelectHelperTest, PressesSelectExtendAndToggle)
{
    struct SPress
    {
        int index;
        UINT flags = 0;
    };
    // A Shift press selects from the anchor, which an earlier Shift press leaves in place: 2,
    // Shift 5, Shift 1 gives "1 2". A Ctrl press moves the anchor, so Ctrl 3 and then Ctrl+Shift 7
    // add 3 to 7 to what is left of 2 to 5. Index -1 is a press beside the items; it clears the
    // selection where none is allowed, and a second one reports nothing. A plain right press keeps
    // a selection that contains its item and otherwise selects the item.
    const struct
    {
        bool multi, allowNone;
        std::vector<SPress> presses;
        const char* selection;
        int reports;
    } cases[] = {
        {false, false, {{2}, {5, kShift}, {7, kCtrl}}, "7", 3},
        {true, false, {{5}, {2, kShift}}, "2 3 4 5", 2},
        {true, false, {{2}, {5, kShift}, {1, kShift}}, "1 2", 3},
        {true, false, {{2}, {5, kShift}, {3, kCtrl}}, "2 4 5", 3},
        {true, false, {{2}, {5, kShift}, {3, kCtrl}, {7, kCtrl | kShift}}, "2 3 4 5 6 7", 4},
        {true, false, {{9, kCtrl}, {4}}, "4", 2},
        {true, false, {{0, kCtrl}}, "", 1},
        {true, false, {{2}, {-1}}, "2", 1},
        {true, true, {{2}, {-1}, {-1}}, "", 2},
        {true, false, {{2}, {4, kShift}, {3, MK_RBUTTON}, {8, MK_RBUTTON | kCtrl}}, "2 3 4", 2},
        {true, false, {{2}, {4, MK_RBUTTON | kShift}, {8, MK_RBUTTON}}, "8", 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        CList list(c.multi, c.allowNone);
        for (const SPress& press : c.presses)
        {
            if (press.flags & MK_RBUTTON)
                list.DoRButtonDown(press.flags, press.index);
            else
                list.DoLButtonDown(press.flags, press.index);
        }
        EXPECT_EQ(SelectionOf(list), c.selection);
        EXPECT_EQ(list.reports, c.reports);
    }
}

TEST(MultiSelectHelperTest, KeysMoveWithoutWrappingOrLeavingTheList)
{
    // The rows are 0-3, 4-7 and 8-9. Page down from 1 would be 1 + 5 * 4 = 21, so it stops at 9,
    // the last item of that column; from 3 it stops at 7. Down from 6 stays, as there is no item
    // 10.
    const struct
    {
        int from;
        UINT key;
        int to;
    } cases[] = {{1, VK_NEXT, 9},  {3, VK_NEXT, 7},  {9, VK_PRIOR, 1}, {5, VK_UP, 1},   {1, VK_UP, 1},
                 {5, VK_DOWN, 9},  {6, VK_DOWN, 6},  {5, VK_LEFT, 4},  {4, VK_LEFT, 4}, {2, VK_RIGHT, 3},
                 {3, VK_RIGHT, 3}, {9, VK_RIGHT, 9}, {2, VK_END, 9},   {6, VK_HOME, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        CList list(/*multi=*/false, /*allowNone=*/false);
        list.SetCurSel(c.from);
        EXPECT_TRUE(list.DoKeyDown(c.key));
        EXPECT_EQ(SelectionOf(list), std::to_string(c.to));
        // SetCurSel above reports nothing, so the one report comes from the key, and a key that
        // cannot move gives none.
        EXPECT_EQ(list.reports, c.to == c.from ? 0 : 1);

        // In an empty list a key still counts as handled and leaves the active index at 0.
        list.SetSize(0);
        EXPECT_TRUE(list.DoKeyDown(c.key));
        EXPECT_EQ(list.GetActiveIndex(), 0);
    }
}

TEST(MultiSelectHelperTest, TheProgramsChangesKeepARequiredSelection)
{
    // Each change starts with item 4 selected. Shrinking to 3 items drops it: if item 1 is
    // selected too, that is enough, and just the current item moves to 2; if nothing is left, item
    // 2 is selected where a selection is required. SelectItem may still empty such a list, and a
    // later SetSize(8) does not fill it again. Selecting item 10 is ignored, being out of range.
    const struct
    {
        bool allowNone;
        void (*change)(CList&);
        const char* selection;
        int current;
    } cases[] = {
        {false, [](CList& list) { list.SetCurSel(20); }, "9", 9},
        {true, [](CList& list) { list.SetCurSel(20); }, "", -1},
        {false, [](CList& list) { list.SetCurSel(-1); }, "0", 0},
        {true, [](CList& list) { list.SetCurSel(-1); }, "", -1},
        {false, [](CList& list) { list.SelectItem(1, true), list.SetSize(3); }, "1", 2},
        {false, [](CList& list) { list.SetSize(3); }, "2", 2},
        {true, [](CList& list) { list.SetSize(3), list.SetSize(10); }, "", -1},
        {false, [](CList& list) { list.SetSize(0), list.SetSize(5); }, "0", 0},
        {false, [](CList& list) { list.SelectItem(4, false), list.SetSize(8); }, "", 4},
        {false, [](CList& list) { list.SelectItem(10, true), list.SelectItem(4, true); }, "4", 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        CList list(/*multi=*/true, c.allowNone);
        list.SetCurSel(4);
        c.change(list);
        EXPECT_EQ(SelectionOf(list), c.selection);
        EXPECT_EQ(list.GetCurSel(), c.current);
        EXPECT_EQ(list.reports, 0);
    }
}
} // namespace
