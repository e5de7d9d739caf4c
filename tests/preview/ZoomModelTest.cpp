#include "preview/zoom/ZoomStandard.h"
#include "tests/support/ControlTest.h"

namespace
{
TEST(ZoomStandardTest, LevelsRunFromAHundredthToFiftyInRoundedSteps)
{
    const std::vector<double> expected = {0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.12, 0.15, 0.2, 0.25,
                                          0.3,  0.4,  0.5,  0.6,  0.8,  1,    1.2,  1.5, 2,    2.5,  3,   4,
                                          5,    6,    8,    10,   12,   15,   20,   25,  30,   40,   50};
    EXPECT_EQ(CZoomStandard::GetStandardLevels(), expected);
}

TEST(ZoomStandardTest, StepsStopAtTheBestFitOnTheWayBothWays)
{
    const struct
    {
        double zoom, fit;
        bool in;
        double result;
    } cases[] = {
        {0.95, 0, true, 1.0},
        {50, 0, true, 50},
        {0.01, 0, false, 0.01},
        {1.0, 0, false, 0.8},
        {0.4, 0.33, false, 0.33},
        {0.3, 0.33, true, 0.33},
        {0.33, 0.33, true, 0.4},
        {0.33, 0.33, false, 0.3},
        // A fit within a thousandth of the zoom is passed on the way out.
        {0.3305, 0.33, false, 0.3},
    };
    for (const auto& c : cases)
    {
        CZoomStandard zoom(1.0);
        if (c.fit != 0)
            zoom.CalcFitZoom(CSize(1000, 1000), CSize(static_cast<int>(c.fit * 1000), 1000), 50);
        zoom.SetZoom(c.zoom);
        const double result = c.in ? zoom.ZoomIn(true) : zoom.ZoomOut(true);
        EXPECT_DOUBLE_EQ(result, c.result) << c.zoom << (c.in ? " in" : " out") << " with fit " << c.fit;
        EXPECT_DOUBLE_EQ(zoom.GetZoom(), c.result);
    }
}

TEST(ZoomStandardTest, BestFitTakesTheTighterSideAndTheCap)
{
    CZoomStandard zoom(1.0);
    EXPECT_DOUBLE_EQ(zoom.CalcFitZoom(CSize(400, 100), CSize(200, 200), 50), 0.5);
    EXPECT_DOUBLE_EQ(zoom.GetFitZoom(), 0.5);
    EXPECT_DOUBLE_EQ(zoom.CalcFitZoom(CSize(0, 0), CSize(200, 100), 50), 50);
    EXPECT_DOUBLE_EQ(zoom.CalcFitZoom(CSize(0, 0), CSize(0, 0), 50), 0);
    EXPECT_DOUBLE_EQ(zoom.CalcFitZoom(CSize(400, 300), CSize(0, 0), 50), 0);
    EXPECT_DOUBLE_EQ(zoom.GetZoom(), 1.0);
}

/// Two panes of 200 x 150 side by side, 10 pixels apart.
SZoomLayoutInput SideBySide(double zoom, CSize image, CPoint centre)
{
    SZoomLayoutInput input;
    input.zoom = zoom;
    input.image = image;
    input.centre = centre;
    input.originalPane = CRect(10, 10, 210, 160);
    input.effectPane = CRect(220, 10, 420, 160);
    input.display = input.effectPane;
    return input;
}

TEST(ZoomLayoutTest, BoundsStayInsideTheImageAndASmallImageIsCentred)
{
    const struct
    {
        double zoom;
        CSize image;
        CPoint centre;
        CRect bounds, effect, original;
        CPoint overlay;
    } cases[] = {
        // At 100% the centre sits in the middle of the bounds.
        {1.0, {1000, 800}, {500, 400}, {400, 325, 600, 475}, {220, 10, 420, 160}, {10, 10, 210, 160}, {400, 325}},
        // A centre near an edge is pushed inside.
        {1.0, {1000, 800}, {20, 790}, {0, 650, 200, 800}, {220, 10, 420, 160}, {10, 10, 210, 160}, {0, 650}},
        // At 200% the bounds are half the pane, rounded up.
        {2.0, {1000, 800}, {500, 400}, {450, 363, 550, 438}, {220, 10, 420, 160}, {10, 10, 210, 160}, {450, 363}},
        // The whole image fits: shown whole, centred in both panes; the overlay origin centres too.
        {0.5, {200, 100}, {100, 50}, {0, 0, 200, 100}, {270, 60, 370, 110}, {60, 60, 160, 110}, {-100, -100}},
        // Wide but short: clamped across, centred down.
        {1.0, {1000, 50}, {900, 25}, {800, 0, 1000, 50}, {220, 60, 420, 110}, {10, 60, 210, 110}, {800, -50}},
    };
    for (const auto& c : cases)
    {
        SZoomLayout layout;
        ASSERT_TRUE(LayOutZoom(SideBySide(c.zoom, c.image, c.centre), layout));
        EXPECT_EQ(layout.bounds, c.bounds) << c.zoom << " " << c.centre.x;
        EXPECT_EQ(layout.effect, c.effect) << c.zoom << " " << c.centre.x;
        EXPECT_EQ(layout.original, c.original) << c.zoom << " " << c.centre.x;
        EXPECT_EQ(layout.overlayOrigin, c.overlay) << c.zoom << " " << c.centre.x;
    }
}

TEST(ZoomLayoutTest, AZoomOfZeroLaysNothingOutAndAOnePixelImageStillHasASize)
{
    SZoomLayout layout;
    layout.bounds = CRect(1, 2, 3, 4);
    EXPECT_FALSE(LayOutZoom(SideBySide(0, {640, 480}, {320, 240}), layout));
    EXPECT_EQ(layout.bounds, CRect(1, 2, 3, 4));
    EXPECT_EQ(layout.zoomed, CSize(1, 1));

    ASSERT_TRUE(LayOutZoom(SideBySide(0.01, {1, 1}, {0, 0}), layout));
    EXPECT_EQ(layout.zoomed, CSize(1, 1));
    EXPECT_EQ(layout.bounds, CRect(0, 0, 1, 1));
}

TEST(ZoomLayoutTest, SplitViewShowsHalfTheImageInEachPane)
{
    SZoomLayoutInput input = SideBySide(0.5, {200, 100}, {100, 50});
    input.mode = EPreviewMode::SplitView;
    input.display = CRect(input.originalPane.left, 10, input.effectPane.right, 160);
    SZoomLayout layout;
    ASSERT_TRUE(LayOutZoom(input, layout));
    EXPECT_EQ(layout.effect, CRect(220, 60, 270, 110));
    EXPECT_EQ(layout.original, CRect(160, 60, 210, 110));
    // With no width before, a centre near the edge keeps its place rather than dividing by 0.
    input = SideBySide(1.0, {2000, 100}, {10, 50});
    input.mode = EPreviewMode::SplitView;
    input.previousBoundsWidth = 0;
    ASSERT_TRUE(LayOutZoom(input, layout));
    EXPECT_EQ(layout.bounds.left, 0);
}

TEST(ZoomLayoutTest, PanStepsAreEvenAndNeverLeaveTheImage)
{
    const CRect start(100, 100, 300, 250);
    const CSize image(1000, 800);
    const struct
    {
        CPoint cursor;
        double zoom;
        CRect bounds;
    } cases[] = {
        {{47, 50}, 1.0, {104, 100, 304, 250}}, // 3 pixels to the left move the view 4 to the right
        {{53, 50}, 1.0, {96, 100, 296, 250}},  // and 3 to the right 4 to the left
        {{40, 60}, 2.0, {106, 94, 306, 244}},  // in image pixels: 10 / 2 = 5, made 6
        {{5000, 5000}, 1.0, {0, 0, 200, 150}}, // far away: at the corner
        {{-5000, -5000}, 1.0, {800, 650, 1000, 800}}, {{47, 50}, 0.0, {100, 100, 300, 250}}, // no zoom, no move
    };
    for (const auto& c : cases)
        EXPECT_EQ(PanBounds(start, CPoint(50, 50), c.cursor, c.zoom, image), c.bounds) << c.cursor.x << " " << c.zoom;

    EXPECT_EQ(MoveBoundsInImage(start, CSize(-150, 600), image), CRect(0, 650, 200, 800));
}

TEST(ZoomLayoutTest, ImageAndPaneCoordinatesConvertBothWays)
{
    const CRect bounds(400, 300, 600, 375);
    const CRect pane(220, 10, 420, 160);
    EXPECT_EQ(ImageToPane(CPoint(400, 300), bounds, pane, 2.0), CPoint(220, 10));
    EXPECT_EQ(ImageToPane(CPoint(450, 310), bounds, pane, 2.0), CPoint(320, 30));
    EXPECT_EQ(PaneToImage(CPoint(321, 31), bounds, pane, 2.0), CPoint(450, 310));
    EXPECT_EQ(PaneToImage(CPoint(219, 9), bounds, pane, 2.0), CPoint(399, 299));
    EXPECT_EQ(PaneToImage(CPoint(300, 100), bounds, pane, 0.0), CPoint(400, 300));
    // At or above 100% a round trip lands on the same image pixel.
    for (double zoom : {1.0, 3.0, 8.0})
        for (CPoint image : {CPoint(400, 300), CPoint(457, 333), CPoint(599, 374)})
            EXPECT_EQ(PaneToImage(ImageToPane(image, bounds, pane, zoom), bounds, pane, zoom), image) << zoom;
}
} // namespace
