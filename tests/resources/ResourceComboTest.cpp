/*
 * Checks the combo boxes that open a resource picker as their drop-down, one for resources and one
 * for presets. A fixture template puts either box in the place of a dialog placeholder, over four
 * brush files that are shown by name as Ash, Elm, Oak, Rose. Tests drive the box and its drop-down
 * with window messages, then compare the caption with the notifications that reached the parent.
 * Cells and resource indices are different numbers, and GetResourceIndex of the drop-down leads
 * from one to the other.
 */
#include "resources/picker/ResourceCombo.h"
#include "gallery/host/SampleResourceCache.h"
#include "resources/collections/CacheCollection.h"
#include "resources/picker/PickerIds.h"
#include "tests/resources/PickerFixture.h"

namespace
{
constexpr UINT kComboId = 50;

/// The wParam of WM_MOUSEWHEEL for a turn; negative turns towards the user.
WPARAM Wheel(int delta)
{
    // The high word holds a signed turn. Half a notch towards the user is -60, which is stored as
    // 0xFFC4 and read back as a short.
    return MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta)));
}

/// A resource combo box in the place of the test parent's placeholder, over the picker fixture's files.
template <class Combo>
class TComboTest : public PickerTest
{
protected:
    // The placeholder must exist before SubclassDlgItem can look it up by its id, and the
    // collection is set before that call as well. The last Heard drops the messages of the set-up,
    // so a test starts with none.
    TComboTest()
    {
        AddFiles({L"Flowers\\Rose.brush", L"Trees\\Oak.brush", L"Trees\\Elm.brush", L"Trees\\Ash.brush"});
        parent.AddPlaceholder(kComboId, CRect(20, 20, 180, 42));
        combo.SetResourceCollection(&collection);
        EXPECT_TRUE(combo.SubclassDlgItem(kComboId, &parent));
        combo.SetFocus();
        Heard();
    }
    ~TComboTest() override
    {
        // Runs before the base fixture goes, so the collection still exists while the box and its
        // drop-down are closed.
        if (combo.m_hWnd)
            combo.DestroyWindow();
    }

    std::string Heard()
    {
        user.Settle();
        return parent.TakeNotifications(kComboId);
    }
    /// A click on the cell, as the drop-down's grid reports it.
    void ClickCell(int cell, int gridId)
    {
        // The entry is selected first, because the command that follows tells of the click but
        // does not carry the cell.
        combo.m_dropdown.SelectEntry(combo.m_dropdown.GetResourceIndex(static_cast<UINT_PTR>(cell)));
        combo.m_dropdown.SendMessage(WM_COMMAND, MAKEWPARAM(gridId, GridCommand::kClick), 0);
    }
    CString LabelOfCell(int cell)
    {
        CString label;
        combo.GetLBText(combo.m_dropdown.GetResourceIndex(static_cast<UINT_PTR>(cell)), label);
        return label;
    }

    Combo combo;
};

using ComboForResourcesTest = TComboTest<CComboForResources>;
using ComboForPresetsTest = TComboTest<CComboForPresetResources>;

TEST_F(ComboForResourcesTest, TakesThePlaceholdersPlaceAndTellsAPickTwice)
{
    // The dialog id now leads to the combo box, no longer to the placeholder.
    EXPECT_EQ(parent.GetDlgItem(kComboId)->m_hWnd, combo.m_hWnd);
    EXPECT_EQ(combo.GetRectInParent(), CRect(20, 20, 180, 42));
    // A made button takes no font from the placeholder: the caption is drawn in the font of its device context.
    EXPECT_EQ(combo.SendMessage(WM_GETFONT), 0);
    EXPECT_NE(combo.m_dropdown.m_hWnd, nullptr);
    EXPECT_FALSE(combo.m_dropdown.IsWindowVisible());

    ClickCell(1, IDC_PICKER_GRID);
    // CBN_SELCHANGE and CBN_SELENDOK, from a window of the button class.
    EXPECT_EQ(Heard(), "WM_COMMAND(1) WM_COMMAND(9)");
    EXPECT_EQ(combo.GetCaption(), L"Elm");

    // Clearing the selection clears the caption too.
    combo.SetCurSel(-1);
    EXPECT_EQ(combo.GetCaption(), L"");
}

TEST_F(ComboForPresetsTest, TellsAPickOnceAndPassesTheSaveButtonOn)
{
    ClickCell(0, IDC_PRESETS_GRID);
    EXPECT_EQ(Heard(), "WM_COMMAND(9)") << "CBN_SELENDOK only";
    EXPECT_EQ(combo.GetCaption(), L"Ash");

    CWnd* save = combo.m_dropdown.GetDlgItem(IDC_PRESETS_SAVE);
    ASSERT_NE(save, nullptr);
    // Sends the click to the drop-down as the button would, with the button's handle in lParam,
    // and returns what the parent heard under the button's id.
    const auto clickSave = [&] {
        combo.m_dropdown.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PRESETS_SAVE, BN_CLICKED),
                                     reinterpret_cast<LPARAM>(save->m_hWnd));
        user.Settle();
        return parent.TakeNotifications(IDC_PRESETS_SAVE);
    };
    // Until SetPassOnMsg(true) the drop-down does not hand the click on to the parent.
    EXPECT_EQ(clickSave(), "");
    combo.m_dropdown.SetPassOnMsg(true);
    EXPECT_EQ(clickSave(), "BN_CLICKED");
    combo.m_dropdown.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_EQ(parent.TakeNotifications(IDCANCEL), "") << "OK and Cancel stay the drop-down's";
}

