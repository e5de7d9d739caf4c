/*
 * Checks how a picker window arranges its grid, skinned scroll bar, view button and category box,
 * and how it works with a category list that the host supplies. A test adds files and sets views
 * or skin first, then shows the window, and afterwards resizes it or sends it commands and
 * compares child rectangles read through RectIn. SkinnedPickerTest prepares a list long enough to
 * need the bar. HostHeldCategoriesTest runs the picker over an abstract list and a real combo box
 * that mirrors it, so its tests compare the two or drive one and look at the picker's category.
 */
#include "frame/TeskResourceManager.h"
#include "resources/picker/PickerIds.h"
#include "tests/resources/PickerFixture.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using Window = TPickerWindow<CComboBox>;

// The id must belong to a child that exists already, because the pointer is used without a check;
// call it only after the window has been shown.
CRect RectIn(const CWnd& parent, int id)
{
    return parent.GetDlgItem(id)->GetRectInParent();
}

TEST_F(PickerTest, TheViewButtonShowsOnlyWithAChoiceOfViews)
{
    AddFiles({L"Trees\\Oak.brush"});
    // Text views alone leave nothing to choose between, so the button must be both hidden and
    // disabled; a hidden button that stayed enabled could still be reached by its access key.
    window.picker.UseTextViews();
    ShowPicker();
    EXPECT_FALSE(window.GetDlgItem(Window::kViewButtonId)->IsWindowVisible());
    EXPECT_FALSE(window.GetDlgItem(Window::kViewButtonId)->IsWindowEnabled());
    window.DestroyWindow();

    TPickerWindow<CComboBox> thumbnails;
    thumbnails.Create(parent, CRect(10, 10, 410, 310));
    // This window is set up by hand instead of through ShowPicker, so views and collection have to
    // be in place before Init.
    thumbnails.picker.UseThumbnailViews(nullptr, nullptr, true);
    thumbnails.picker.m_pCollection = &collection;
    thumbnails.Init();
    EXPECT_TRUE(thumbnails.GetDlgItem(Window::kViewButtonId)->IsWindowVisible());
}

TEST_F(PickerTest, TheViewMenuChangesTheViewUnlessTheWindowWentAwayMeanwhile)
{
    AddFiles({L"Trees\\Oak.brush"});
    const auto menuShown = [] {
        // #32768 is the window class that Windows gives its pop-up menus.
        const HWND menu = ::FindWindowW(L"#32768", nullptr);
        return menu && ::IsWindowVisible(menu);
    };
    const auto openMenu = [&](Window& picker) {
        user.Click(*picker.GetDlgItem(Window::kViewButtonId));
        return user.WaitUntil(menuShown);
    };
    // Held by pointer so that the test can end the window and its picker together, in the middle
    // of the menu's run.
    auto held = std::make_unique<Window>();
    held->Create(parent, CRect(10, 10, 410, 310));
    held->picker.UseThumbnailViews(nullptr, nullptr, true);
    held->picker.m_pCollection = &collection;
    // Starting from the text view makes the later choice of the large thumbnails a real change,
    // which the owner then hears of.
    held->picker.SetCurView(kResourceViewText);
    held->Init();
    user.Settle();

    // The text view comes first, then the large and the small thumbnails.
    ASSERT_TRUE(openMenu(*held));
    // A fresh menu has no item marked: the first Down marks the text view, the second the large
    // thumbnails, and Enter takes that one.
    user.Type(L"{Down}{Down}{Enter}");
    EXPECT_EQ(held->picker.GetCurView(), kResourceViewLarge);
    EXPECT_EQ(TakeHeard(), "WM_COMMAND(907)");

    // The window and its picker end while the menu is open, as when its page is closed; the choice that follows
    // finds nothing to lay out.
    ASSERT_TRUE(openMenu(*held));
    held.reset();
    // Three steps down would reach the small thumbnails, a view other than the current one, so a
    // choice that was still carried out would be heard.
    user.Type(L"{Down}{Down}{Down}{Enter}");
    EXPECT_TRUE(user.WaitUntil([&] { return !menuShown(); }));
    // A pop-up menu runs a message loop inside the handler that opened it. That loop has to end
    // even though the window it was opened for is gone.
    EXPECT_FALSE(user.IsInNestedLoop());
    EXPECT_EQ(TakeHeard(), "");
}

