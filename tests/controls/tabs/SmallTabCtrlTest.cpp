/*
 * Checks the layout arithmetic of small tabs without a window, then drives a live control that has
 * three pages. Show builds that control afresh for one edge and shape, and ShownPages folds the
 * state of the pages into a string such as "-X-". The fixture creates no window for the tabs
 * itself, so a test has to call Show before it touches them.
 */
#include "controls/tabs/TeskSmallTabCtrl.h"

#include "tests/controls/buttons/PictureTest.h"

namespace
{
using enum ETeskSmallTabEdge;
using enum ETeskSmallTabShape;

TEST(SmallTabGeometryTest, OnlySlantedTabsShrinkToFitAndNeverBelowNothing)
{
    // Slanted tabs lose length in proportion. On the left edge, 106 less 20 at both ends and a gap
    // of 16 leaves 50 for lengths of 40 and 60, so they get 20 and 30. A client of 30 leaves
    // nothing, which gives an empty tab, also where the content has no width to take a proportion
    // of. Straight tabs run past the client instead, here to 137 of 80.
    const struct
    {
        SSmallTabGeometry geometry;
        CSize client;
        std::vector<SSmallTabContent> contents;
        std::vector<CRect> tabs;
    } cases[] = {
        {{Top, Straight}, {80, 50}, {{{40, 9}, false}, {{60, 9}, false}}, {{13, 0, 53, 16}, {77, 0, 137, 16}}},
        {{Bottom, Slanted}, {200, 50}, {{{40, 9}, false}, {{60, 9}, false}}, {{20, 34, 60, 50}, {76, 34, 136, 50}}},
        {{Left, Slanted}, {50, 106}, {{{40, 9}, false}, {{60, 9}, false}}, {{0, 20, 16, 40}, {0, 56, 16, 86}}},
        {{Right, Straight}, {50, 200}, {{{12, 9}, true}, {{12, 9}, false}}, {{34, 13, 50, 22}, {34, 46, 50, 58}}},
        {{Top, Slanted}, {30, 50}, {{{40, 9}, false}}, {{20, 0, 20, 16}}},
        {{Top, Slanted}, {30, 50}, {{{0, 0}, false}}, {{20, 0, 20, 16}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.geometry.LayOut(CRect(CPoint(), c.client), c.contents), c.tabs) << &c - cases;
}

class SmallTabCtrlTest : public CPictureTest
{
protected:
    /// Two tabs with pictures of 16 pixels, and a third with a caption.
    void Show(ETeskSmallTabEdge edge, ETeskSmallTabShape shape)
    {
        // The pages are children of the tabs, so their windows end here too and a loop can create
        // both again.
        tabs.DestroyWindow();
        ASSERT_TRUE(tabs.Create(&parent, CRect(20, 20, 220, 220), kId, edge, shape));
        for (CStatic& page : pages)
            page.Create(L"", WS_DISABLED, CRect(50, 50, 150, 150), &tabs);
        tabs.AddItem(&pages[0], IDB_RED_SQUARE, L"Colours");
        tabs.AddItem(&pages[1], IDB_RED_SQUARE, L"Swatches");
        tabs.AddItem(&pages[2], L"Layers");
    }

    std::string ShownPages() const
    {
        // A page without WS_VISIBLE and with WS_DISABLED must be both shown and enabled by the
        // control before it counts.
        std::string shown;
        for (const CStatic& page : pages)
            shown += page.IsWindowVisible() && page.IsWindowEnabled() ? 'X' : '-';
        return shown;
    }

    CTeskSmallTabCtrl tabs;
    CStatic pages[3];
};

TEST_F(SmallTabCtrlTest, AClickShowsATabsPageOnEveryEdge)
{
    const struct
    {
        ETeskSmallTabEdge edge;
        ETeskSmallTabShape shape;
        CRect display;
        CRect squares; ///< around those of both pictures
        CPoint second;
        CPoint beside; ///< in the strip, but on no tab
    } cases[] = {
        {Top, Straight, {3, 19, 197, 197}, {18, 3, 66, 11}, {43, 8}, {190, 8}},
        {Bottom, Slanted, {3, 3, 197, 181}, {25, 184, 65, 192}, {60, 190}, {44, 197}},
        {Left, Slanted, {19, 3, 197, 197}, {6, 24, 14, 64}, {8, 60}, {2, 44}},
        {Right, Straight, {3, 3, 181, 197}, {186, 17, 194, 65}, {190, 43}, {190, 190}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.edge));
        Show(c.edge, c.shape);
        CRect display;
        tabs.GetDisplayRect(&display);
        EXPECT_EQ(display, c.display);
        EXPECT_EQ(BoundsOf(tabs, kRed), c.squares);

        user.Click(tabs, c.beside);
        EXPECT_EQ(ShownPages(), "---");
        // Starting from the third tab makes sure that the click itself brings the second page up.
        tabs.SelectTab(2);
        user.Click(tabs, c.second);
        EXPECT_EQ(tabs.GetCurrTabIdx(), 1);
        EXPECT_EQ(ShownPages(), "-X-");
        EXPECT_EQ(parent.TakeNotifications(), "");
    }
}

TEST_F(SmallTabCtrlTest, WhereTabsOverlapTheSelectedOneIsOnTop)
{
    Show(Top, Slanted);
    for (const int index : {1, 0})
    {
        // At x 44, halfway between the two, both tabs cover a point this close to the page. If the
        // unselected one lay on top, the click would change the index.
        tabs.SelectTab(index);
        user.Click(tabs, CPoint(44, 14));
        EXPECT_EQ(tabs.GetCurrTabIdx(), index);
    }
}

TEST_F(SmallTabCtrlTest, TakesTheFocusOutOfThePageThatItHides)
{
    Show(Top, Straight);
    // Page 0 starts hidden and disabled, so it is selected before a control in it gets the focus.
    tabs.SelectTab(0);
    CEdit inPage;
    inPage.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &pages[0], kId + 1);
    CWnd& besideTabs = parent.AddControl(WC_EDIT, kId + 2, CRect(300, 20, 350, 40));

    inPage.SetFocus();
    tabs.SelectTab(1);
    EXPECT_EQ(::GetFocus(), tabs.m_hWnd);
    besideTabs.SetFocus();
    tabs.SelectTab(0);
    EXPECT_EQ(::GetFocus(), besideTabs.m_hWnd);
}

TEST_F(SmallTabCtrlTest, RefusesBadIndicesAndPagesAndNamesItsTabsInToolTips)
{
    Show(Top, Straight);
    EXPECT_TRUE(tabs.SelectTab(0));
    // Had the null page been added, index 3 would be valid below and the tips would count four
    // tools.
    EXPECT_FALSE(tabs.AddItem(nullptr, L"Paths"));
    EXPECT_FALSE(tabs.SelectTab(-1));
    EXPECT_FALSE(tabs.SelectTab(3));
    EXPECT_EQ(ShownPages(), "X--");

    CToolTipCtrl tips;
    tips.Create(&parent);
    tabs.AddToolTips(tips);
    EXPECT_EQ(tips.GetToolCount(), 3);
    EXPECT_EQ(ToolText(tips, 1), L"Swatches");
}
} // namespace
