// What a person tries first on the pages of combo boxes, in-place editors, property pages and bars.
#include "framework/ListCtrl.h"
#include "framework/bars/PaneFrameWnd.h"
#include "framework/bars/ToolBar.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/host/Diagnostics.h"
#include "gallery/host/MadeUpFonts.h"
#include "gallery/pages/bars/BarsIds.h"
#include "gallery/pages/entry/EntryIds.h"
#include "tests/gallery/GalleryPageTest.h"

#include <shlobj.h>

#include <algorithm>

namespace
{
// Tests how the entry controls complete, commit, cancel and report what a user puts into them, and
// how the keys move between pages and bands. The fixture gives its base no page, so each test has
// to call Open before it uses Item. A test acts through `user`, then compares texts, focus or
// visible windows with the log. TakeLog uses up the lines that it returns, so a comparison covers
// just what was logged since the call before, and a step that is left out shifts the ones after
// it.
constexpr int kBrowseButtonId = 53222;

class EntryPagesTest : public CGalleryPageTest
{
protected:
    /// The lines, other than highlighted fonts, that the page has added to its log since the last call.
    std::vector<CString> TakeLog()
    {
        // The base must be named here: this method hides the one it calls, and a plain TakeLog()
        // would call itself without end.
        std::vector<CString> lines = CGalleryPageTest::TakeLog();
        // The font box reports every face that it draws highlighted, which depends on painting.
        std::erase_if(lines, [](const CString& line) { return line.Find(L"Font highlighted: ") == 0; });
        return lines;
    }

    /// The property page that holds the focus.
    static const CWnd* FocusedPage()
    {
        // The focused control's direct parent is taken for the page, so the answer holds only
        // while the focus is on an immediate child of a page. Null when no window of this thread
        // has the focus.
        const HWND focus = ::GetFocus();
        return focus ? CWnd::FromHandle(::GetParent(focus)) : nullptr;
    }
};

TEST_F(EntryPagesTest, TheFontBoxCompletesATypedFaceAndTheDividerBoxSortsNewPresets)
{
    // Two faces begin with "Har", so completion has to choose: "har" gives Harbour Sans, and only
    // "Harbour se" leads on to Harbour Serif.
    const std::vector<CMadeUpFonts::SFont> fonts = {{L"Quay"}, {L"Harbour Sans"}, {L"Harbour Serif"}};
    const CMadeUpFonts installed(fonts);
    Open(L"combo-boxes");
    CWnd& font = Item(IDC_COMBOS_FONT);
    // Near the left edge the click lands in the text, away from the drop arrow at the right.
    user.Click(font, CPoint(10, font.GetClientRect().CenterPoint().y));
    user.Type(L"{End}{Shift+Home}har");
    EXPECT_EQ(font.GetWindowText(), L"Harbour Sans");
    // Backspace takes off only the completed rest. What stays is "Har" in the face's own case, not
    // the "har" that was typed, and it is not completed again.
    user.Type(L"{Backspace}");
    EXPECT_EQ(font.GetWindowText(), L"Har");
    user.Type(L"bour se{Enter}");
    EXPECT_EQ(font.GetWindowText(), L"Harbour Serif");
    // One line for the whole entry: the completions on the way are not reported as choices.
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"CBN_SELENDOK: Harbour Serif"});

    // A preset's name goes into the sorted tail, and one that cannot be a file's is refused without losing it.
    user.Click(Item(IDC_COMBOS_NEW_PRESET));
    user.Type(L"{Delete}a:b{Enter}");
    ASSERT_EQ(app.messageBoxes.size(), 1u);
    // The refused name must leave its dialog open, so the active window is still not the gallery.
    const CWnd* dialog = CWnd::FromHandle(::GetActiveWindow());
    ASSERT_NE(dialog, static_cast<const CWnd*>(&gallery));
    EXPECT_EQ(dialog->GetDlgItemText(12023), L"a:b");
    // Nothing clears the field first, so this passes only if the refused "a:b" is replaced by the
    // typing.
    user.Type(L"Bright dawn{Enter}");
    // Items count from 0: Default and Last used hold 0 and 1 outside the sorting, and "Bright
    // dawn" sorts before "Faded print", which makes it 2.
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"Preset \"Bright dawn\" added as item 2"});
    const CWnd& presets = Item(IDC_COMBOS_PRESETS);
    CString items;
    for (int index = 0; index < presets.SendMessage(CB_GETCOUNT); ++index)
        items += L"|" + static_cast<const CComboBox&>(presets).GetLBText(index);
    EXPECT_EQ(items, L"|Default|Last used|Bright dawn|Faded print|Morning mist|Warm evening");
}

