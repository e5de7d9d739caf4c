/*
 * Drives a selection overlay with simulated mouse and keyboard input and checks the points it
 * stores, the mask it yields, the changes it reports and what it paints. A test adds the control
 * to the container, feeds it through the pointer or directly through ReplacePoint(), and reads it
 * back with PointsOf() or MaskOf(). Drawing by mouse needs a valid rectangle first, which
 * Selection() sets. Several tests also look at the mouse capture, since it shows whether a figure
 * is still being drawn.
 */
#include "preview/overlay/ClearSelection.h"
#include "tests/preview/OverlayFixture.h"

namespace
{
class ClearSelectionTest : public OverlayTest
{
protected:
    // Hands out a selection that the mouse can draw with. The valid rectangle starts at (0, 0) and
    // has the pane's size; points dragged outside it are pulled in, as (500, 500) to (399, 299) in
    // the free-hand test.
    CClearSelection& Selection(CClearSelection::ESelectionType type)
    {
        auto& selection = Added(new CClearSelection(&container, type));
        selection.SetValidRect(CRect(CPoint(), kPaneSize));
        return selection;
    }

    static std::vector<CPoint> PointsOf(const CClearSelection& selection)
    {
        std::vector<CPoint> points(selection.GetPointCount());
        selection.GetPoints(points.data(), selection.GetPointCount());
        return points;
    }

