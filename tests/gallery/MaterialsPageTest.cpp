// What a person tries on the materials page: a swatch dragged onto the grid, and the grid's sizes.
#include "colour/materials/SwatchGridWnd.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/palettes/MaterialsIds.h"
#include "tests/gallery/GalleryPageTest.h"

namespace
{
class MaterialsPageTest : public CGalleryPageTest
{
protected:
    MaterialsPageTest() : CGalleryPageTest(L"materials") {}

    CSwatchGridWnd& Grid() const { return static_cast<CSwatchGridWnd&>(Item(IDC_MATERIALS_GRID)); }
};

TEST_F(MaterialsPageTest, ASwatchDraggedOntoTheGridJoinsThePaletteAndIsSelected)
{
    CWnd& colour = Item(IDC_MATERIALS_COLOUR);
    user.MoveTo(colour);
    user.Press();
    user.MoveTo(colour, CPoint(-20, 10));
    user.MoveTo(Grid(), CPoint(40, 40));
    user.MoveTo(Grid(), CPoint(42, 42));
    user.Release();
    ASSERT_TRUE(user.WaitUntil([&] { return !user.IsInNestedLoop(); }));
    EXPECT_EQ(Item(IDC_MATERIALS_COUNT).GetWindowText(), L"301 swatches");
    const std::vector<CString> log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), L"Grid: a material was dropped and became swatch 301");
    // The grid scrolled the new swatch into view: it is in the last row.
    EXPECT_EQ(Grid().GetFirstVisible() % Grid().GetLayout().columns, 0);
    EXPECT_GE(300, Grid().GetFirstVisible());
    EXPECT_LT(300, Grid().GetFirstVisible() + Grid().GetLayout().CellCount());
}

TEST_F(MaterialsPageTest, TheThreeSizesLayTheGridOutAnew)
{
    const struct
    {
        int radio;
        int cell;
    } cases[] = {{IDC_MATERIALS_SMALL, 8}, {IDC_MATERIALS_MEDIUM, 14}, {IDC_MATERIALS_LARGE, 36}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cell);
        user.Click(Item(c.radio));
        EXPECT_EQ(Grid().GetLayout().cellSize, c.cell);
        EXPECT_EQ(Grid().GetLayout().columns, Grid().GetLayout().area.Width() / (c.cell + 1));
    }
    user.Click(Grid(), Grid().GetLayout().CellRect(2).CenterPoint());
    EXPECT_EQ(TakeLog().back(), L"Grid: swatch 3 clicked with the left button");
}
} // namespace