TEST_F(EntryPagesTest, ACellIsEditedInPlaceAndThePathEditorReportsABrowsedFolderOnce)
{
    CWnd& page = Open(L"in-place-editors");
    auto& layers = static_cast<CListCtrl&>(Item(IDC_EDITORS_LAYERS));
    // The row's bounds start at column 0, so the widths of the columns before are added to find
    // the cell: for column 2, the widths of 0 and 1, then 10 pixels to be inside it. The right
    // edge stays the row's and is not used.
    const auto clickCell = [&](int row, int column) {
        CRect cell = layers.GetItemRect(row, LVIR_BOUNDS);
        for (int before = 0; before < column; ++before)
            cell.left += layers.GetColumnWidth(before);
        user.Click(layers, CPoint(cell.left + 10, cell.CenterPoint().y));
    };
    // The order matters: the second case expects Escape to bring back the "sea.png" that the first
    // one stored.
    const struct
    {
        const wchar_t* keys;
        const wchar_t* stored;
        const wchar_t* logged;
    } cases[] = {
        {L"sea.png{Enter}", L"sea.png", L"Row 2, column 1: sea.png"},
        {L"fog.png{Esc}", L"sea.png", L"Row 2, column 1: cancelled"},
    };
    for (const auto& c : cases)
    {
        clickCell(2, 1);
        user.Type(c.keys);
        EXPECT_EQ(layers.GetItemText(2, 1), c.stored);
        EXPECT_EQ(TakeLog(), std::vector<CString>{c.logged});
    }
    clickCell(3, 2);
    user.Type(L"4000");
    // The pointer goes over the list before the wheel turns. No Enter follows, so it is the wheel
    // that ends the edit and keeps its text.
    user.MoveTo(layers);
    user.Wheel(-WHEEL_DELTA);
    EXPECT_EQ(layers.GetItemText(3, 2), L"4000");
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"Row 3, column 2: 4000"});

    // The shell's folder browser cannot be driven here; this one chooses a folder at once.
    using FBrowse = ITEMIDLIST*(WINAPI*)(BROWSEINFO*);
    // Like the shell's function, this returns a newly allocated item list, which passes to the
    // caller.
    static const FBrowse chooseWindows = [](BROWSEINFO*) { return ::ILCreateFromPath(L"C:\\windows"); };
    RedirectImport(L"VelaControls.dll", "SHBrowseForFolderW", reinterpret_cast<const void*>(chooseWindows));
    // The redirection changes the module's import for the whole process, so it is undone on
    // leaving the scope, also when an ASSERT returns early.
    const TScopeExit restore([] {
        RedirectImport(
            L"VelaControls.dll", "SHBrowseForFolderW",
            reinterpret_cast<const void*>(::GetProcAddress(::GetModuleHandle(L"shell32.dll"), "SHBrowseForFolderW")));
    });
    user.Click(Item(IDC_EDITORS_CHANGE_FOLDER));
    ASSERT_TRUE(page.GetDlgItem(IDC_EDITORS_PATH));
    user.Click(*Item(IDC_EDITORS_PATH).GetDlgItem(kBrowseButtonId));
    // Browsing only fills the editor; the report comes once, with Enter, which also removes the
    // editor.
    EXPECT_EQ(TakeLog(), std::vector<CString>{});
    user.Type(L"{Enter}");
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"Path accepted: C:\\windows"});
    EXPECT_FALSE(page.GetDlgItem(IDC_EDITORS_PATH));
    EXPECT_EQ(Item(IDC_EDITORS_FOLDER).GetWindowText(), L"C:\\windows");
}

