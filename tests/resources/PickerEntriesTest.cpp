/*
 * Checks the picker's entry list, which maps cells to resource indices in the order shown, and the
 * string list of the abstract combo box. The entry list holds pseudo entries (immediate, download)
 * beside real indices, so stepping and lookup must treat them apart from plain numbers. Both
 * classes answer -1 for "none", and the tests pin down where that happens.
 */
#include "resources/picker/PickerEntries.h"
#include "resources/picker/AbstractComboBox.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kImmediate = PickerEntry::kImmediate;
constexpr int kOffered = PickerEntry::kDownloadOffered;

// The order of the values is the order of the cells: the first value is cell 0.
CPickerEntries Entries(std::initializer_list<int> values)
{
    CPickerEntries entries;
    for (const int value : values)
        entries.Append(value);
    return entries;
}

TEST(PickerEntriesTest, StepsInShownOrderPastDownloadEntries)
{
    const struct
    {
        const char* list;
        CPickerEntries entries;
        int from;
        bool next;
        // -1 means that there is no entry to step to on that side. From an unlisted 6 in {2, 5,
        // 9}, a step back gives 5, the nearest smaller value.
        int expected;
    } cases[] = {
        // Ascending lists without download entries answer as a bisection does.
        {"ascending", Entries({2, 5, 9}), 5, true, 9},
        {"ascending", Entries({2, 5, 9}), 5, false, 2},
        {"ascending", Entries({2, 5, 9}), 2, false, -1},
        {"ascending", Entries({2, 5, 9}), 9, true, -1},
        // Sorted by name: the neighbour on screen, not the next larger index.
        {"by name", Entries({7, 3, 8, 1}), 3, true, 8},
        {"by name", Entries({7, 3, 8, 1}), 8, false, 3},
        {"by name", Entries({7, 3, 8, 1}), 7, false, -1},
        {"by name", Entries({7, 3, 8, 1}), 1, true, -1},
        // The immediate entry leads; stepping reaches it and leaves it.
        {"immediate", Entries({kImmediate, 0, 1}), kImmediate, true, 0},
        {"immediate", Entries({kImmediate, 0, 1}), 0, false, kImmediate},
        // The download tile is never a step.
        {"download", Entries({0, 1, kOffered}), 1, true, -1},
        {"download", Entries({0, 1, kOffered}), kOffered, false, 1},
        // Not listed: the bisection's answer, as the list stands.
        {"unlisted", Entries({2, 5, 9}), -1, true, 2},
        {"unlisted", Entries({2, 5, 9}), 6, false, 5},
        {"unlisted", Entries({}), -1, true, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.list << " from " << c.from << (c.next ? " forward" : " back"));
        EXPECT_EQ(c.entries.Neighbour(c.from, c.next), c.expected);
    }
}

TEST(PickerEntriesTest, CellsAndEntriesAnswerOutsideTheList)
{
    // Cell 0 holds the immediate entry, cell 1 index 4 and cell 2 index 2. CellOf goes from index
    // to cell and At from cell to index, and neither fails outside the list.
    const CPickerEntries entries = Entries({kImmediate, 4, 2});
    EXPECT_EQ(entries.CellOf(2), 2);
    EXPECT_EQ(entries.CellOf(3), -1);
    EXPECT_EQ(entries.At(0), kImmediate);
    EXPECT_EQ(entries.At(3), -1);
    EXPECT_EQ(entries.At(-1), -1);
}

TEST(AbstractComboBoxTest, AddsInOrderAndFindsExactlyWithCase)
{
    CAbstractComboBox box;
    EXPECT_EQ(box.GetCurSel(), -1);
    EXPECT_EQ(box.AddString(L"Flowers"), 0);
    EXPECT_EQ(box.AddString(L"flowers"), 1);
    EXPECT_EQ(box.AddString(L"Trees"), 2);
    // The search starts after the given index, so -1 begins at the first string.
    EXPECT_EQ(box.FindStringExact(-1, L"flowers"), 1);
    // A Win32 combo box would go on from the top and find index 0; this one stops at the end.
    EXPECT_EQ(box.FindStringExact(2, L"Flowers"), -1) << "does not wrap";
    // "Tree" is only the beginning of "Trees", and the whole string has to match.
    EXPECT_EQ(box.FindStringExact(0, L"Tree"), -1);

    EXPECT_EQ(box.SetCurSel(2), 2);
    box.ResetContent();
    EXPECT_EQ(box.m_strings.GetSize(), 0);
    // After a reset the index may point past the strings until the box is filled again, so callers
    // must not take it as valid for the list.
    EXPECT_EQ(box.GetCurSel(), 2) << "a refill keeps the index";
}
} // namespace