    /// The mask's pixels, row by row, with its place.
    static std::pair<CRect, std::vector<BYTE>> MaskOf(CClearSelection& selection)
    {
        CRowIterator mask;
        if (!selection.GetSelectionIterator(mask))
            return {};
        std::vector<BYTE> pixels;
        for (int y = 0; y < mask.GetHeight(); ++y)
        {
            // Rows count from the mask's own top, so row 0 of a mask placed at y = 10 is pixel row
            // 10. Just GetWidth() bytes are copied, which leaves out whatever follows in the row's
            // storage.
            const CConstRowLock row(std::as_const(mask), y);
            pixels.insert(pixels.end(), row.BytePtr(), row.BytePtr() + mask.GetWidth());
        }
        return {mask.GetRect(), pixels};
    }
};

/// A selection whose moving operations the tests reach.
class CMovableSelection : public CClearSelection
{
public:
    using CClearSelection::CClearSelection;
    using CClearSelection::MoveSelection;
    using CClearSelection::StartMove;
};

TEST_F(ClearSelectionTest, WithoutAValidRectangleTheSelectionNeverTakesTheMouse)
{
    // Built without Selection(), so SetValidRect() is never called.
    auto& selection = Added(new CClearSelection(&container, CClearSelection::kRectangle));
    user.Drag(container, CPoint(10, 10), CPoint(50, 30));
    EXPECT_EQ(selection.GetPointCount(), 0);
    EXPECT_EQ(TakeEvents(), "press release");
    CRowIterator mask;
    EXPECT_FALSE(selection.GetSelectionIterator(mask)) << "nothing to render";
}

TEST_F(ClearSelectionTest, ARectangleIsReportedOnceAndMasksItsWholeBox)
{
    auto& selection = Selection(CClearSelection::kRectangle);
    user.Drag(container, CPoint(10, 10), CPoint(50, 30));
    EXPECT_EQ(TakeEvents(), "press release release change");
    EXPECT_EQ(changes.back().ptStart, CPoint(10, 10));
    EXPECT_EQ(changes.back().ptEnd, CPoint(50, 30));
    EXPECT_EQ(changes.back().nExtent, 0);
    const auto [place, pixels] = MaskOf(selection);
    EXPECT_EQ(place, CRect(10, 10, 50, 30));
    // Right and bottom lie outside the box: 50 - 10 by 30 - 10 makes 800 bytes, all of them set.
    EXPECT_EQ(pixels, std::vector<BYTE>(40 * 20, 255));
    EXPECT_EQ(::GetCapture(), nullptr);

    // Passing false keeps the two points and reads them as a circle. The second is 40 across and
    // 20 down from the first; the expected radius is 40, not the diagonal of about 45, so the box
    // runs from 10 - 40 - 1 = -31 to 10 + 40 + 1 = 51.
    selection.SetSelectionType(CClearSelection::kCircle, false);
    EXPECT_EQ(selection.GetPointCount(), 2);
    EXPECT_EQ(selection.GetBoundingRect(), CRect(-31, -31, 51, 51)) << "radius 40 about the first point, plus 1";
    CRowIterator none;
    EXPECT_FALSE(selection.GetSelectionIterator(none)) << "a circle has no mask";
    selection.SetSelectionType(CClearSelection::kCircle, true);
    EXPECT_EQ(selection.GetPointCount(), 0);
}

TEST_F(ClearSelectionTest, AFreeHandMaskIsTheOutlineFilledByTheAlternateRule)
{
    auto& selection = Selection(CClearSelection::kFreeHand);
    // A bow tie: its two halves are inside, and a star's middle would be outside.
    const CPoint outline[] = {{20, 10}, {60, 40}, {60, 10}, {20, 40}, {25, 20}};
    // An index past the end appends, so 10 to 14 store the five points in order and without gaps.
    for (int i = 0; i < std::ssize(outline); ++i)
        selection.ReplacePoint(outline[i], 10 + i);
    const auto [place, pixels] = MaskOf(selection);
    ASSERT_EQ(place, CRect(20, 10, 60, 40));
    CRgn region;
    // GDI fills the same polygon and serves as the reference for each pixel of the mask.
    ASSERT_TRUE(region.CreatePolygonRgn(outline, std::ssize(outline), ALTERNATE));
    int inside = 0;
    for (int y = place.top; y < place.bottom; ++y)
    {
        for (int x = place.left; x < place.right; ++x)
        {
            const BYTE expected = region.PtInRegion(CPoint(x, y)) ? 255 : 0;
            // Pixel (21, 11) is found at (11 - 10) * 40 + 21 - 20 = 41.
            ASSERT_EQ(pixels[(y - place.top) * place.Width() + x - place.left], expected) << x << ", " << y;
            inside += expected != 0;
        }
    }
    // The box has 40 * 30 = 1200 pixels, and at least 101 must be inside and 101 outside. A region
    // that is all empty or all filled would agree with an equally plain mask and prove nothing.
    EXPECT_GT(inside, 100);
    EXPECT_LT(inside, place.Width() * place.Height() - 100);

    selection.Clear();
    selection.ReplacePoint(CPoint(10, 10), 0);
    selection.ReplacePoint(CPoint(50, 10), 1);
    // Both points have y = 10, so the box is 40 wide and 0 high. The mask then shrinks to one set
    // pixel at its corner instead of a strip of 40.
    const auto [flat, pixel] = MaskOf(selection);
    EXPECT_EQ(flat, CRect(10, 10, 11, 11)) << "a flat outline has an empty box";
    EXPECT_EQ(pixel, std::vector<BYTE>{255});
}

TEST_F(ClearSelectionTest, AFreeHandDragTakesEveryNewPointAndClosesOnRelease)
{
    auto& selection = Selection(CClearSelection::kFreeHand);
    user.MoveTo(container, CPoint(100, 100));
    user.Press();
    for (const CPoint point : {CPoint(150, 100), CPoint(150, 100), CPoint(150, 150), CPoint(500, 500)})
        user.MoveTo(container, point);
    user.Release();
    // Closing stores no extra point: the list ends with the last one dragged to.
    EXPECT_EQ(PointsOf(selection), (std::vector<CPoint>{{100, 100}, {150, 100}, {150, 150}, {399, 299}}))
        << "a repeat is skipped, and a point outside is pulled in";
    EXPECT_EQ(changes.back().ptStart, CPoint(100, 100)) << "the box's corner";
    EXPECT_EQ(changes.back().ptEnd, CPoint(399, 299)) << "the last point";
}

TEST_F(ClearSelectionTest, AClickOnALineBringsThePreviousLineBack)
{
    auto& selection = Selection(CClearSelection::kLine);
    user.Drag(container, CPoint(100, 100), CPoint(200, 100));
    const std::vector<CPoint> line{{100, 100}, {200, 100}};
    ASSERT_EQ(PointsOf(selection), line);

    // The press starts a new line at (150, 150), but a release this close to it restores the
    // stored line. The limit is checked from both sides below: 10 pixels restore, 11 replace.
    user.Click(container, CPoint(150, 150));
    EXPECT_EQ(PointsOf(selection), line);
    user.Drag(container, CPoint(150, 150), CPoint(160, 150));
    EXPECT_EQ(PointsOf(selection), line) << "10 pixels is still a click";
    user.Drag(container, CPoint(150, 150), CPoint(161, 150));
    EXPECT_EQ(PointsOf(selection), (std::vector<CPoint>{{150, 150}, {161, 150}}));

    user.MoveTo(container, CPoint(300, 250));
    user.HoldKey(VK_SHIFT); // after the move, which would put the modifiers back as the display has them
    user.Press();
    user.Release();
    user.ReleaseKey(VK_SHIFT);
    EXPECT_EQ(PointsOf(selection), (std::vector<CPoint>{{150, 150}, {161, 150}}))
        << "Shift and a click without a move: the previous line, with nothing added";
}

TEST_F(ClearSelectionTest, ShiftSnapsALineToEighthsOfATurn)
{
    // Offsets from (100, 100): (40, 10) is about 14 degrees and goes to the horizontal, (40, 30)
    // about 37 and goes to the diagonal, (10, 40) about 76 and goes to the vertical. The diagonal
    // case keeps the shorter side, 30, for both axes.
    const struct
    {
        CPoint to, stored;
    } cases[] = {{{140, 110}, {140, 100}}, {{140, 130}, {130, 130}}, {{110, 140}, {100, 140}}};
    auto& selection = Selection(CClearSelection::kLine);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.to.x);
        // Each drag has to be longer than a click's 10 pixels, or the release would bring back the
        // line of the previous case.
        user.MoveTo(container, CPoint(100, 100));
        user.Press();
        user.MoveTo(container, c.to);
        // Moving the pointer lets the display put the modifiers back as it has them, so Shift goes down last and
        // the line is drawn once more.
        user.HoldKey(VK_SHIFT);
        // RDW_UPDATENOW paints before this call returns, so the line has been redrawn with Shift
        // down by the time the button goes up.
        container.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        user.Release();
        user.ReleaseKey(VK_SHIFT);
        EXPECT_EQ(PointsOf(selection), (std::vector<CPoint>{{100, 100}, c.stored}));
    }
}

