// What a person sees on the page of resource pictures.
#include "gallery/GalleryWindow.h"
#include "gallery/pages/grids/ResourcePicturesIds.h"
#include "gridviews/grid/GridView.h"
#include "tests/gallery/GalleryPageTest.h"

namespace
{
class ResourcePicturesPageTest : public CGalleryPageTest
{
protected:
    ResourcePicturesPageTest() : CGalleryPageTest(L"resource-pictures") {}

    /// A column of the first cell of a grid, as the screen shows it.
    std::vector<COLORREF> FirstCellColumn(UINT grid)
    {
        constexpr int kColumn = 12;
        auto* view = Find<CGridView>(grid);
        // Paints at once what is still invalid; otherwise GetPixel could read the picture from
        // before the click.
        view->UpdateWindow();
        CClientDC dc(view);
        std::vector<COLORREF> column;
        // One pixel per row, from the top of the client area down: a cell 30 pixels high gives 30
        // colours.
        for (int y = 0; y < view->GetCellSize().cy; ++y)
            column.push_back(dc.GetPixel(kColumn, y));
        return column;
    }
};

TEST_F(ResourcePicturesPageTest, TheCurrentSettingsCellFollowsTheDialog)
{
    const struct
    {
        UINT button, grid;
    } cases[] = {
        {IDC_RESOURCE_PICTURES_TURN, IDC_RESOURCE_PICTURES_GRADIENTS},
        {IDC_RESOURCE_PICTURES_SCALE, IDC_RESOURCE_PICTURES_PATTERNS},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        const std::vector<COLORREF> before = FirstCellColumn(c.grid);
        // Neither button may change this third grid, so it is read before and after each click as
        // a control.
        const std::vector<COLORREF> secondBefore = FirstCellColumn(IDC_RESOURCE_PICTURES_LINES);
        user.Click(Item(c.button));
        // The vectors differ as soon as one pixel does. A change that leaves the column at x = 12
        // alone would go unnoticed.
        EXPECT_NE(FirstCellColumn(c.grid), before);
        EXPECT_EQ(FirstCellColumn(IDC_RESOURCE_PICTURES_LINES), secondBefore) << "the styled lines have no settings";
    }
}
} // namespace
