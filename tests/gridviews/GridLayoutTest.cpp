/*
 * Checks how the grid arranges its cells, when its scroll bars appear, how far it scrolls and what
 * it paints. The origin is the column and row shown at the top left, so scrolling is measured in
 * whole cells, and BarOf turns a bar's state into text to compare with it. In its usual size the
 * grid shows 3 columns and 2 rows. Bar widths come from the system, so expected values that depend
 * on them are computed and not written as numbers.
 */
#include "tests/gridviews/GridTest.h"
#include "xui/Colours.h"

namespace
{
using GridLayoutTest = CGridTest;

/// The count, page and position of a scroll bar: "4/2/0"; empty when it is not shown.
std::string BarOf(const CWnd& window, int bar)
{
    // nMax is the last position and not the count, hence the 1 added below. The window style is
    // asked first, since a bar can have values without being shown.
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    if (!(window.GetStyle() & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) || !::GetScrollInfo(window, bar, &info))
        return "";
    return CString::Formatted(L"%d/%u/%d", info.nMax + 1, info.nPage, info.nPos).ToUtf8();
}

TEST_F(GridLayoutTest, ItemsWrapAndStretchAndTheBarShowsOnlyWhenNeeded)
{
    const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
    const struct
    {
        int items;
        EFlow flow;
        // With a vertical bar 130 pixels are left for 3 columns, 43 each. When all rows fit, the
        // bar's width is shared out among the columns too.
        CSize cell;
        // As column and row. Across, 9 items in 2 rows need 5 columns but are still numbered row
        // by row, so item 8 is at column 3 of row 1. Without items the index -1 gives (0, 0).
        CPoint lastItem;
        const char *horizontal, *vertical;
    } cases[] = {
        {10, EFlow::Down, {43, 50}, {0, 3}, "", "4/2/0"},
        {4, EFlow::Down, {(130 + bar) / 3, 50}, {0, 1}, "", ""},
        {0, EFlow::Down, {(130 + bar) / 3, 50}, {0, 0}, "", ""},
        {9, EFlow::Across, {43, 50}, {3, 1}, "5/3/0", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.items);
        ShowGrid(c.items, c.flow);
        EXPECT_EQ(grid->GetCellSize(), c.cell);
        EXPECT_EQ(grid->CellFromIndex(c.items - 1), c.lastItem);
        EXPECT_EQ(BarOf(*grid, SB_HORZ), c.horizontal);
        EXPECT_EQ(BarOf(*grid, SB_VERT), c.vertical);
    }
}

TEST_F(GridLayoutTest, ResizingReflowsButOnlySetCellCountTakesNewItems)
{
    ShowGrid(10);
    const CRect small = grid->GetRectInParent();
    user.Type(L"{End}");
    EXPECT_EQ(BarOf(*grid, SB_VERT), "4/2/2");
    // With 80 more pixels the 10 items fit into 2 rows. The bar goes, and the origin must return
    // from row 2 to 0 or the items would stay out of view.
    grid->MoveWindow(CRect(kPlace, small.Size() + CSize(80, 0)));
    EXPECT_EQ(BarOf(*grid, SB_VERT), "");
    EXPECT_EQ(grid->Origin(), CPoint(0, 0));
    // Leaves no room for even one cell; the layout has to recover when the old size comes back.
    grid->MoveWindow(CRect(kPlace, CSize(1, 1)));
    user.Settle();
    grid->MoveWindow(small);
    EXPECT_EQ(BarOf(*grid, SB_VERT), "4/2/0");

    grid->items = 30;
    // Recalculating works with the count the grid already has, so the 30 items do not show yet.
    grid->RecalcSize();
    EXPECT_EQ(BarOf(*grid, SB_VERT), "4/2/0");
    grid->SetAutoLayout(/*automatic=*/true, /*vertical=*/true, /*oneColumn=*/true);
    grid->RecalcSize();
    EXPECT_EQ(BarOf(*grid, SB_VERT), "30/2/0");
    EXPECT_EQ(grid->GetCellSize(), CSize(130, 50));
}

TEST_F(GridLayoutTest, ScrollMessagesAndTheWheelMoveByWholeCellsWithinTheGrid)
{
    ShowGrid(100);
    // Without automatic layout the room of the scroll bars counts as cells, so the grid's size leaves the bars out:
    // its page is then 4 by 3 cells at every scale.
    grid->MoveWindow(CRect(kPlace, CSize(134, 104)));
    grid->SetAutoLayout(/*automatic=*/false, /*vertical=*/true, /*oneColumn=*/false);
    grid->SetCellSize(30, 30);
    grid->SetCellCount(10, 12, -1);
    // The distance is in the high word. A notch is 120, so the first 60 only adds up and the
    // second moves one row; -360 moves three.
    const auto wheel = [](short delta) { return MAKEWPARAM(0, delta); };
    const struct
    {
        UINT message;
        WPARAM wParam;
        // The last origin leaves a full page in view: 10 - 4 = 6 columns and 12 - 3 = 9 rows. That
        // is why the second page to the right stops at 6.
        CPoint origin;
    } steps[] = {
        {WM_VSCROLL, SB_LINEUP, {0, 0}},      {WM_VSCROLL, SB_PAGEDOWN, {0, 3}},
        {WM_VSCROLL, SB_LINEDOWN, {0, 4}},    {WM_HSCROLL, SB_PAGERIGHT, {4, 4}},
        {WM_HSCROLL, SB_PAGERIGHT, {6, 4}},   {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 1), {1, 4}},
        {WM_MOUSEWHEEL, wheel(60), {1, 4}},   {WM_MOUSEWHEEL, wheel(60), {1, 3}},
        {WM_MOUSEWHEEL, wheel(-360), {1, 6}}, {WM_VSCROLL, SB_BOTTOM, {1, 9}},
        {WM_VSCROLL, SB_PAGEUP, {1, 6}},      {WM_VSCROLL, SB_ENDSCROLL, {1, 6}},
        {WM_VSCROLL, SB_TOP, {1, 0}},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(&step - steps);
        grid->SendMessage(step.message, step.wParam);
        EXPECT_EQ(grid->Origin(), step.origin);
        EXPECT_EQ(CPoint(grid->GetScrollPos(SB_HORZ), grid->GetScrollPos(SB_VERT)), step.origin);
    }
}