TEST_F(ComboForResourcesTest, ArrowsAndTheWheelStepThroughTheShownEntries)
{
    // Starts at the first cell, Ash.
    combo.SetCurSel(combo.m_dropdown.GetResourceIndex(0));
    ASSERT_EQ(combo.GetCaption(), L"Ash");
    const struct
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        const wchar_t* caption;
    } steps[] = {
        {"Down", WM_KEYDOWN, VK_DOWN, L"Elm"},
        {"Right", WM_KEYDOWN, VK_RIGHT, L"Oak"},
        {"Up", WM_KEYDOWN, VK_UP, L"Elm"},
        {"half a notch towards the user", WM_MOUSEWHEEL, Wheel(-WHEEL_DELTA / 2), L"Elm"},
        {"and the other half", WM_MOUSEWHEEL, Wheel(-WHEEL_DELTA / 2), L"Oak"},
        {"three notches, past the last", WM_MOUSEWHEEL, Wheel(-3 * WHEEL_DELTA), L"Rose"},
        {"two notches away", WM_MOUSEWHEEL, Wheel(2 * WHEEL_DELTA), L"Elm"},
        {"Up at the first but one", WM_KEYDOWN, VK_UP, L"Ash"},
        {"Left at the first", WM_KEYDOWN, VK_LEFT, L"Ash"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.what);
        combo.SendMessage(step.message, step.wParam, 0);
        Heard();
        EXPECT_EQ(combo.GetCaption(), step.caption);
    }

    // Focusing the box forgets half a notch.
    combo.SendMessage(WM_MOUSEWHEEL, Wheel(-WHEEL_DELTA / 2), 0);
    // Taking the focus away and back clears the -60 kept so far. Otherwise the second half would
    // complete a notch and move from Ash to Elm.
    parent.SetFocus();
    combo.SetFocus();
    combo.SendMessage(WM_MOUSEWHEEL, Wheel(-WHEEL_DELTA / 2), 0);
    Heard();
    EXPECT_EQ(combo.GetCaption(), L"Ash");
}

TEST_F(ComboForResourcesTest, ACellClickedInTheDropDownIsTheOneShownAfterTheImmediateEntry)
{
    collection.SetUsesImmediate(true);
    // The list has to be built again before the new entry shows. It takes cell 0 and moves the
    // files down by one, so Ash is cell 1 and Rose is cell 4.
    combo.m_dropdown.BuildResourceList();
    combo.m_dropdown.ResetIcons();
    ASSERT_EQ(combo.m_dropdown.GetResourceIndex(0), PickerEntry::kImmediate);
    const struct
    {
        int cell;
        const wchar_t* caption;
    } clicks[] = {{2, L"Elm"}, {4, L"Rose"}, {1, L"Ash"}, {0, L""}};
    for (const auto& click : clicks)
    {
        SCOPED_TRACE(click.cell);
        // As the grid tells its drop-down of a click released on a cell.
        combo.m_dropdown.SendMessage(WM_GRIDVIEW_NOTIFY, GridNotify::kSelectedByMouse, click.cell);
        EXPECT_EQ(combo.GetCaption(), click.caption);
        // The box keeps the resource index, not the number of the cell.
        EXPECT_EQ(combo.GetCurSel(), combo.m_dropdown.GetResourceIndex(static_cast<UINT_PTR>(click.cell)));
    }
    collection.SetUsesImmediate(false);
}

TEST_F(ComboForResourcesTest, NoSelectionAndPseudoEntriesHaveNoLabel)
{
    // A cache collection refuses to label an index that it does not hold.
    CSampleResourceCache cache;
    cache.AddFolder(folders.Folder(L"Trees"), L"Trees");
    CResourceCollectionFromCache cached;
    cached.m_cacheSource = &cache;
    cached.UpdateList(&parent);
    cached.SetUsesImmediate(true);
    combo.SetResourceCollection(&cached);
    combo.m_dropdown.BuildResourceList();

    // The text is filled beforehand to show that GetLBText empties it for these entries and does
    // not just leave it alone.
    CString label = L"unchanged";
    for (const int entry : {-1, PickerEntry::kImmediate, PickerEntry::kDownloadOther})
    {
        SCOPED_TRACE(entry);
        combo.GetLBText(entry, label);
        EXPECT_EQ(label, L"");
    }
    // The immediate entry is at cell 0, so the first file of the Trees folder follows at cell 1.
    EXPECT_EQ(LabelOfCell(1), L"Ash");
    // A pseudo entry can be selected like any other and is returned as the selection, but it
    // leaves the caption empty.
    EXPECT_EQ(combo.SetCurSel(PickerEntry::kImmediate), PickerEntry::kImmediate);
    EXPECT_EQ(combo.GetCaption(), L"");
    // The cached collection ends with this test body, while the box lives on until the fixture's
    // destructor. Setting the fixture's collection again keeps the box from pointing at a
    // destroyed one.
    combo.SetResourceCollection(&collection);
}
} // namespace
