#include "resources/manager/ResourceMgrPage.h"
#include "tests/resources/PickerFixture.h"
#include "tests/resources/ShellPrompts.h"

#include <algorithm>

namespace
{
using TPage = CResourceMgrResourcePageT<CResourceSelectHelperT<CComboBox>>;
using Window = TPickerWindow<CComboBox>;

/// Two files of one label in two folders, and two more; the picker sorts them by their names.
class PickerManagerTest : public PickerTest
{
protected:
    PickerManagerTest()
    {
        collection.AllowDuplicates(true);
        AddFiles({L"Flowers\\Rose.brush", L"Trees\\Rose.brush", L"Trees\\Oak.brush", L"Trees\\Elm.brush"});
    }

    /// The resource of the file, a path below the folders: L"Trees\\Rose.brush".
    int ResourceOf(const wchar_t* path)
    {
        const CString wanted = CString(L"\\") + path;
        const VResourceCollection& files = collection;
        for (int index = 0; collection.IsValidIndex(index); ++index)
            if (const CString file = files.GetFileName(index);
                file.Right(wanted.GetLength()).CompareNoCase(wanted) == 0)
                return index;
        ADD_FAILURE() << "no resource is " << CString(path).ToUtf8();
        return -1;
    }
    /// Every resource cell names a resource that the collection still has.
    bool CellsNameResources()
    {
        return std::ranges::all_of(window.picker.GetEntries().Values(), [&](int entry) {
            return CPickerEntries::IsPseudo(entry) || collection.IsValidIndex(entry);
        });
    }
    void RequestDelete() { window.SendMessage(WM_COMMAND, MAKEWPARAM(1, kPickerDeleteRequest), 0); }

    /// Presses the manager button and returns the page it runs, once the page is shown; null when it is not.
    TPage* OpenManager()
    {
        user.Click(*window.GetDlgItem(Window::kManagerButtonId));
        EXPECT_TRUE(user.IsInNestedLoop());
        const CWnd* page = user.ShownActiveWindow();
        return page ? dynamic_cast<TPage*>(CWnd::FromHandlePermanent(*page)) : nullptr;
    }
    /// Clicks the cell of the resource in the page.
    void ClickInPage(TPage& page, int resource)
    {
        CDropListGrid& grid = page.m_picker.GetGrid();
        const int cell = page.m_picker.GetEntries().CellOf(resource);
        ASSERT_GE(cell, 0);
        user.Click(grid, grid.UiaGetCellRect(cell).CenterPoint());
    }
};

/// With the immediate entry ahead of the files, and without it.
class PickerManagerWithImmediateTest : public PickerManagerTest, public testing::WithParamInterface<bool>
{
protected:
    PickerManagerWithImmediateTest() { collection.SetUsesImmediate(GetParam()); }

    std::vector<CString> WithImmediate(std::vector<CString> cells) const
    {
        if (GetParam())
            cells.insert(cells.begin(), L"*");
        return cells;
    }
};

TEST_P(PickerManagerWithImmediateTest, TheDeleteRequestDeletesTheCurrentEntryByItsOwnCell)
{
    ShowPicker();
    ASSERT_EQ(Cells(), WithImmediate({L"Elm", L"Oak", L"Rose", L"Rose"}));
    // The Rose of the later cell, which a search by its label would not find.
    const int laterRose = window.picker.GetEntries().Values().back();
    const bool treesRose = laterRose == ResourceOf(L"Trees\\Rose.brush");
    window.picker.SelectEntry(laterRose);
    {
        CShellPromptAnswer answer;
        RequestDelete();
        EXPECT_FALSE(answer.prompts.empty());
    }
    EXPECT_EQ(folders.Files(), (std::vector<std::wstring>{treesRose ? L"Flowers\\Rose.brush" : L"Trees\\Elm.brush",
                                                          treesRose ? L"Trees\\Elm.brush" : L"Trees\\Oak.brush",
                                                          treesRose ? L"Trees\\Oak.brush" : L"Trees\\Rose.brush"}));
    EXPECT_EQ(Cells(), WithImmediate({L"Elm", L"Oak", L"Rose"})) << "the list follows the collection";
    EXPECT_TRUE(CellsNameResources());

    // A pseudo entry, or no entry, deletes nothing.
    for (const int entry : {int{PickerEntry::kImmediate}, -1})
    {
        window.picker.SelectEntry(entry);
        CShellPromptAnswer answer;
        RequestDelete();
        EXPECT_TRUE(answer.prompts.empty());
        EXPECT_EQ(folders.Files().size(), 3u);
    }
}

TEST_P(PickerManagerWithImmediateTest, AfterCancelTheListShowsWhatThePageDeleted)
{
    ShowPicker(/*translated=*/true, /*withManagerButton=*/true);
    const int oak = ResourceOf(L"Trees\\Oak.brush");
    window.picker.SelectEntry(oak);
    TPage* page = OpenManager();
    ASSERT_TRUE(page);
    EXPECT_FALSE(collection.UsesImmediate()) << "the page manages resources only";
    EXPECT_EQ(page->m_picker.GetCurSel(), oak) << "the page starts at the picker's entry";

    ClickInPage(*page, ResourceOf(L"Trees\\Elm.brush"));
    {
        CShellPromptAnswer answer;
        user.Type(L"{Delete}");
    }
    ASSERT_EQ(folders.Files().size(), 3u);
    user.Type(L"{Esc}");
    EXPECT_FALSE(user.IsInNestedLoop());

    EXPECT_EQ(collection.UsesImmediate(), GetParam());
    EXPECT_EQ(Cells(), WithImmediate({L"Oak", L"Rose", L"Rose"}));
    EXPECT_TRUE(CellsNameResources());
    // Selected again by its label; the immediate entry stands for every label.
    EXPECT_EQ(window.picker.GetCurSel(), GetParam() ? PickerEntry::kImmediate : ResourceOf(L"Trees\\Oak.brush"));
}

INSTANTIATE_TEST_SUITE_P(Picker, PickerManagerWithImmediateTest, testing::Bool());

TEST_F(PickerManagerTest, OnlyOkTakesThePagesSelectionCategoryAndView)
{
    window.picker.UseThumbnailViews(nullptr, nullptr, true);
    ShowPicker(/*translated=*/true, /*withManagerButton=*/true);
    const int oak = ResourceOf(L"Trees\\Oak.brush");
    const int elm = ResourceOf(L"Trees\\Elm.brush");
    for (const bool accept : {false, true})
    {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        window.picker.SelectEntry(oak);
        TPage* page = OpenManager();
        ASSERT_TRUE(page);
        ClickInPage(*page, elm);
        page->m_picker.SetCurView(kResourceViewLarge);
        page->m_picker.SetCategory(L"Trees");
        if (accept)
            user.Click(*page->GetDlgItem(IDOK));
        else
            user.Type(L"{Esc}");
        EXPECT_FALSE(user.IsInNestedLoop());

        EXPECT_EQ(window.picker.GetCurSel(), accept ? elm : oak);
        EXPECT_EQ(window.picker.GetCurView(), accept ? kResourceViewLarge : kResourceViewText);
        EXPECT_EQ(window.picker.GetCategory(), accept ? L"Trees" : L"");
        EXPECT_EQ(Cells(), (accept ? std::vector<CString>{L"Elm", L"Oak", L"Rose"}
                                   : std::vector<CString>{L"Elm", L"Oak", L"Rose", L"Rose"}));
    }
    const auto* box = static_cast<CComboBox*>(window.GetDlgItem(Window::kCategoryId));
    EXPECT_EQ(box->GetLBText(box->GetCurSel()), L"Trees");
}
} // namespace
