#include "colour/materials/SwatchGridLayout.h"

#include <gtest/gtest.h>

namespace
{
/// Medium cells (pitch 15) in an area that holds the given columns and rows exactly.
SSwatchGridLayout Grid(int columns, int rows, int top = 12)
{
    return SSwatchGridLayout::Make(CRect(0, top, columns * 15, top + rows * 15), SwatchCellSize(ESwatchView::Medium));
}

TEST(SwatchGridLayoutTest, CellsShareTheirFrameLinesAndEveryPixelHasOneCell)
{
    EXPECT_EQ(SwatchCellSize(ESwatchView::Small), 8);
    EXPECT_EQ(SwatchCellSize(ESwatchView::Medium), 14);
    EXPECT_EQ(SwatchCellSize(static_cast<ESwatchView>(7)), 36);

    const SSwatchGridLayout layout = Grid(5, 3);
    EXPECT_EQ(layout.CellRect(0), CRect(1, 13, 15, 27));
    EXPECT_EQ(layout.CellRect(6), CRect(16, 28, 30, 42));
    EXPECT_EQ(layout.CellAt(CPoint(0, 12)), 0);   // the frame's left and top line
    EXPECT_EQ(layout.CellAt(CPoint(14, 26)), 0);  // the cell's last pixel
    EXPECT_EQ(layout.CellAt(CPoint(15, 27)), 6);  // the next cell's frame
    EXPECT_EQ(layout.CellAt(CPoint(74, 56)), 14); // the last cell
    EXPECT_EQ(layout.CellAt(CPoint(75, 20)), -1); // right of the columns
    EXPECT_EQ(layout.CellAt(CPoint(5, 11)), -1);  // in the band above
    for (int cell : {0, 6, 14})
        EXPECT_EQ(layout.CellAt(layout.CellRect(cell).TopLeft()), cell);
}

TEST(SwatchGridLayoutTest, ATinyAreaStillHasOneCellAndAHalfRowCounts)
{
    const SSwatchGridLayout tiny = SSwatchGridLayout::Make(CRect(0, 0, 5, 3), 14);
    EXPECT_EQ(tiny.columns, 1);
    EXPECT_EQ(tiny.rows, 1);
    EXPECT_EQ(SSwatchGridLayout::Make(CRect(0, 0, 30, 37), 14).rows, 2); // 2.47 rows
    EXPECT_EQ(SSwatchGridLayout::Make(CRect(0, 0, 30, 38), 14).rows, 3); // 2.53 rows
}

TEST(SwatchGridLayoutTest, ScrollingStopsAtTheLastRowsFirstSwatch)
{
    const struct
    {
        int first, delta, count, columns, expected;
    } cases[] = {
        {0, 100, 23, 5, 20}, // past the end: the last row, not the count
        {10, 10, 20, 5, 15}, // the buttons' step onto an empty row
        {0, 10, 23, 5, 10},  {10, -10, 23, 5, 0}, {5, -100, 23, 5, 0}, {0, 10, 0, 5, 0}, // no swatches
        {0, 4, 4, 4, 0},                                                                 // one full row
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.first << " + " << c.delta << " of " << c.count);
        EXPECT_EQ(CSwatchScroll::Scrolled(c.first, c.delta, c.count, c.columns), c.expected);
    }
}

TEST(SwatchGridLayoutTest, TheLastRowsFillTheGridAndTheSelectionStaysInView)
{
    const SSwatchGridLayout layout = Grid(5, 3);
    const struct
    {
        int first, count, selected, expected;
    } cases[] = {
        {20, 23, -1, 10},                                // the partly filled last row becomes the bottom row
        {0, 23, 17, 5},   {10, 23, 3, 0}, {5, 23, 7, 5}, // in view already
        {10, 10, -1, 0},                                 // fewer swatches than cells
        {0, 0, -1, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "first " << c.first << ", selected " << c.selected);
        EXPECT_EQ(CSwatchScroll::KeptInView(c.first, c.count, c.selected, layout), c.expected);
    }
}

TEST(SwatchGridLayoutTest, TheButtonsGoAsFarAsThereAreRows)
{
    const SSwatchGridLayout layout = Grid(5, 3);
    EXPECT_FALSE(CSwatchScroll::CanScrollUp(0));
    EXPECT_TRUE(CSwatchScroll::CanScrollUp(5));
    EXPECT_TRUE(CSwatchScroll::CanScrollDown(0, 16, layout));
    EXPECT_FALSE(CSwatchScroll::CanScrollDown(0, 15, layout));
    EXPECT_FALSE(CSwatchScroll::CanScrollDown(10, 23, layout));
    // A last row that is cut by the bottom is not visible, although it counts as a row.
    const SSwatchGridLayout cut = SSwatchGridLayout::Make(CRect(0, 0, 75, 38), 14);
    ASSERT_EQ(cut.rows, 3);
    EXPECT_FALSE(CSwatchScroll::BottomVisible(0, 15, cut));
    EXPECT_TRUE(CSwatchScroll::CanScrollDown(0, 15, cut));
}
} // namespace