TEST_F(EntryPagesTest, CtrlTabTurnsThePropertyPages)
{
    const CWnd& holder = Open(L"property-pages");
    const CWnd* first = nullptr;
    // The holder can have several pages as children, so the one wanted is the visible one that has
    // the control of the first page.
    for (const CWnd* child = holder.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
    {
        if (child->IsWindowVisible() && child->GetDlgItem(IDC_PROPERTIES_FIRST))
            first = child;
    }
    ASSERT_TRUE(first);
    // The click puts the focus on a direct child of the page, which FocusedPage relies on.
    user.Click(*first->GetDlgItem(IDC_PROPERTIES_FIRST));
    ASSERT_EQ(FocusedPage(), first);
    user.Type(L"{Ctrl+Tab}");
    const CWnd* second = FocusedPage();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsWindowVisible());
    EXPECT_FALSE(first->IsWindowVisible());
    // With three pages, one turn and two more come back to the first.
    user.Type(L"{Ctrl+Tab}{Ctrl+Tab}");
    EXPECT_EQ(FocusedPage(), first);
    // Back from the first page wraps round to the last, Shadow, and Ctrl+PageDown wraps forward to
    // General again.
    user.Type(L"{Ctrl+Shift+Tab}{Ctrl+PageDown}");
    EXPECT_EQ(FocusedPage(), first);
    EXPECT_EQ(TakeLog(), (std::vector<CString>{
                             L"WM_PROPERTYPAGE_CTRLKEY: on to Blending", L"WM_PROPERTYPAGE_CTRLKEY: on to Shadow",
                             L"WM_PROPERTYPAGE_CTRLKEY: on to General", L"WM_PROPERTYPAGE_CTRLKEY: on to Shadow",
                             L"WM_PROPERTYPAGE_CTRLKEY: on to General"}));
    // Enter arrives as IDCANCEL, and the page must stay visible in spite of it.
    user.Type(L"{Enter}");
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"IDCANCEL"});
    EXPECT_TRUE(first->IsWindowVisible());
}

TEST_F(EntryPagesTest, CtrlTabGoesRoundTheRebarAndTheToolsWorkFixedAndFloating)
{
    Open(L"bars");
    const CWnd& rebar = Item(ID_BARS_REBAR);
    std::vector<const CWnd*> bands;
    for (const CWnd* band = rebar.GetWindow(GW_CHILD); band; band = band->GetWindow(GW_HWNDNEXT))
        bands.push_back(band);
    ASSERT_EQ(bands.size(), 2u);
    user.Click(*bands[0]->GetDlgItem(IDC_BAND_FIRST));
    // From band 0, three turns over two bands go to 1, back round to 0 and to 1 again.
    for (const size_t expected : {1, 0, 1})
    {
        user.Type(L"{Ctrl+Tab}");
        EXPECT_TRUE(bands[expected]->IsChild(CWnd::GetFocus())) << expected;
    }
    user.Type(L"{Ctrl+Shift+Tab}");
    EXPECT_TRUE(bands[0]->IsChild(CWnd::GetFocus()));
    TakeLog();

    // The button's rectangle is asked for at each call, so the click follows the layout that the
    // bar has then, fixed or floating.
    const auto clickCrop = [&](const CWnd& bar) {
        const CMFCToolBarButton& crop = *CMFCToolBar::GetCommandButtons(ID_TOOL_CROP).front();
        user.Click(bar, crop.Rect().CenterPoint());
        EXPECT_EQ(TakeLog(), std::vector<CString>{L"Crop"});
    };
    clickCrop(Item(ID_BARS_TOOLS));
    user.Click(Item(IDC_BARS_FLOAT));
    const CWnd* floating = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            // Only windows with a permanent C++ object come back from this lookup; the rest give
            // null and are passed over.
            const CWnd* frame = CWnd::FromHandlePermanent(window);
            if (frame && frame->IsKindOf(RUNTIME_CLASS(CPaneFrameWnd)) && frame->IsWindowVisible())
                *reinterpret_cast<const CWnd**>(found) = frame;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&floating));
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->GetWindowText(), L"Tools");
    clickCrop(*floating->GetDlgItem(ID_BARS_TOOLS));
    // The same button docks the bar again, so its id is found on the page once more.
    user.Click(Item(IDC_BARS_FLOAT));
    clickCrop(Item(ID_BARS_TOOLS));
}
} // namespace