TEST_F(GridLayoutTest, TheThumbReachesRowsBeyondSixteenBits)
{
    ShowGrid(300'000);
    const int bar = ::GetSystemMetrics(SM_CXVSCROLL);
    // The bar lies to the right of the client area. Its arrow button is about as high as the bar
    // is wide, so bar + 3 is just inside the thumb.
    const int x = grid->GetClientRect().right + bar / 2;
    user.Drag(*grid, CPoint(x, bar + 3), CPoint(x, 104));
    // 300,000 items in 3 columns make 100,000 rows, of which 2 are in view. The scroll message has
    // only 16 bits for the position, so the grid must ask the bar for the row.
    EXPECT_EQ(grid->Origin(), CPoint(0, 99'998));

    // With no drag under way, the row in the message itself counts.
    grid->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 500));
    EXPECT_EQ(grid->Origin(), CPoint(0, 500));
}

TEST_F(GridLayoutTest, TheCurrentCellIsScrolledIntoViewOnBothAxes)
{
    ShowGrid(200, EFlow::Across);
    user.Type(L"{End}");
    // 200 items in 2 rows make 100 columns, and the last 3 are in view.
    EXPECT_EQ(grid->Origin(), CPoint(97, 0));
    // Row -3 is brought up to 0 rather than refused.
    EXPECT_TRUE(grid->SetCurSelPoint({40, -3}));
    EXPECT_EQ(grid->GetCurSelPoint(), CPoint(40, 0));
    EXPECT_EQ(grid->Origin(), CPoint(40, 0));

    // A cell that is taller than the window shows its top.
    for (const int rows : {9, 10})
    {
        grid->SetAutoLayout(/*automatic=*/false, /*vertical=*/true, /*oneColumn=*/false);
        grid->SetCellSize(40, 500);
        grid->SetCellCount(1, rows, -1);
        grid->SetCurSelPoint({0, 4});
        EXPECT_EQ(grid->Origin(), CPoint(0, 4));
    }
}

TEST_F(GridLayoutTest, PaintsBorderCellsAndBackgroundAndRedrawsOnlyWhatChanged)
{
    ShowGrid(5);
    EXPECT_EQ(PixelAt(*grid, {1, 1}), ::GetSysColor(COLOR_BTNSHADOW));
    // Cell 4, at column 1 and row 1, is RGB(32, 32, 192). The selected cell 0 appears as the
    // inverse of RGB(0, 0, 192).
    EXPECT_EQ(PixelAt(*grid, grid->Middle(0)), RGB(255, 255, 63));
    EXPECT_EQ(PixelAt(*grid, grid->Middle(4)), RGB(32, 32, 192));
    EXPECT_EQ(PixelAt(*grid, grid->Middle(5)), ::GetSysColor(COLOR_BTNFACE));

    grid->cellsDrawn = 0;
    user.Type(L"{Right}");
    const auto afterKey = PixelsOf(*grid);
    // Just the cell left and the cell entered. The full repaint below has to give the same pixels,
    // which shows that drawing two was enough.
    EXPECT_EQ(grid->cellsDrawn, 2);
    grid->Invalidate();
    EXPECT_TRUE(PixelsOf(*grid) == afterKey);
    ::SetFocus(nullptr);
    EXPECT_FALSE(PixelsOf(*grid) == afterKey);

    grid->SetBorderSize(0, 5);
    grid->RecalcSize();
    // Now 0 pixels at the side and 5 at the top, so the first cell begins at (0, 5). It is no
    // longer selected and shows its plain colour.
    EXPECT_EQ(PixelAt(*grid, {1, 1}), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelAt(*grid, {0, 5}), RGB(0, 0, 192));
}

TEST_F(GridLayoutTest, ScrollingDrawsEveryCellInViewAnew)
{
    ShowGrid(20);
    // An item that stays in view changes unannounced, as a thumbnail that is made on demand does.
    grid->invalidItem = 4;
    grid->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    // Cell 4 is still in view after the scroll. Had its old pixels merely been moved up, it would
    // not show as background.
    EXPECT_EQ(PixelAt(*grid, grid->Middle(4)), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelAt(*grid, grid->Middle(7)), RGB(32, 64, 192));
}

TEST_F(GridLayoutTest, ACellSizeOfNothingShowsNoCellsAndTakesInput)
{
    // A host that sizes its cells from a picture not yet loaded passes 0.
    for (const CSize size : {CSize(0, 0), CSize(40, 0), CSize(0, 40)})
    {
        SCOPED_TRACE(testing::PrintToString(size));
        ShowGrid(20);
        grid->cellsDrawn = 0;
        grid->SetCellSize(size.cx, size.cy);
        grid->RecalcSize();
        grid->Invalidate();
        EXPECT_EQ(PixelAt(*grid, {30, 30}), ::GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(grid->cellsDrawn, 0);
        // Finding a cell or the length of a page means dividing by the cell size, so these inputs
        // must cope with a size of 0. It is enough that they return.
        user.Type(L"{PageDown}{End}");
        user.Click(*grid, CPoint(30, 30));
        grid->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    }
}

TEST_F(GridLayoutTest, ASkinnedGridLeavesItsScrollBarToTheParent)
{
    ShowGrid(0);
    grid->items = 10;
    grid->SetSkinnedLayout(true);
    grid->SetCellCount(1, 10, -1);
    // The bar takes no room from the cells here, even though the 10 rows do not fit.
    EXPECT_EQ(grid->GetGridClientRect(CGridView::VerticalScrollBar).Size(), grid->GetWindowRect().Size());
    user.Type(L"{End}");
    EXPECT_EQ(TakeHeard(), "scroll key(9) scroll");
    EXPECT_EQ(BarOf(*grid, SB_VERT), "");
    EXPECT_EQ(PixelAt(*grid, grid->Middle(11)), XUIGetColor(SkinColour::kGridBackground));
}

TEST_F(GridLayoutTest, APopupIsSizedForItsCellsAndNeverBelowOne)
{
    CTestGrid popup;
    EXPECT_FALSE(popup.Create(kId, &parent));
    ASSERT_TRUE(popup.CreatePopup(kId, &parent));
    EXPECT_FALSE(popup.IsWindowVisible());
    popup.SetCellSize(40, 30);
    popup.SetCellCount(3, 9, -1);
    // 3 * 40 and 9 * 30 plus a border of 2 on each side.
    EXPECT_EQ(popup.CalcIntegralSize(3, 9), CSize(124, 274));
    // Showing 4 of the 9 rows needs a scroll bar, which takes its own width and one pixel more.
    EXPECT_EQ(popup.CalcIntegralSize(3, 4), CSize(125 + ::GetSystemMetrics(SM_CXVSCROLL), 124));

    CRect dragged(100, 100, 110, 110);
    popup.SendMessage(WM_SIZING, WMSZ_BOTTOMLEFT, reinterpret_cast<LPARAM>(&dragged));
    // The window corrects the rectangle in place. Only the dragged edges move: the left one to 110
    // - 48 = 62 and the bottom one to 100 + 38 = 138, while right and top stay.
    EXPECT_EQ(dragged, CRect(62, 100, 110, 138));

    // The object can have another window, and frees the palette that it was given, even twice.
    popup.DestroyWindow();
    EXPECT_TRUE(popup.CreatePopup(kId, &parent));
    // On the heap, because the grid deletes it. Passing the same palette again must not free it
    // while it is still in use.
    auto* palette = new CPalette;
    palette->Attach(::CreateHalftonePalette(nullptr));
    popup.SetPalette(palette, /*own=*/true);
    popup.SetPalette(palette, /*own=*/true);
}
} // namespace