// The window starts at 400 by 300. Growing it by 30 and 20 stretches the grid by both amounts,
// while the view button keeps its size and moves with the right edge.
TEST_F(PickerTest, ControlsFollowTheWindowsSizeByTheirFractions)
{
    AddFiles({L"Trees\\Oak.brush"});
    ShowPicker();
    const CRect grid = RectIn(window, Window::kGridId);
    const CRect button = RectIn(window, Window::kViewButtonId);
    const CRect box = RectIn(window, Window::kCategoryId);
    // Only the horizontal move has a share: of 30 added pixels the box moves 0.5 * 30 = 15 to the
    // right. The zeros keep its height in the window and its size as they are.
    window.picker.DefineMovableControl(static_cast<UINT>(Window::kCategoryId), 0.5, 0, 0, 0);

    window.SetWindowPos(nullptr, 0, 0, 430, 320, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RectIn(window, Window::kGridId), CRect(grid.left, grid.top, grid.right + 30, grid.bottom + 20));
    EXPECT_EQ(RectIn(window, Window::kViewButtonId), button + CPoint(30, 0));
    EXPECT_EQ(RectIn(window, Window::kCategoryId), box + CPoint(15, 0));

    // Back at the first size the grid must stand exactly where it began; a remainder left by one
    // layout would add up over many.
    window.SetWindowPos(nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RectIn(window, Window::kGridId), grid);
}

// OnSizing corrects the proposed rectangle in place. The dragged edge gives way when the rectangle
// is too small, and the opposite edge stays, or the window would creep across the screen during
// the drag.
TEST_F(PickerTest, SizingStopsAtOneRowAndKeepsTheFarEdge)
{
    AddFiles({L"Trees\\Oak.brush"});
    ShowPicker();
    // The width the window has now serves as the lower limit. The first case proposes only 100
    // pixels, 300 to 400, so the left edge must go back until the width is reached while the right
    // one stays at 400.
    const int width = window.GetWindowRect().Width();
    const struct
    {
        UINT side;
        CRect dragged;
        // -1 marks an edge that is not compared. Zero cannot serve for that, since several cases
        // keep an edge at 0.
        int keptLeft, keptRight, keptTop, keptBottom;
    } cases[] = {
        {WMSZ_LEFT, CRect(300, 0, 400, 300), -1, 400, 0, -1},
        {WMSZ_RIGHT, CRect(0, 0, 100, 300), 0, -1, 0, -1},
        {WMSZ_TOPLEFT, CRect(300, 290, 400, 300), -1, 400, -1, 300},
        {WMSZ_BOTTOM, CRect(0, 0, 500, 10), 0, 500, 0, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.side);
        // A copy, because OnSizing writes its correction into the rectangle, and the dragged one
        // is still needed for the comparisons below.
        RECT rect = c.dragged;
        window.picker.OnSizing(c.side, &rect);
        EXPECT_GE(rect.right - rect.left, width);
        EXPECT_GT(rect.bottom - rect.top, 20) << "one row of cells and the controls above the grid";
        // Applies to the two cases dragged to a height of 10. They must grow, yet stay below 300,
        // which shows that the limit is one row and not the height the window started with.
        if (c.dragged.Height() < 20)
        {
            EXPECT_LT(rect.bottom - rect.top, 300);
        }
        for (const auto& [kept, edge] : {std::pair{c.keptLeft, rect.left}, std::pair{c.keptRight, rect.right},
                                         std::pair{c.keptTop, rect.top}, std::pair{c.keptBottom, rect.bottom}})
        {
            if (kept >= 0)
            {
                EXPECT_EQ(edge, kept);
            }
        }
    }
}

