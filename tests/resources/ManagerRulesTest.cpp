/*
 * Checks the plain rules behind a resource manager: which commands a set of selected items allows
 * together, which categories a resource brings, and which cells a saved selection finds again
 * after the list was rebuilt. The command rules gather state item by item through AddItem and give
 * their answer in Result, while the other two are single calls from input to result. Most tests
 * run a table of cases and name the running case with SCOPED_TRACE, so a failure points at its
 * row.
 */
#include "resources/manager/ManagerRules.h"

#include <gtest/gtest.h>

namespace
{
using namespace ManagerCapability;

struct SItem
{
    int capabilities;
    bool isDefaultPreset;
};

TEST(ManagerRulesTest, ASelectionAllowsWhatEveryItemGrants)
{
    constexpr int kEverything = kCategories | kRename | kDelete | kMove | kCopy;
    using C = SManagerCommands;
    const struct
    {
        const char* name;
        std::vector<SItem> items;
        bool browser;
        // The flags stand in the order categories, rename, delete, copy, move, so copy comes
        // before move here, unlike in kEverything. The row with kCategories | kCopy shows it: only
        // the first and fourth flags stay true.
        SManagerCommands allowed;
    } cases[] = {
        {"nothing selected", {}, true, C{}},
        {"one item", {{kEverything, false}}, true, C{true, true, true, true, true}},
        {"two items never rename",
         {{kEverything, false}, {kEverything, false}},
         true,
         C{true, false, true, true, true}},
        {"each bit must be everyone's",
         {{kEverything, false}, {kCategories | kCopy, false}},
         true,
         C{true, false, false, true, false}},
        {"rename by the single item's bit", {{kEverything & ~kRename, false}}, true, C{true, false, true, true, true}},
        {"no folder browser, no copy or move", {{kEverything, false}}, false, C{true, true, true, false, false}},
        {"a default preset keeps delete and move away",
         {{kEverything, false}, {kEverything, true}},
         true,
         C{true, false, false, true, false}},
        {"a default preset alone is not renamed either",
         {{kEverything, true}},
         true,
         C{true, false, false, true, false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // AddItem narrows what earlier items left, so each case needs a fresh object.
        CManagerCommandRules rules;
        for (const SItem& item : c.items)
            rules.AddItem(item.capabilities, item.isDefaultPreset);
        EXPECT_EQ(rules.Result(c.browser), c.allowed);
        EXPECT_EQ(rules.GetCount(), static_cast<int>(c.items.size()));
    }
}

TEST(ManagerRulesTest, OnlyTheFirstDefaultPresetNeedsTesting)
{
    CManagerCommandRules rules;
    EXPECT_TRUE(rules.WantsDefaultPresetTest());
    rules.AddItem(kDelete, false);
    EXPECT_TRUE(rules.WantsDefaultPresetTest());
    rules.AddItem(kDelete, true);
    // One default preset already settles the answer for the whole selection, so later items need
    // no further test.
    EXPECT_FALSE(rules.WantsDefaultPresetTest());
    // An ordinary item added afterwards does not bring delete back, even though it grants kDelete
    // itself.
    rules.AddItem(kDelete, false);
    EXPECT_FALSE(rules.Result(true).remove);
}

TEST(ManagerRulesTest, AResourceBringsEachCategoryOnceWithItsDefault)
{
    const struct
    {
        std::vector<CString> categories;
        CString defaultCategory;
        // The default category comes last, and only if no listed one equals it without regard to
        // case. The first spelling wins: "built IN" stays and "Built in" is not added. An empty
        // default adds nothing.
        std::vector<CString> brought;
    } cases[] = {
        {{L"Warm", L"Soft"}, L"Built in", {L"Warm", L"Soft", L"Built in"}},
        {{L"Warm", L"built IN"}, L"Built in", {L"Warm", L"built IN"}},
        {{L"Warm", L"warm", L"WARM"}, L"", {L"Warm"}},
        {{}, L"Built in", {L"Built in"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.defaultCategory.ToUtf8());
        EXPECT_EQ(CategoriesOfResource(c.categories, c.defaultCategory), c.brought);
    }
}

TEST(ManagerRulesTest, ASavedSelectionFindsEveryCellOfItsLabels)
{
    // Labels repeat and differ in case on purpose. Saved "a" finds cells 1 and 3, and the active
    // cell is the later one, 3. Case counts here: "b" finds cell 0 only and "B" cell 4 only. An
    // active label that is gone gives -1, even when other saved labels are found.
    const std::vector<CString> rebuilt = {L"b", L"a", L"c", L"a", L"B"};
    const struct
    {
        SSavedLabels saved;
        std::vector<int> cells;
        int active;
    } cases[] = {
        {{L"a", {L"a", L"c"}}, {1, 2, 3}, 3},
        {{L"b", {L"b"}}, {0}, 0},
        {{L"gone", {L"gone", L"B"}}, {4}, -1},
        {{L"", {}}, {}, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.saved.active.ToUtf8());
        const SRestoredSelection restored = FindSavedSelection(c.saved, rebuilt);
        EXPECT_EQ(restored.cells, c.cells);
        EXPECT_EQ(restored.active, c.active);
    }
}
} // namespace