TEST_F(ClearSelectionTest, APolygonTakesAVertexPerReleaseAndEndsOnADoubleClick)
{
    auto& selection = Selection(CClearSelection::kPolygon);
    for (const CPoint vertex : {CPoint(100, 100), CPoint(200, 100), CPoint(150, 200)})
        user.Click(container, vertex);
    EXPECT_EQ(::GetCapture(), container.GetSafeHwnd()) << "drawing";
    TakeEvents();
    user.DoubleClick(container, CPoint(150, 200));
    const std::vector<CPoint> triangle{{100, 100}, {200, 100}, {150, 200}};
    EXPECT_EQ(PointsOf(selection), triangle);
    EXPECT_EQ(std::ranges::count(changes, &selection, &SClearControlChange::pControl), 1);
    EXPECT_EQ(changes.back().ptStart, CPoint(100, 100));
    // No vertex lies at (200, 200): x comes from the second and y from the third. The end is the
    // box's corner here, while a free-hand figure reports its last point.
    EXPECT_EQ(changes.back().ptEnd, CPoint(200, 200));
    EXPECT_EQ(::GetCapture(), container.GetSafeHwnd()) << "the release after the double click starts again";
    EXPECT_EQ(PointsOf(selection), triangle) << "its point repeats the last vertex";

    changes.clear();
    // Each right click takes one vertex back, although the pointer is far from all three, so the
    // third click empties the list.
    for (int i = 0; i < 3; ++i)
        user.Click(container, CPoint(20, 20), EButton::Right);
    EXPECT_EQ(selection.GetPointCount(), 0);
    EXPECT_EQ(changes.size(), 1u) << "the last vertex taken back ends the figure";
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ClearSelectionTest, PointsByIndexStayInsideTheList)
{
    auto& selection = Added(new CMovableSelection(&container, CClearSelection::kFreeHand));
    for (int i = 0; i < 5; ++i)
        selection.ReplacePoint(CPoint(10 * i, i), 99);
    // A negative index is ignored, while 2 is inside the list and overwrites (20, 2), so the count
    // stays 5.
    selection.ReplacePoint(CPoint(1000, 1000), -1);
    selection.ReplacePoint(CPoint(7, 7), 2);
    EXPECT_EQ(selection.GetPointCount(), 5);
    POINT two[2]{};
    EXPECT_EQ(selection.GetPoints(two, 2), 2);
    EXPECT_EQ(CPoint(two[1]), CPoint(10, 1));
    EXPECT_EQ(selection.GetBoundingRect(), CRect(0, 0, 41, 8)) << "the largest coordinates, and one more";

    // StartMove() sets the point that moves are measured from. Indexes 5 and -1 are outside the
    // list and must leave this reference alone too: had they advanced it to (3, 3), the valid move
    // to (3, 3) would have shifted point 4 by nothing.
    selection.StartMove(CPoint(0, 0));
    selection.MoveSelection(5, CPoint(3, 3));
    selection.MoveSelection(-1, CPoint(3, 3));
    EXPECT_EQ(PointsOf(selection)[4], CPoint(40, 4));
    selection.MoveSelection(4, CPoint(3, 3));
    EXPECT_EQ(PointsOf(selection)[4], CPoint(43, 7));
    // The move before left the reference at (3, 3), so going on to (4, 3) shifts the whole figure
    // by (1, 0).
    selection.MoveSelection(CPoint(4, 3));
    EXPECT_EQ(PointsOf(selection)[0], CPoint(1, 0));
}