/// A skinned text view of thirty trees, too many for the grid, and one flower.
class SkinnedPickerTest : public PickerTest
{
protected:
    // Skin and views are chosen before the picker is shown, so its first layout already has to
    // make room for the bar.
    void ShowSkinnedLongList()
    {
        for (int at = 0; at < 30; ++at)
            folders.AddFile(CString::Formatted(L"Trees\\Tree%02d.brush", at));
        AddFiles({L"Flowers\\Rose.brush"});
        window.picker.m_bSkinned = true;
        window.picker.UseTextViews();
        ShowPicker();
    }
};

TEST_F(SkinnedPickerTest, TheSkinnedBarStandsBesideALongListOnly)
{
    ShowSkinnedLongList();
    // The window keeps a margin on either side of the grid, scaled with the screen.
    const int widthAlone = window.GetClientRect().Width() - 2 * RectIn(window, Window::kGridId).left;
    // Without a visible bar the two comparisons that follow would say nothing about its room, so
    // the test stops here if it is missing.
    ASSERT_TRUE(window.picker.IsVScrollVisible());
    // The grid gives up 14 pixels and the bar begins where the grid ends. With a client width of
    // 384 and a margin of 10, the grid alone would have 364 and beside the bar 350.
    EXPECT_EQ(RectIn(window, Window::kGridId).Width(), widthAlone - 14);
    EXPECT_EQ(RectIn(window, kPickerScrollBarId).left, RectIn(window, Window::kGridId).right);

    // Flowers holds a single entry, which fits, so the bar goes and its room returns to the grid.
    window.picker.SetCategory(L"Flowers");
    EXPECT_FALSE(window.picker.IsVScrollVisible());
    EXPECT_EQ(RectIn(window, Window::kGridId).Width(), widthAlone);
}

TEST_F(SkinnedPickerTest, TheSkinnedBarKeepsItsRoomWhenTheWindowIsResized)
{
    ShowSkinnedLongList();
    // Read once, before any resizing: the left edge of the grid stays put, and the right margin is
    // as wide.
    const int margin = RectIn(window, Window::kGridId).left;
    // The changes build on one another: 400 by 300 becomes 430 by 320, stays so, then becomes 420
    // by 360, narrower but taller.
    for (const CSize growth : {CSize(30, 20), CSize(0, 0), CSize(-10, 40)})
    {
        SCOPED_TRACE(growth.cx);
        const CRect before = window.GetWindowRect();
        window.SetWindowPos(nullptr, 0, 0, before.Width() + growth.cx, before.Height() + growth.cy,
                            SWP_NOMOVE | SWP_NOZORDER);
        // Windows sends no WM_SIZE when the size does not change, so the message is sent by hand.
        // For the other steps it repeats the layout at the same size, where taking the bar's width
        // off a second time would show as a gap at the right.
        window.SendMessage(WM_SIZE, SIZE_RESTORED,
                           MAKELPARAM(window.GetClientRect().Width(), window.GetClientRect().Height()));
        ASSERT_TRUE(window.picker.IsVScrollVisible());
        const CRect grid = RectIn(window, Window::kGridId);
        const CRect bar = RectIn(window, kPickerScrollBarId);
        EXPECT_EQ(bar.left, grid.right);
        EXPECT_EQ(bar.right, window.GetClientRect().right - margin) << "the bar ends where the grid alone would";
    }
}

