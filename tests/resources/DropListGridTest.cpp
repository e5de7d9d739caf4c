/*
 * Checks what a drop-list grid paints and answers, mostly by reading pixels of a grid with a
 * single cell. ShowGrid creates the window, the test puts pictures, labels or purchase states into
 * the shared query window, and Invalidate has them painted. Loops that call ShowGrid destroy the
 * window at the end of each round, so that the next round can create it again.
 */
#include "gallery/host/HostObject.h"
#include "tests/resources/DropListFixture.h"

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBadgeGreen = RGB(52, 160, 70);

class DropListGridTest : public CDropListTest
{
protected:
    static constexpr int kGridId = 14;
    static constexpr int kCell = 40;

    /// A grid of one cell of 40 by 40 pixels at the top left of its client area, not selected.
    CTestDropGrid& ShowGrid()
    {
        // One label makes cell 0 valid, and its being empty leaves no text to paint over the
        // picture.
        queries.labels = {L""};
        parent.AddPlaceholder(kGridId, CRect(10, 10, 10 + kCell, 10 + kCell));
        EXPECT_TRUE(grid.Create(kGridId, &parent));
        grid.SetBorderSize(0, 0);
        grid.AllowNoneSelected(true);
        grid.SetCellSize(kCell, kCell);
        grid.SetCellCount(1, 1, 1);
        grid.SetCurSel(-1);
        return grid;
    }

    static CRowIterator Picture(int width, int height)
    {
        CRowIterator picture;
        const CColorRef red(kRed);
        picture.Create(width, height, EQPixelFormat::Rgb24, &red);
        return picture;
    }
};

TEST_F(DropListGridTest, APictureIsCentredOnWhiteAndShrunkOrStretchedToItsArea)
{
    // The picture area is the cell less 3 pixels on every side: 34 by 34 from (3, 3).
    const struct
    {
        CSize picture;
        bool resize;
        // For 68 by 34 the scale is one half, giving 34 by 17; the 17 rows left over put 8 above
        // it, so red runs from 3 + 8 = 11 to 28. For 10 by 10 the margin is (34 - 10) / 2 = 12, so
        // red starts at 15.
        CRect red;
    } cases[] = {
        {{10, 10}, false, {15, 15, 25, 25}}, // its own size
        {{68, 34}, false, {3, 11, 37, 28}},  // scaled to the width, keeping its proportions
        {{10, 10}, true, {3, 3, 37, 37}},    // stretched over the area
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        ShowGrid().SetResizeCell(c.resize);
        queries.pictures[0] = Picture(c.picture.cx, c.picture.cy);
        grid.Invalidate();
        EXPECT_EQ(BoundsOf(grid, kRed), c.red);
        // (4, 4) is in the picture area but outside the first two red rectangles, so it shows the
        // white ground. A stretched picture covers that point, so (2, 2) in the 3 pixel margin is
        // read instead, which has the window colour.
        EXPECT_EQ(PixelAt(grid, CPoint(4, 4) + (c.resize ? CSize(-2, -2) : CSize())),
                  c.resize ? ::GetSysColor(COLOR_WINDOW) : kWhite);
        grid.DestroyWindow();
    }
}

TEST_F(DropListGridTest, TheBadgeShowsOnlyInAPremiumGrid)
{
    // The badge is 14 pixels square, 1 pixel in from the cell's top right corner.
    const CPoint inBadge(kCell - 1 - 14 + 3, 1 + 3);
    for (const bool premium : {false, true})
    {
        SCOPED_TRACE(premium);
        ShowGrid();
        if (premium)
            grid.SetPremiumContainer();
        // Fills the whole picture area, so the badge's place is red when no badge covers it.
        queries.pictures[0] = Picture(34, 34);
        // Set in both rounds, so that the premium setting alone makes the difference.
        queries.purchaseStates[0] = kPurchasableContent;
        grid.Invalidate();
        EXPECT_EQ(PixelAt(grid, inBadge), premium ? kBadgeGreen : kRed);
        grid.DestroyWindow();
    }
}

