/*
 * Checks which entries a picker lists, in what order, and how they are selected, mostly without
 * regard to layout. Tests put files into the collection, names into the category manager and
 * translations into the context, then show the picker and compare its cells and current entry.
 * Selection is tried by resource, by entry and by label, since these differ once an immediate
 * entry takes the first cell. Other tests cover notifications to the owner, category names, views,
 * built-in presets and the registry key, some of them on a picker that was never shown.
 */
#include "tests/resources/PickerFixture.h"

#include "framework/Menu.h"

#include <random>

namespace
{
using Labels = std::vector<CString>;

TEST_F(PickerTest, ACategoryListsWhatTheManagerTheFolderOrTheDefaultPutsInIt)
{
    AddFiles({L"Flowers\\Rose.brush", L"Flowers\\Aster.brush", L"Trees\\Oak.brush", L"Trees\\Elm.brush"});
    // The folder name is compared through its translation: files in Flowers are listed under
    // Blumen.
    context->translations = {{L"Flowers", L"Blumen"}};
    auto& picker = ShowPicker().picker;
    CString id1, id2, id3;
    collection.GetIDStrings(IndexOf(L"Oak"), id1, id2, id3);
    // Oak now belongs to two categories, to Favourites through the manager and to Trees through
    // its folder, and has to be listed in both.
    categories.AddToCategory(id1, id2, id3, L"Favourites");

    const struct
    {
        const wchar_t* category;
        Labels cells;
    } cases[] = {
        {L"", {L"Aster", L"Elm", L"Oak", L"Rose"}},
        {L"aLL", {L"Aster", L"Elm", L"Oak", L"Rose"}},
        {L"Favourites", {L"Oak"}},
        {L"trees", {L"Elm", L"Oak"}},
        {L"blumen", {L"Aster", L"Rose"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << CString(c.category));
        picker.SetCategory(c.category);
        EXPECT_EQ(Cells(), c.cells);
    }
    // The category comes back as it was set, in lower case; only the comparison ignores case.
    EXPECT_EQ(picker.GetCategory(), L"blumen");
    picker.SetCategory(L"ALL");
    EXPECT_EQ(picker.GetCategory(), L"") << "the all-categories text in any case is no filter";

    // Without a translation the folder's name counts only as the default category does.
    context->hasTranslation = false;
    // The same name that listed two flowers a moment ago, apart from its case, now matches no
    // folder, and the list is empty rather than unfiltered.
    picker.SetCategory(L"Blumen");
    EXPECT_EQ(Cells(), Labels{});
}

TEST_F(PickerTest, TheReservedCategoriesAreKnownBeforeAnyPickerShows)
{
    using Picker = CResourceSelectHelperT<CComboBox>;
    // Upper case makes sure that this reserved name is recognised without regard to case, as All
    // is.
    CString openImages = GetOpenImageCategory();
    openImages.MakeUpper();
    const struct
    {
        CString name;
        bool reserved;
    } cases[] = {{L"all", true}, {openImages, true}, {L"Trees", false}, {L"", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name.ToUtf8());
        EXPECT_EQ(Picker::IsReservedCategory(c.name), c.reserved);
    }
    // Has neither window nor context, so the all-categories text must be known without them.
    Picker picker;
    picker.SetCategory(L"ALL");
    EXPECT_EQ(picker.GetCategory(), L"") << "no filter, before the picker has windows too";
}

TEST_F(PickerTest, TranslatedNamesSortWithNumberedPresetsLast)
{
    AddFiles({L"Flowers\\Ab_Cd_12x.brush", L"Flowers\\Ab_Cd_Zed.brush", L"Flowers\\Ab_Cd.brush",
              L"Trees\\BrushTip_Zz.brush"});
    // BrushTip_Zz is sorted as Aa, since its prefix is left out and the rest translated. That puts
    // it ahead of the Ab names, though its cell still shows the full name.
    context->translations = {{L"Zz", L"Aa"}};
    window.picker.SetSortNumberPresetAtTail(true);
    ShowPicker();
    EXPECT_EQ(Cells(), (Labels{L"BrushTip_Zz", L"Ab_Cd", L"Ab_Cd_Zed", L"Ab_Cd_12x"}))
        << "sorted by the translation of the name without prefix and extension";

    // The setting takes effect when the list is built again. Ab_Cd_12x then returns to its plain
    // place before Ab_Cd_Zed, as digits sort before letters.
    window.picker.SetSortNumberPresetAtTail(false);
    window.picker.BuildResourceList();
    EXPECT_EQ(Cells(), (Labels{L"BrushTip_Zz", L"Ab_Cd", L"Ab_Cd_12x", L"Ab_Cd_Zed"}));

    // Without a context nothing is translated, so BrushTip_Zz falls behind the Ab names.
    window.picker.m_pContext = nullptr;
    window.picker.BuildResourceList();
    EXPECT_EQ(Cells(), (Labels{L"Ab_Cd", L"Ab_Cd_12x", L"Ab_Cd_Zed", L"BrushTip_Zz"})) << "the collection's order";
}

TEST_F(PickerTest, RankedSortingKeepsTheOrderOfTheExchangeSort)
{
    // The exchange sort as it compares the names themselves at every step; ties make its order depend on the steps.
    const auto exchangeSort = [](std::vector<int> entries, std::vector<CString> names) {
        // Passes repeat until one exchanges nothing. Fewer than two entries need no pass at all.
        for (bool exchanged = true; exchanged && entries.size() > 1;)
        {
            exchanged = false;
            for (size_t i = 0; i + 1 < entries.size(); ++i)
                for (size_t j = i + 1; j < entries.size(); ++j)
                    if (::CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, names[j], -1, names[i], -1) ==
                        CSTR_LESS_THAN)
                    {
                        // Names and entries are exchanged together, so that a name stays at the
                        // position of its entry.
                        std::swap(names[i], names[j]);
                        std::swap(entries[i], entries[j]);
                        exchanged = true;
                    }
        }
        return entries;
    };
    // The pool holds pairs that are equal when case is ignored, b with B and a with A, so ties are
    // frequent.
    const wchar_t* pool[] = {L"b", L"B", L"a", L"c", L"A", L"ab", L"b2"};
    // A fixed seed gives the same rounds in each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round)
    {
        std::vector<int> entries;
        std::vector<CString> names;
        // Lengths go from 1 to 12 and start over, which includes the single entry that needs no
        // sorting.
        const int count = 1 + round % 12;
        for (int at = 0; at < count; ++at)
        {
            // Entry values differ from positions after the first, 0, 10, 20 and so on, so a sort
            // that returned positions would be noticed.
            entries.push_back(at * 10);
            names.push_back(pool[random() % std::size(pool)]);
        }
        SCOPED_TRACE(round);
        std::vector<int> sorted = entries;
        // A stable sort would not do here. For b, B, a with entries 0, 10, 20 the exchange sort
        // swaps the first and last and gives 20, 10, 0, while a stable sort gives 20, 0, 10.
        window.picker.SortPreset(sorted, names);
        EXPECT_EQ(sorted, exchangeSort(entries, names));
    }
}

TEST_F(PickerTest, TheImmediateEntryLeadsAndIsSelectedInItsOwnCell)
{
    AddFiles({L"Flowers\\Rose.brush", L"Flowers\\Aster.brush", L"Trees\\Oak.brush"});
    collection.SetUsesImmediate(true);
    context->translations = {{L"Aster", L"Zinnia"}};
    auto& picker = ShowPicker().picker;
    // Aster is listed and sorted by its translation, Zinnia, and so comes last. The immediate
    // entry stays in cell 0 whatever the order of the others.
    ASSERT_EQ(Cells(), (Labels{L"*", L"Oak", L"Rose", L"Zinnia"}));
    const int oak = IndexOf(L"Oak");
    const int rose = IndexOf(L"Rose");

    // The public selection by resource keeps its offset of one cell, which hosts rely on.
    picker.SetCurSel(rose);
    // Rose is in cell 2; the offset selects cell 1, which is Oak.
    EXPECT_EQ(picker.GetCurSel(), oak);
    picker.SetCurSel(1000);
    EXPECT_EQ(picker.GetCurSel(), PickerEntry::kImmediate) << "an unlisted resource selects cell 0";

    // SelectEntry goes by the entry itself and has no such offset, so code that means a certain
    // resource should use it when an immediate entry may be present.
    picker.SelectEntry(rose);
    EXPECT_EQ(picker.GetCurSel(), rose);
    picker.SelectEntry(PickerEntry::kImmediate);
    EXPECT_EQ(picker.GetCurSel(), PickerEntry::kImmediate);

    // By label, the immediate entry stands for every label and its own cell is chosen.
    picker.SelectEntry(rose);
    // Zinnia has a cell of its own, 3, yet the search meets the immediate entry first and returns
    // cell 0.
    EXPECT_EQ(picker.SetCurSel(CString(L"Zinnia")), 0);
    EXPECT_EQ(picker.GetCurSel(), PickerEntry::kImmediate);

    // The next entry is the one in the following cell, not the one with the next resource index.
    EXPECT_EQ(picker.GetNextVisibleIndex(PickerEntry::kImmediate, true), oak);
    EXPECT_EQ(picker.GetNextVisibleIndex(rose, true), IndexOf(L"Zinnia"));
}

TEST_F(PickerTest, SelectionByLabelIgnoresCaseAndOutOfRangeCellsAreNone)
{
    AddFiles({L"Flowers\\Rose.brush", L"Trees\\Oak.brush"});
    auto& picker = ShowPicker(/*translated=*/false).picker;
    EXPECT_EQ(picker.SetCurSel(CString(L"rOSE")), IndexOf(L"Rose"));
    EXPECT_EQ(picker.GetCurSel(), IndexOf(L"Rose"));
    // A label that is not found clears the selection; Rose does not stay selected.
    EXPECT_EQ(picker.SetCurSel(CString(L"Pine")), -1);
    EXPECT_EQ(picker.GetCurSel(), -1);
    EXPECT_EQ(picker.GetResourceIndex(1), IndexOf(L"Rose"));
    // Zero is also the index of a real resource, so a caller cannot recognise a bad cell by the
    // result and has to compare it with the count beforehand.
    EXPECT_EQ(picker.GetResourceIndex(2), 0) << "past the end";
    EXPECT_EQ(picker.SetDefaultSel(), IndexOf(L"Oak"));
}

TEST_F(PickerTest, ACategoryChangeKeepsTheChosenEntryInItsOwnCell)
{
    AddFiles({L"Flowers\\Rose.brush", L"Flowers\\Aster.brush", L"Trees\\Oak.brush"});
    collection.SetUsesImmediate(true);
    auto& picker = ShowPicker().picker;
    const int rose = IndexOf(L"Rose");
    picker.SelectEntry(rose);

    CComboBox& box = *static_cast<CComboBox*>(window.GetDlgItem(TPickerWindow<CComboBox>::kCategoryId));
    // All, Flowers and Trees.
    ASSERT_EQ(box.GetCount(), 3);
    // Selecting from code sends no notification, hence the CBN_SELCHANGE sent below.
    box.SetCurSel(box.FindStringExact(-1, L"Flowers"));
    window.SendMessage(WM_COMMAND, MAKEWPARAM(TPickerWindow<CComboBox>::kCategoryId, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(box.m_hWnd));
    EXPECT_EQ(Cells(), (Labels{L"*", L"Aster", L"Rose"}));
    // Rose moves from cell 3 of four to cell 2 of three as Oak drops out. Keeping the cell number
    // instead of the entry would lose the selection.
    EXPECT_EQ(picker.GetCurSel(), rose);
    EXPECT_EQ(TakeHeard(), "WM_COMMAND(906)");
}

TEST_F(PickerTest, AClickTellsTheOwnerAndIsShownAgainNextTime)
{
    AddFiles({L"Flowers\\Rose.brush", L"Trees\\Oak.brush"});
    auto& picker = ShowPicker().picker;
    const CString none = CResourceSelectHelperT<CComboBox>::kNoInitialSel;
    const auto click = [&] {
        // Sends the grid's click command straight to the window; the entry counted as clicked is
        // the one selected beforehand.
        window.SendMessage(WM_COMMAND, MAKEWPARAM(TPickerWindow<CComboBox>::kGridId, GridCommand::kClick), 0);
    };

    picker.SelectEntry(IndexOf(L"Rose"));
    // Clears the remembered pick, so that HasInitialSel afterwards tells whether the click stored
    // one.
    picker.SetInitialSel(none);
    click();
    EXPECT_EQ(TakeHeard(), "WM_COMMAND(9)");
    EXPECT_TRUE(picker.HasInitialSel());
    EXPECT_EQ(picker.GetCurSelName(), L"Rose");

    // A Cancel button changes only what is remembered: the owner is still told of the click.
    window.AddCancelButton();
    picker.SetInitialSel(none);
    click();
    EXPECT_EQ(TakeHeard(), "WM_COMMAND(9)");
    EXPECT_FALSE(picker.HasInitialSel()) << "the manager page, which has Cancel, keeps no pick";

    picker.AllowMultiSelect(true, true);
    click();
    EXPECT_EQ(TakeHeard(), "") << "a multiple selection picks nothing";

    picker.AllowMultiSelect(false, true);
    // An id of zero turns the notification off even though single selection is back.
    picker.m_notifyId = 0;
    click();
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(PickerTest, CategoryNamesKeepThoseThatTranslateToThemselves)
{
    categories.AddToCategory(L"a", L"b", L"", L"Rot");
    categories.AddToCategory(L"a", L"b", L"", L"Red");
    categories.AddToCategory(L"a", L"b", L"", L"Same");
    categories.AddToCategory(L"a", L"b", L"", L"blue");
    AddFiles({L"Trees\\Oak.brush"});
    // Rot becomes Red, which is a category already, and the two are listed as one Red. Same has a
    // translation equal to its own name and must not be dropped for that.
    context->translations = {{L"Rot", L"Red"}, {L"Same", L"Same"}, {L"blue", L"Blau"}};
    auto& picker = ShowPicker().picker;

    CStringArray names;
    picker.GetCategoryStringArray(context->Context(), names);
    EXPECT_EQ(std::vector<CString>(names.begin(), names.end()),
              (std::vector<CString>{L"All", L"Blau", L"Red", L"Same", L"Trees"}));

    // Without a context the raw names appear, so Rot and Red are separate again. The array is
    // filled afresh, and blue follows the capitalised names because this order heeds case.
    picker.GetCategoryStringArray(nullptr, names);
    EXPECT_EQ(std::vector<CString>(names.begin(), names.end()),
              (std::vector<CString>{L"All", L"Red", L"Rot", L"Same", L"Trees", L"blue"}));
}

TEST_F(PickerTest, ViewsAndTheirMenu)
{
    auto& picker = window.picker;
    EXPECT_EQ(picker.GetCurView(), kResourceViewText) << "no views yet";
    EXPECT_TRUE(picker.ThisIsJustText());

    picker.UseThumbnailViews(nullptr, nullptr, false);
    picker.SetCurView(kResourceViewSmall);
    EXPECT_EQ(picker.GetCurView(), kResourceViewSmall);
    EXPECT_FALSE(picker.ThisIsJustText());
    // No view of this kind was added, so the request is ignored and the current view stays.
    picker.SetCurView(static_cast<ERESOURCELISTVIEW>(7));
    EXPECT_EQ(picker.GetCurView(), kResourceViewSmall);

    CMenu menu;
    menu.m_hMenu = picker.CreateViewTypeMenu();
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    for (UINT position = 0; position < 3; ++position)
    {
        SCOPED_TRACE(position);
        // Commands count from 1, so no item has the id 0, which could be mistaken for no choice.
        EXPECT_EQ(::GetMenuItemID(menu, static_cast<int>(position)), position + 1);
        // Only the third item, the small thumbnails chosen above, carries the check mark.
        EXPECT_EQ((::GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED) != 0, position == 2);
    }
    wchar_t label[32] = {};
    ::GetMenuStringW(menu, 1, label, 32, MF_BYCOMMAND);
    EXPECT_STRNE(label, L"");
}

TEST_F(PickerTest, OnlyFilesOfTheDefaultPresetsFolderItselfAreBuiltIn)
{
    auto& picker = window.picker;
    // The picker is not shown in this test, so it gets its context by hand.
    picker.m_pContext = context->Context();
    // Either kind of slash counts as a separator, subfolders belong to the folder, and a closing
    // backslash makes no difference. The match must end at a separator, which keeps Presets2 out,
    // and it heeds case. An empty folder matches nothing, or every path would count as built in.
    const struct
    {
        const wchar_t* folder;
        const wchar_t* path;
        bool builtIn;
    } cases[] = {
        {L"D:\\Presets", L"D:/Presets/x.ext", true},
        {L"D:\\Presets", L"D:\\Presets\\Sub\\x.ext", true},
        {L"D:\\Presets\\", L"D:\\Presets\\x.ext", true},
        {L"D:\\Presets", L"D:\\Presets2\\x.ext", false},
        {L"D:\\Presets", L"D:\\Presets", false},
        {L"d:\\presets", L"D:\\Presets\\x.ext", false},
        {L"", L"D:\\Presets\\x.ext", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << CString(c.folder) << " " << CString(c.path));
        context->presetsFolder = c.folder;
        EXPECT_EQ(picker.IsDefaultPreset(c.path), c.builtIn);
    }
    context->presetsFolder = L"D:\\Presets";
    // A missing service or context means not built in, and neither may be an error.
    context->hasFileLocations = false;
    EXPECT_FALSE(picker.IsDefaultPreset(L"D:\\Presets\\x.ext"));
    picker.m_pContext = nullptr;
    EXPECT_FALSE(picker.IsDefaultPreset(L"D:\\Presets\\x.ext"));
}

TEST_F(PickerTest, TheKeyNameFollowsTheKindOrTheCategoryManager)
{
    auto& picker = window.picker;
    // With neither a manager nor a kind there is a general name. The manager supplies one of its
    // own, and a kind set explicitly goes before it.
    EXPECT_EQ(picker.GetRegistrySubkey(), L"misc");
    picker.m_pCategoryMgr = &categories;
    EXPECT_EQ(picker.GetRegistrySubkey(), L"Brushes");
    picker.SetResourceType(kResourcePresets);
    EXPECT_EQ(picker.GetRegistrySubkey(), L"Presets");
}
} // namespace