TEST_F(ClearSelectionTest, TheSelectionShowsItsCursorAndAnInactiveOneIgnoresTheMouse)
{
    auto& selection = Selection(CClearSelection::kRectangle);
    selection.SetCursor(IDC_CROSS);
    user.MoveTo(container, CPoint(100, 100));
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_CROSS));
    selection.Activate(false);
    user.Drag(container, CPoint(10, 10), CPoint(50, 30));
    EXPECT_EQ(selection.GetPointCount(), 0);
    EXPECT_EQ(TakeEvents(), "press release") << "claimed all the same";
}

TEST_F(ClearSelectionTest, AnEmptyControlTakesEveryMessageAndReportsWhereTheButtonWentUp)
{
    // Added before the rectangle selection, and still the one that gets the drag: the only change
    // comes from it.
    auto& empty = Added(new CEmptyContainerPoints(&container, 0));
    Selection(CClearSelection::kRectangle);
    user.Drag(container, CPoint(10, 10), CPoint(30, 40));
    EXPECT_EQ(TakeEvents(), "press release change");
    EXPECT_EQ(changes.back().pControl, &empty);
    EXPECT_EQ(changes.back().ptStart, CPoint(30, 40));
    EXPECT_EQ(::GetCapture(), nullptr);
}
} // namespace

namespace
{
TEST_F(ClearSelectionTest, AnOutlineTouchedUpStrokeByStrokeLooksAsWhenDrawnWhole)
{
    Selection(CClearSelection::kFreeHand);
    user.MoveTo(container, CPoint(100, 100));
    user.Press();
    for (const CPoint point : {CPoint(180, 90), CPoint(250, 160), CPoint(120, 200), CPoint(200, 100), CPoint(90, 150)})
        user.MoveTo(container, point);
    // Taken with the button still down, so the picture built up over the moves is compared before
    // the closing stroke exists.
    const std::vector<COLORREF> drawing = PixelsOf(container);
    parent.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(PixelsOf(container), drawing) << "no stroke is missing or left behind";
    user.Release();
    const std::vector<COLORREF> closed = PixelsOf(container);
    // Without this check the last comparison could pass with no closing stroke drawn at all.
    EXPECT_NE(closed, drawing) << "closed back to its first point";
    parent.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(PixelsOf(container), closed);
}
} // namespace

namespace
{
/// Whether the point of the window's client is waiting to be painted.
bool AwaitsPainting(const CWnd& window, CPoint point)
{
    CRgn update;
    // GetUpdateRgn() fills a region that already exists, so an empty one is made for it, and the
    // CRgn deletes the handle on return. With nothing to paint the region stays empty and no point
    // lies in it.
    update.Attach(::CreateRectRgn(0, 0, 0, 0));
    ::GetUpdateRgn(window, update, FALSE);
    return update.PtInRegion(point);
}

TEST_F(ClearSelectionTest, AFreeHandMoveRepaintsTheWholeOutline)
{
    auto& selection = Selection(CClearSelection::kFreeHand);
    const CPoint start(100, 100);
    user.MoveTo(container, start);
    user.Press();
    for (const CPoint point : {CPoint(300, 100), CPoint(300, 250)})
        user.MoveTo(container, point);
    // Everything pending is painted first; otherwise the update regions read below could stem from
    // the earlier moves.
    container.UpdateWindow();
    parent.UpdateWindow();

    // Sent and not posted: the handler has run when the call returns, and no queued paint message
    // was dispatched that would empty the update region.
    container.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(310, 260));
    ASSERT_EQ(selection.GetPointCount(), 4);
    const CRect figure = container.BackgroundToClient(selection.GetBoundingRect());
    CPoint farFromTheStroke = container.BackgroundToClient(start);
    EXPECT_TRUE(AwaitsPainting(container, farFromTheStroke)) << "the outline's first point, far from the new stroke";
    // The box ends one past the largest coordinates, so one step back gives a point inside it, at
    // the end of the new stroke.
    EXPECT_TRUE(AwaitsPainting(container, figure.BottomRight() - CSize(1, 1)));
    ::MapWindowPoints(container, parent, &farFromTheStroke, 1);
    EXPECT_TRUE(AwaitsPainting(parent, farFromTheStroke)) << "the image under it too";
    user.Release();
}
} // namespace
