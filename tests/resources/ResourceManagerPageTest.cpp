/*
 * Drives the resource manager page as a user would and checks the files on disk, the selection and
 * the categories afterwards. The fixture fills two folders, lists them through one collection and
 * hands that collection to the page and to the picker inside it. Open runs the page modally,
 * Select and Press act on it through `user`, and Esc ends it, which puts IDCANCEL in `result`. One
 * test instead creates the page without showing it and calls its delete handler directly.
 */
#include "resources/manager/ResourceMgrPage.h"

#include "framework/CheckListBox.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SampleResources.h"
#include "resources/collections/FileCollection.h"
#include "tests/resources/ResourceFolders.h"
#include "tests/resources/ShellPrompts.h"
#include "tests/support/ControlTest.h"

#include <dlgs.h>

#include <algorithm>
#include <memory>

namespace
{
using TPage = CResourceMgrResourcePageT<CResourceSelectHelperT<CComboBox>>;

constexpr auto kBrushFiles = static_cast<EFileLocationsType>(4);
constexpr int kGridId = 12004;
constexpr int kCategoryBoxId = 12005;
// Enabled() returns its flags in this order, so the expected vectors in the tests depend on it.
constexpr int kButtons[] = {12007, 12008, 12009, 12010, 12011}; // assign, rename, delete, copy, move

/// A built-in preset folder and the user's folder beside it, with a file of the same name in each.
class ResourceManagerPageTest : public CControlTest
{
protected:
    ResourceManagerPageTest()
    {
        for (const wchar_t* path : {L"Presets\\Rose.brush", L"Presets2\\Rose.brush", L"Presets2\\Tulip.brush"})
            folders.AddFile(path);
        // The last argument is the folder's default category; the category editor test looks for
        // "Mine".
        locations->AddFolder(kBrushFiles, folders.Folder(L"Presets"), L"Built in");
        locations->AddFolder(kBrushFiles, folders.Folder(L"Presets2"), L"Mine");
        collection.m_fileLocations = locations.p;
        collection.AddFileType(kBrushFiles);
        collection.AddExtension(L"brush");
        // Both Rose files carry the same label, and the tests count on finding each of them in the
        // list.
        collection.AllowDuplicates(true);
        // Comes after the folders, the type and the extension are set, since the list is made from
        // them.
        collection.UpdateList(nullptr);
        // Marks which folder is built in. The names are close on purpose for the tests: with its
        // trailing backslash, "Presets\" is not the beginning of a path in "Presets2\", though
        // "Presets" would be.
        context->presetsFolder = folders.Folder(L"Presets");
    }
    // Shows a new page and returns once it is visible. The page holds plain pointers to the
    // fixture's collection and categories, so these must live as long as it does.
    void Open(bool withCategories = true)
    {
        page = std::make_unique<TPage>();
        page->m_pCollection = &collection;
        page->m_pCategoryMgr = withCategories ? &categories : nullptr;
        page->m_picker.m_pCollection = &collection;
        // The page and its picker each have a pointer to the manager, and both get the same one,
        // null included.
        page->m_picker.m_pCategoryMgr = page->m_pCategoryMgr;
        page->m_picker.m_pContext = context->Context();
        page->SetRegistryFromContext(context->Context());
        // DoModal returns only when the page closes, so it is handed to `user`, and the test goes
        // on while the page is open.
        user.Start([&] { result = page->DoModal(); });
        ASSERT_TRUE(user.WaitUntil([&] { return page->m_hWnd && page->IsWindowVisible(); }));
    }
    /// The cell that shows the file, as a path below the folders: L"Presets2\\Rose.brush".
    int CellOf(const wchar_t* path)
    {
        // The root differs from run to run, so only the end of the path is compared. The leading
        // backslash makes the folder name match as a whole: "\Presets\Rose.brush" does not match a
        // file in a folder "OldPresets".
        const CString wanted = CString(L"\\") + path;
        const auto& entries = page->m_picker.GetEntries().Values();
        const VResourceCollection& files = collection;
        // The position in the entries is the cell, while the value there is the index in the
        // collection; the cell is what is returned.
        for (int cell = 0; cell < static_cast<int>(entries.size()); ++cell)
            if (const CString file = files.GetFileName(entries[cell]);
                file.Right(wanted.GetLength()).CompareNoCase(wanted) == 0)
                return cell;
        // The failure is recorded, but the test goes on with the first cell.
        ADD_FAILURE() << "no cell shows " << CString(path).ToUtf8();
        return 0;
    }
    /// Clicks the cell of the first file, then those of the others with Ctrl; with none, leaves nothing selected.
    void Select(const std::vector<const wchar_t*>& paths)
    {
        CDropListGrid& grid = page->m_picker.GetGrid();
        // Ctrl is held around both the press and the release, and let go before the next click,
        // which may have to be a plain one.
        const auto click = [&](int cell, bool withCtrl) {
            user.MoveTo(grid, grid.UiaGetCellRect(cell).CenterPoint());
            if (withCtrl)
                user.HoldKey(VK_CONTROL);
            user.Press();
            user.Release();
            if (withCtrl)
                user.ReleaseKey(VK_CONTROL);
        };
        // A plain click drops whatever was selected before, so the selection always starts from
        // one known cell.
        click(paths.empty() ? 0 : CellOf(paths.front()), false);
        // Ctrl on the cell that was just clicked takes it out again, which leaves the selection
        // empty.
        if (paths.empty())
            click(0, true);
        for (size_t index = 1; index < paths.size(); ++index)
            click(CellOf(paths[index]), true);
    }
    std::vector<bool> Enabled() const
    {
        std::vector<bool> enabled;
        for (const int id : kButtons)
            enabled.push_back(::IsWindowEnabled(::GetDlgItem(page->m_hWnd, id)));
        return enabled;
    }
    void Press(int id) { user.Click(*page->GetDlgItem(id)); }
    /// Keys go to the name dialog only once its field has the focus: a Ctrl pressed while the dialog is still being
    /// activated can be lost, and Ctrl+A then types an "a".
    void WaitForTheNameField()
    {
        // GetFocus knows only the windows of the calling thread, so null is a normal answer while
        // the dialog is coming up. Sixteen characters hold "Edit" with room to spare, and a longer
        // class name that is cut off cannot equal it.
        ASSERT_TRUE(user.WaitUntil([] {
            wchar_t name[16] = {};
            const HWND focus = ::GetFocus();
            return focus && ::GetClassNameW(focus, name, 16) && std::wstring_view(name) == L"Edit";
        }));
    }