TEST_F(DropListGridTest, WithoutAQueryWindowEveryCellIsEmpty)
{
    ShowGrid();
    queries.pictures[0] = Picture(10, 10);
    // The label and the picture stay in the query window; only the grid's way to them is cut.
    grid.SetParent(nullptr);
    EXPECT_FALSE(grid.IsValidCell(CPoint(0, 0)));
    EXPECT_EQ(grid.GetNumCells(), 0);
    EXPECT_EQ(grid.GetCellLabel(0), L"");
    EXPECT_EQ(grid.GetCellTooltip(0), L"");
    grid.Invalidate();
    EXPECT_EQ(BoundsOf(grid, kRed), CRect());
    // The same grid must find its answers again, without being created anew.
    grid.SetParent(&queries);
    queries.labels = {L"Brush"};
    EXPECT_EQ(grid.GetCellTooltip(0), L"Brush");
    EXPECT_EQ(grid.GetCellLabel(0), L"Brush");
}
} // namespace

namespace
{
/// An editor whose translation service writes down what it was asked.
class CTranslatingContext final
    : public THostObject<ICommandExecutionContext, IApplicationServices, ITranslationService>
{
public:
    CErrorAutoThrow GetApplication(IApplication** application) override
    {
        *application = nullptr;
        return kTeskSuccess;
    }
    CErrorAutoThrow GetServices(IApplicationServices** services) override
    {
        *services = withServices ? this : nullptr;
        // The caller receives a reference of its own, as COM requires of a returned interface.
        if (*services)
            AddRef();
        return kTeskSuccess;
    }
    CErrorAutoThrow GetTranslationService(ITranslationService** service) override
    {
        *service = this;
        AddRef();
        return kTeskSuccess;
    }
    CErrorAutoThrow GetProcessingService(IProcessingService** service) override
    {
        *service = nullptr;
        return kTeskSuccess;
    }
    CErrorAutoThrow GetFactories(IObjectFactory** factory) override
    {
        *factory = nullptr;
        return kTeskSuccess;
    }
    // Domain and texts go into one string, so the test sees their order as well.
    void SetDomain(const wchar_t* domain) override { asked += CString(domain) + L":"; }
    bool Translate(CString& text) override
    {
        asked += text + L" ";
        return false;
    }

    bool withServices = true;
    CString asked;
};

TEST_F(DropListGridTest, LabelsAreTranslatedInTheContentDomain)
{
    for (const bool withServices : {true, false})
    {
        SCOPED_TRACE(withServices);
        CComPtr<CTranslatingContext> context = new CTranslatingContext;
        context->withServices = withServices;
        ShowGrid();
        queries.labels = {L"Red"};
        grid.SetExecutionContext(static_cast<ICommandExecutionContext*>(context));
        grid.Invalidate();
        user.Settle();
        // Paints at once if anything is still invalid, so that the texts have been asked for
        // before they are compared.
        grid.UpdateWindow();
        EXPECT_EQ(context->asked, withServices ? L"ContentTranslationText:Red " : L"");
        // The grid outlives this round but the local pointer does not, so the grid lets go of the
        // context first.
        grid.SetExecutionContext(nullptr);
        grid.DestroyWindow();
    }
}

TEST_F(DropListGridTest, ATipGoesUnderTheLabelOrBesideTheMouseInASmallCell)
{
    ShowGrid();
    // The expected places are built from the grid's own line height, so they do not depend on the
    // font.
    const int line = grid.GetTextHeight();
    const CPoint mouse(30, 12);
    const struct
    {
        CRect cell;
        // For a line of 13 pixels the first cell is 31 high and the tip is at (30 - 8, 31 - 8) =
        // (22, 23). The second is 66 high, and the tip is at (2, 66 - 3 - 8) = (2, 55).
        CPoint tip;
    } cases[] = {
        {{10, 0, 50, 2 * line + 5}, {mouse.x - 8, 2 * line + 5 - 8}},  // small: at the mouse's x
        {{10, 0, 50, 2 * line + 40}, {10 - 8, 2 * line + 40 - 3 - 8}}, // above the label's line
        {{10, 0, 50, 16}, {mouse.x - 8, 16 - 8}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(grid.GetTooltipLocation(c.cell, mouse), c.tip);
    }
    // Here the mouse is 2 pixels above the cell's bottom, and the tip moves 3 pixels down: to 58
    // instead of 55 for a line of 13.
    EXPECT_EQ(grid.GetTooltipLocation(CRect(10, 0, 50, 2 * line + 40), CPoint(30, 2 * line + 38)),
              CPoint(2, 2 * line + 40 - 8));
}
} // namespace