TEST_F(PickerTest, AViewOfNoSizeWithoutLabelsLaysOutWithoutDividingByZero)
{
    AddFiles({L"Trees\\Oak.brush", L"Trees\\Elm.brush"});
    window.picker.m_bSkinned = true;
    // With neither a picture size nor labels the cell has no width of its own, and a column count
    // found by dividing by that width would fail.
    window.picker.AddViewType(L"Nothing", kResourceViewSmall, CSize(0, 0), /*showLabels=*/false, false);
    ShowPicker();
    window.picker.ResetIcons(true);
    EXPECT_EQ(window.picker.GetCount(), 2);
    EXPECT_EQ(window.picker.GetGrid().GetCellSize(), CSize(0, 4)) << "no width, and the room around a thumbnail";
    // RDW_UPDATENOW paints before the call returns, so drawing with cells of zero width is also
    // exercised within the test.
    window.picker.GetGrid().RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

TEST_F(PickerTest, TheButtonsAndTheBoxHaveTheirTips)
{
    AddFiles({L"Trees\\Oak.brush"});
    ShowPicker();
    const struct
    {
        int id;
        UINT text;
    } cases[] = {
        {Window::kViewButtonId, IDS_TIP_VIEW_BUTTON},
        {Window::kCategoryId, IDS_TIP_CATEGORY_BOX},
        {Window::kGridId, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        TOOLTIPTEXTW tip{};
        // With TTF_IDISHWND the sender is named by its window handle, not by its control id.
        tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(window.GetDlgItem(c.id)->m_hWnd);
        tip.uFlags = TTF_IDISHWND;
        LRESULT result = 0;
        // The return value tells whether the control has a tip; the grid has none and must be left
        // to others.
        EXPECT_EQ(window.picker.OnToolTipNotify(0, &tip.hdr, &result), c.text != 0);
        if (c.text)
        {
            // The tip's text pointer carries a string resource id rather than text, hence the load
            // from the module named in the tip. The test asks only that the string is not empty.
            wchar_t text[80] = {};
            ::LoadStringW(tip.hinst, static_cast<UINT>(reinterpret_cast<UINT_PTR>(tip.lpszText)), text, 80);
            EXPECT_STRNE(text, L"");
        }
    }
}

/// A host's own category control: it keeps its items itself and leaves the default list empty.
class CHostCategoryList : public CAbstractComboBox
{
public:
    int GetCurSel() override { return m_current; }
    // An index outside the items, -1 included, throws from at() instead of returning some text.
    void GetLBText(int index, CString& text) override { text = m_items.at(static_cast<size_t>(index)); }
    int AddString(const wchar_t* text) override
    {
        m_items.emplace_back(text);
        return static_cast<int>(m_items.size()) - 1;
    }
    int EnableWindow(int) override { return 0; }
    void ResetContent() override { m_items.clear(); }
    int SetCurSel(int index) override { return m_current = index; }
    // A start of -1 becomes 0 and so searches the whole list. The item at the start is looked at
    // too, and -1 is returned when none matches.
    int FindStringExact(int start, const wchar_t* text) override
    {
        for (size_t at = static_cast<size_t>(std::max(start, 0)); at < m_items.size(); ++at)
            if (m_items[at] == text)
                return static_cast<int>(at);
        return -1;
    }
    void BeginUpdateContent() override {}
    void EndUpdateContent() override {}

    std::vector<CString> m_items;
    int m_current = -1;
};

// Runs the picker over an abstract category list, with a real combo box on the window that repeats
// its items for the user.
class HostHeldCategoriesTest : public PickerTest
{
protected:
    /// The picker over `list`, or the default list when none is given.
    TPickerWindow<CAbstractComboBox>& ShowHostPicker(CAbstractComboBox* list = nullptr)
    {
        // The mirror control and the list must be there before Init, which fills both with the
        // categories.
        hostWindow.Create(parent, CRect(10, 10, 410, 310));
        hostWindow.AddComboBox(kPickerCategoryMirrorId);
        hostWindow.picker.SetComboBox(list ? list : &box);
        hostWindow.picker.m_pCollection = &collection;
        hostWindow.picker.m_pCategoryMgr = &categories;
        hostWindow.Init();
        return hostWindow;
    }
    // Ends the window while the list, the picker and the parent still exist. A test that never
    // showed it has no handle to destroy.
    ~HostHeldCategoriesTest() override
    {
        if (hostWindow.m_hWnd)
            hostWindow.DestroyWindow();
    }

    CComboBox& Mirror() { return *static_cast<CComboBox*>(hostWindow.GetDlgItem(kPickerCategoryMirrorId)); }

    // Declared ahead of hostWindow and so destroyed after it, because the picker refers to this
    // list.
    CAbstractComboBox box;
    TPickerWindow<CAbstractComboBox> hostWindow;
};

TEST_F(HostHeldCategoriesTest, TheMirrorShowsNumberedNamesAndIsFilledAfresh)
{
    categories.AddToCategory(L"a", L"b", L"", L"01 Basics");
    categories.AddToCategory(L"a", L"b", L"", L"Mine");
    AddFiles({L"Trees\\Oak.brush"});
    auto& picker = ShowHostPicker().picker;
    // Showing has filled the mirror once already; a refill that did not empty it first would leave
    // eight items instead of four.
    picker.RefreshCategoryDropdown();

    const std::vector<CString> items(box.m_strings.begin(), box.m_strings.end());
    EXPECT_EQ(items, (std::vector<CString>{L"All", L"01 Basics", L"Mine", L"Trees"}));
    const CString other = LoadControlsString(IDS_UNNUMBERED_CATEGORY);
    ASSERT_EQ(Mirror().GetCount(), 4) << "emptied before each refill";
    EXPECT_EQ(Mirror().GetLBText(0), L"All");
    // The mirror drops the number, so 01 Basics reads Basics. Mine and Trees have no number and
    // share one general text, which is why a mirror item can be told apart only by its position.
    EXPECT_EQ(Mirror().GetLBText(1), L"Basics");
    EXPECT_EQ(Mirror().GetLBText(2), other);
    EXPECT_EQ(Mirror().GetLBText(3), other);
    EXPECT_EQ(box.GetCurSel(), 0);
}

TEST_F(HostHeldCategoriesTest, TheMirrorsChoiceNamesTheObjectsItemOrNone)
{
    categories.AddToCategory(L"a", L"b", L"", L"Mine");
    AddFiles({L"Trees\\Oak.brush"});
    auto& picker = ShowHostPicker().picker;
    // Makes the picker take commands of the mirror as those of its category box.
    picker.m_ids.categoryBox = kPickerCategoryMirrorId;

    // Item 1 of All, Mine, Trees. Setting a combo box selection from code sends no CBN_SELCHANGE,
    // so the command follows by hand.
    Mirror().SetCurSel(1);
    hostWindow.SendMessage(WM_COMMAND, MAKEWPARAM(kPickerCategoryMirrorId, CBN_SELCHANGE), 0);
    EXPECT_EQ(picker.GetCategory(), L"Mine");

    // The host's own list may be shorter than the mirror.
    Mirror().AddString(L"Extra");
    // The mirror's fourth item has no counterpart among the three of the list, so the category
    // becomes empty and the one file is listed unfiltered.
    Mirror().SetCurSel(3);
    hostWindow.SendMessage(WM_COMMAND, MAKEWPARAM(kPickerCategoryMirrorId, CBN_SELCHANGE), 0);
    EXPECT_EQ(picker.GetCategory(), L"");
    EXPECT_EQ(picker.GetCount(), 1);
}
TEST_F(HostHeldCategoriesTest, AHostsOwnListChoosesTheCategory)
{
    categories.AddToCategory(L"a", L"b", L"", L"Mine");
    AddFiles({L"Trees\\Oak.brush", L"Flowers\\Rose.brush"});
    CHostCategoryList list;
    auto& picker = ShowHostPicker(&list).picker;
    ASSERT_EQ(list.m_items, (std::vector<CString>{L"All", L"Flowers", L"Mine", L"Trees"}));

    // The choice is made in the host's list alone, so a category of Trees proves that the picker
    // reads it from there. Of the two files only Oak remains.
    list.SetCurSel(3);
    hostWindow.SendMessage(WM_COMMAND, MAKEWPARAM(TPickerWindow<CAbstractComboBox>::kCategoryId, CBN_SELCHANGE), 0);
    EXPECT_EQ(picker.GetCategory(), L"Trees");
    EXPECT_EQ(picker.GetCount(), 1);
}
} // namespace