    CResourceFolders folders;
    CComPtr<CSampleFileLocations> locations = new CSampleFileLocations;
    CComPtr<CSampleContext> context = new CSampleContext;
    CSampleCategoryMgr categories{kResourceBrushes};
    CResourceCollectionFromFiles collection;
    // Declared after the collection, categories and context that it points to, and so destroyed
    // before them.
    std::unique_ptr<TPage> page;
    // Empty until DoModal has returned for the first time.
    std::optional<INT_PTR> result;
};

// Assign needs a selection and a category manager, rename exactly one file of the user's, and copy
// a selection and the folder browser. Delete and move need every selected file to be the user's,
// and move the browser as well. Tulip together with the built-in Rose therefore gives true, false,
// false, true, false: one built-in file blocks delete and move for the whole selection.
TEST_F(ResourceManagerPageTest, TheButtonsAllowWhatTheSelectionAllows)
{
    const struct
    {
        std::vector<const wchar_t*> selection;
        std::vector<bool> enabled; ///< assign, rename, delete, copy, move
        bool browser = true;
        bool categories = true;
    } cases[] = {
        {{}, {false, false, false, false, false}},
        {{L"Presets2\\Tulip.brush"}, {true, true, true, true, true}},
        // The user's file is told from the built-in one of the same name by its own path.
        {{L"Presets2\\Rose.brush"}, {true, true, true, true, true}},
        // A built-in preset is neither deleted, moved nor renamed.
        {{L"Presets\\Rose.brush"}, {true, false, false, true, false}},
        {{L"Presets2\\Rose.brush", L"Presets2\\Tulip.brush"}, {true, false, true, true, true}},
        {{L"Presets2\\Tulip.brush", L"Presets\\Rose.brush"}, {true, false, false, true, false}},
        {{L"Presets2\\Tulip.brush"}, {true, true, true, false, false}, /*browser=*/false},
        {{L"Presets2\\Tulip.brush"}, {false, true, true, true, true}, true, /*categories=*/false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.selection.size() << " selected, browser " << c.browser << ", categories "
                                        << c.categories);
        // Without the browser no target folder can be chosen, so copy and move are expected to be
        // disabled.
        if (!c.browser)
            host.FolderBrowser().Unload();
        // Each row gets a page of its own, which replaces the one of the row before.
        Open(c.categories);
        Select(c.selection);
        EXPECT_EQ(Enabled(), c.enabled);
        user.Type(L"{Esc}");
        EXPECT_EQ(result, IDCANCEL);
        // Undoes the unloading for the rows that follow; in the other rows the browser was not
        // unloaded.
        host.FolderBrowser().Load();
    }
}
TEST_F(ResourceManagerPageTest, DeleteTakesTheUsersFileAndNothingWhenABuiltInPresetIsSelected)
{
    Open();
    Select({L"Presets2\\Tulip.brush", L"Presets\\Rose.brush"});
    {
        // The answer stands only for this block, so its list of prompts belongs to this one key
        // press. An empty list shows that the deletion never got as far as the shell.
        CShellPromptAnswer answer;
        user.Type(L"{Delete}");
        EXPECT_TRUE(answer.prompts.empty());
    }
    // Nothing is gone, not even the Tulip, which could have been deleted alone. "Presets2" sorts
    // ahead of "Presets\" because the character 2 comes before the backslash.
    EXPECT_EQ(folders.Files(),
              (std::vector<std::wstring>{L"Presets2\\Rose.brush", L"Presets2\\Tulip.brush", L"Presets\\Rose.brush"}));

    // The user's file of the same name as a built-in one goes, and the selection stays on what is left of it.
    Select({L"Presets2\\Rose.brush", L"Presets2\\Tulip.brush"});
    {
        CShellPromptAnswer answer;
        user.Type(L"{Delete}");
        EXPECT_FALSE(answer.prompts.empty());
    }
    EXPECT_EQ(folders.Files(), std::vector<std::wstring>{L"Presets\\Rose.brush"});
    EXPECT_EQ(page->m_picker.GetCount(), 1);
    EXPECT_EQ(page->m_picker.GetGrid().GetSelCount(), 1) << "the built-in Rose shares the deleted one's label";
    // The same flags as for a single built-in file in the table of the buttons test, so the
    // buttons follow the selection that the deletion left.
    EXPECT_EQ(Enabled(), (std::vector<bool>{true, false, false, true, false}));
    EXPECT_GE(categories.savedChanges, 1);
    user.Type(L"{Esc}");
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ResourceManagerPageTest, TheCategoryEditorCountsADefaultCategoryOnceAndNewNamesReachTheDropDown)
{
    // The category manager already has the Tulip in its folder's category, in other letters.
    CString id1, id2, id3;
    // Tulip is a label that only one file has, so the first match is the right one; -1 would mean
    // that the collection does not list it.
    const int tulip = [&] {
        for (int index = 0; collection.IsValidIndex(index); ++index)
            if (LabelOf(collection, index) == L"Tulip")
                return index;
        return -1;
    }();
    collection.GetIDStrings(tulip, id1, id2, id3);
    // The folder gave the category as "Mine". The two spellings have to count as one category, or
    // the Tulip would be counted twice in it.
    categories.AddToCategory(id1, id2, id3, L"MINE");
    Open();
    Select({L"Presets2\\Tulip.brush", L"Presets2\\Rose.brush"});
    Press(12007);
    // The category editor is a window of its own, so the button has done its work once another
    // window than the page is active.
    ASSERT_TRUE(user.WaitUntil([&] { return ::GetActiveWindow() != page->m_hWnd; }));
    CWnd* editor = CWnd::FromHandle(::GetActiveWindow());
    // The cast gives null if the control is missing or of another class, and the assertion below
    // then stops the test before it is used.
    auto* list = dynamic_cast<CCheckListBox*>(editor->GetDlgItem(12000));
    ASSERT_TRUE(list);
    int mine = -1;
    for (int line = 0; line < list->GetCount(); ++line)
        if (list->GetText(line).CompareNoCase(L"Mine") == 0)
            mine = line;
    ASSERT_GE(mine, 0);
    EXPECT_EQ(list->GetCheck(mine), 1) << "both resources are in their default category, each once";
    // A category that comes from the folder cannot be unticked here, so its line is disabled.
    EXPECT_FALSE(list->IsEnabled(mine));

    user.Type(L"Soft{Enter}{Enter}");
    EXPECT_TRUE(user.WaitUntil([&] { return ::GetActiveWindow() == page->m_hWnd; }));
    // The ids taken before the editor opened still name the Tulip, as assigning a category does
    // not change them.
    EXPECT_TRUE(categories.IsInCategory(id1, id2, id3, L"Soft"));
    EXPECT_TRUE(page->m_setKnownCategories.contains(L"Soft"));
    const auto* box = static_cast<CComboBox*>(page->GetDlgItem(kCategoryBoxId));
    bool offered = false;
    for (int item = 0; item < box->GetCount(); ++item)
        offered = offered || box->GetLBText(item) == L"Soft";
    EXPECT_TRUE(offered);
    // Read just before closing, so that the check at the end sees only the save made by the
    // closing itself.
    const int saved = categories.savedChanges;
    user.Type(L"{Esc}");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(categories.savedChanges, saved + 1) << "assignments are saved when the page closes either way";
}

TEST_F(ResourceManagerPageTest, ARenamedResourceKeepsItsCategoriesAndTheSelection)
{
    Open();
    Select({L"Presets2\\Tulip.brush"});
    // The grid answers with a cell, and the entries turn it into the index that the collection
    // understands.
    const int tulip = page->m_picker.GetEntries().At(page->m_picker.GetGrid().GetActiveIndex());
    CString id1, id2, id3;
    // The ids have to be taken while the file still has its old name; the end of the test needs
    // them to show that the old entry lost the category.
    collection.GetIDStrings(tulip, id1, id2, id3);
    categories.AddToCategory(id1, id2, id3, L"Soft");
    Press(12008);
    WaitForTheNameField();
    user.Type(L"{Ctrl+A}Lily{Enter}");
    EXPECT_EQ(folders.Files(),
              (std::vector<std::wstring>{L"Presets2\\Lily.brush", L"Presets2\\Rose.brush", L"Presets\\Rose.brush"}));
    // The index is asked for again, because the list was updated and Lily may stand elsewhere than
    // Tulip did.
    const int lily = page->m_picker.GetCurSel();
    EXPECT_EQ(LabelOf(collection, lily), L"Lily");
    CString new1, new2, new3;
    collection.GetIDStrings(lily, new1, new2, new3);
    // The category has to move with the file: the new ids have it, and the old ones no longer do.
    EXPECT_TRUE(categories.IsInCategory(new1, new2, new3, L"Soft"));
    EXPECT_FALSE(categories.IsInCategory(id1, id2, id3, L"Soft"));

    // A built-in preset is not renamed, though its button allows it.
    Select({L"Presets\\Rose.brush"});
    Press(12008);
    EXPECT_EQ(::GetActiveWindow(), page->m_hWnd);
    user.Type(L"{Esc}");
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ResourceManagerPageTest, TheContextMenuOffersWhatTheButtonsDoAndNothingWithoutASelection)
{
    // "#32768" is the window class that Windows gives to its menus, so this finds an open popup
    // menu without knowing its owner.
    const auto shownMenu = [] { return ::FindWindowW(L"#32768", nullptr); };
    const auto greyed = [](HMENU menu) {
        std::vector<bool> states;
        // The menu's ids run differently from the buttons': move is 12005 and copy 12006. They are
        // listed out of order here to give the flags the order of Enabled().
        for (const UINT id : {12002u, 12003u, 12004u, 12006u, 12005u}) // assign, rename, delete, copy, move
            states.push_back((::GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0);
        return states;
    };
    Open();
    Select({L"Presets2\\Tulip.brush", L"Presets\\Rose.brush"});
    CDropListGrid& grid = page->m_picker.GetGrid();
    // The click lands on a cell that is already selected, and both files have to stay selected for
    // the states checked below.
    user.Click(grid, grid.UiaGetCellRect(CellOf(L"Presets2\\Tulip.brush")).CenterPoint(), EButton::Right);
    ASSERT_TRUE(user.WaitUntil([&] { return shownMenu() && ::IsWindowVisible(shownMenu()); }));
    // MN_GETHMENU asks the popup window for the menu it shows, whose items can then be read
    // without choosing one.
    const auto menu = reinterpret_cast<HMENU>(::SendMessageW(shownMenu(), MN_GETHMENU, 0, 0));
    // The flags say greyed, not enabled, so they are the reverse of true, false, false, true,
    // false, which the buttons show for such a selection.
    EXPECT_EQ(greyed(menu), (std::vector<bool>{false, true, true, false, true}));
    // This Esc closes only the menu. The page must stay open for the second half, so the test
    // waits for the menu to go.
    user.Type(L"{Esc}");
    ASSERT_TRUE(user.WaitUntil([&] { return !shownMenu() || !::IsWindowVisible(shownMenu()); }));
    EXPECT_EQ(folders.Files().size(), 3u);

    Select({});
    // Below the cells, where a press selects nothing.
    user.Click(grid, CPoint(5, grid.GetClientRect().bottom - 5), EButton::Right);
    // There is no event to wait for when no menu is expected, so pending work is let through
    // before looking.
    user.Settle();
    EXPECT_TRUE(!shownMenu() || !::IsWindowVisible(shownMenu()));
    user.Type(L"{Esc}");
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ResourceManagerPageTest, ASingleCopyIsNamedInTheSaveDialogAndKeepsTheSelection)
{
    Open();
    Select({L"Presets2\\Tulip.brush"});
    Press(12010);
    ASSERT_TRUE(user.WaitUntil([&] { return ::GetActiveWindow() != page->m_hWnd; }));
    wchar_t proposed[MAX_PATH] = L"";
    ::GetDlgItemTextW(::GetActiveWindow(), cmb13, proposed, MAX_PATH);
    if (!*proposed)
        ::GetDlgItemTextW(::GetActiveWindow(), edt1, proposed, MAX_PATH);
    EXPECT_STREQ(proposed, L"Tulip");
    // A full path makes the result independent of the folder in which the dialog opens. Folder()
    // already ends with a backslash.
    const CString target = folders.Folder(L"Presets2") + L"Tulip copy.brush";
    user.Type(CString(L"{Ctrl+A}") + target + L"{Enter}");
    ASSERT_TRUE(user.WaitUntil([&] { return ::GetActiveWindow() == page->m_hWnd; }));
    EXPECT_EQ(folders.Files(), (std::vector<std::wstring>{L"Presets2\\Rose.brush", L"Presets2\\Tulip copy.brush",
                                                          L"Presets2\\Tulip.brush", L"Presets\\Rose.brush"}));
    // The target is one of the listed folders, so the copy shows up as a fourth entry beside the
    // three files.
    EXPECT_EQ(page->m_picker.GetCount(), 4);
    EXPECT_EQ(page->m_picker.GetGrid().GetSelCount(), 1);
    // The cell is looked up again because the copy may have shifted the original, which is the
    // file that has to stay selected.
    EXPECT_TRUE(page->m_picker.GetGrid().IsSelectedIndex(CellOf(L"Presets2\\Tulip.brush")));
    user.Type(L"{Esc}");
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ResourceManagerPageTest, APickerDeletesItsCurrentResourceThroughAPageItNeverShows)
{
    page = std::make_unique<TPage>();
    page->m_pCollection = &collection;
    page->m_pCategoryMgr = &categories;
    page->m_picker.m_pCollection = &collection;
    page->m_picker.m_pCategoryMgr = &categories;
    page->m_picker.m_pContext = context->Context();
    // Set before the window is created, as no user is there to click a cell; the label is enough
    // because only one file is called Tulip.
    page->m_picker.SetInitialSel(L"Tulip");
    ASSERT_TRUE(page->Create(12003, &parent));
    EXPECT_FALSE(page->IsWindowVisible());
    {
        CShellPromptAnswer answer;
        // Called directly, with the current resource of the hidden picker as the selection.
        page->OnDeleteResources();
    }
    page->DestroyWindow();
    EXPECT_EQ(folders.Files(), (std::vector<std::wstring>{L"Presets2\\Rose.brush", L"Presets\\Rose.brush"}));
    // Counted after the window is gone, so deleting and closing together save just once.
    EXPECT_EQ(categories.savedChanges, 1);
}

TEST_F(ResourceManagerPageTest, WithoutACategoryManagerThePageOpensAndAssignsNothing)
{
    Open(/*withCategories=*/false);
    EXPECT_NE(page->SendMessage(WM_GETICON, ICON_BIG), 0) << "the skin's icon of the page";
    Select({L"Presets2\\Tulip.brush"});
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page->m_hWnd, 12007)));
    // A disabled button cannot be clicked, so the command is sent straight to the page, whose
    // handler has to do nothing without a manager. The page remaining the active window shows that
    // no editor opened.
    page->SendMessage(WM_COMMAND, MAKEWPARAM(12007, BN_CLICKED));
    EXPECT_EQ(::GetActiveWindow(), page->m_hWnd);
    user.Type(L"{F1}");
    // The whole list is compared, so one press of F1 must make exactly one request.
    EXPECT_EQ(app.helpRequests, (std::vector<std::pair<DWORD_PTR, UINT>>{{0x22EE3, HELP_CONTEXT}}));
    user.Type(L"{Esc}");
    EXPECT_EQ(result, IDCANCEL);
}
} // namespace
