/*
 * Checks an exposure scale and the marks under it, first as plain arithmetic and then as a control
 * on the screen. An exposure, an interval and a count give a series of targets, and each target is
 * marked under the scale value nearest to it, so targets beyond the ends share the end value. The
 * control tests compare the reported rectangles with the scale positions and read pixels to see
 * that the drawing follows. The colour style belongs to one manager shared by the tests, so the
 * fixture puts it back.
 */
#include "colour/ramps/EVIndicatorCtrl.h"
#include "colour/ramps/EVScale.h"

#include "tests/support/ControlTest.h"
#include "xui/Colours.h"

#include <map>
#include <vector>

namespace
{
constexpr int kId = 10;
constexpr COLORREF kLightBackground = RGB(0xF5, 0xF5, 0xF5);
constexpr COLORREF kLightAccent = RGB(0x2F, 0x6F, 0xD0);
constexpr COLORREF kDarkBackground = RGB(0x2B, 0x2F, 0x36);

class EVIndicatorCtrlTest : public CControlTest
{
protected:
    // Runs even when a failed ASSERT ends the test early, so the next test starts with style 0.
    ~EVIndicatorCtrlTest() override { CXVisualColorManager::GetInstance()->SetColorStyle(0); }

    CEVIndicatorCtrl& Show()
    {
        EXPECT_TRUE(scale.Create(L"", WS_CHILD | WS_VISIBLE, CRect(CPoint(40, 40), CSize(240, 30)), &parent, kId));
        return scale;
    }

    /// The colour in the middle of the bottom row of a mark.
    COLORREF MarkColourAt(const CRect& mark) { return PixelAt(scale, {mark.CenterPoint().x, mark.bottom - 1}); }

    /// The centres of the scale values under which marks are drawn.
    std::vector<double> MarkedValues() const
    {
        // A mark belongs to the value whose centre has the same x. Two targets under one value
        // give it twice, as with -3, -3, -2 for an exposure of -3.
        std::vector<double> marked;
        for (const CRect& mark : scale.GetMarkRects())
        {
            for (const double value : CEVIndicatorCtrl::kScaleValues)
            {
                if (scale.GetPosition(value).CenterPoint().x == mark.CenterPoint().x)
                    marked.push_back(value);
            }
        }
        return marked;
    }

    CEVIndicatorCtrl scale;
};

TEST(EVScaleTest, TheScaleIsCentredAndAnExposureMarkedUnderItsNearestValue)
{
    const SEVScaleSizes sizes{.number = {10, 12}, .point = {4, 12}, .mark = {6, 5}, .endSymbol = {8, 12}};
    const double values[] = {-1, -0.5, 0};
    // The row is 8 + 10 + 4 + 10 + 8 = 40 wide, so it starts at (100 - 40) / 2 = 30. The value
    // -0.5 takes the narrow point size, the whole numbers the wide one.
    const SEVScaleLayout layout = LayOutEVScale(CSize(100, 30), sizes, values);
    EXPECT_EQ(layout.leftEnd, CRect(30, 5, 38, 17));
    EXPECT_EQ(layout.positions,
              (std::map<double, CRect>{{-1, {38, 5, 48, 17}}, {-0.5, {48, 5, 52, 17}}, {0, {52, 5, 62, 17}}}));
    EXPECT_EQ(layout.rightEnd, CRect(62, 5, 70, 17));

    const struct
    {
        double exposure, nearest;
        CRect mark;
    } cases[] = {
        {-0.75, -1, {40, 20, 46, 25}}, // of two as near, the smaller
        {-0.6, -0.5, {47, 20, 53, 25}},
        {5, 0, {54, 20, 60, 25}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.exposure);
        EXPECT_EQ(layout.NearestValue(c.exposure), c.nearest);
        // The mark is centred under the nearest value, not at the exposure itself: -0.6 goes to
        // -0.5, whose centre is x = 50, so a mark 6 wide runs from 47 to 53.
        EXPECT_EQ(layout.MarkRect(c.exposure, sizes.mark), c.mark);
    }
    // A layout without positions has no nearest value to offer and answers 0.
    EXPECT_EQ(SEVScaleLayout().NearestValue(1), 0);
}

TEST(EVScaleTest, ASeriesNeedsAPositiveIntervalAndACount)
{
    const struct
    {
        double exposure, interval;
        int count;
        std::vector<double> series;
    } cases[] = {
        {0.3, 1, 3, {-0.7, 0.3, 1.3}}, {0, 0.3, 4, {-0.6, -0.3, 0, 0.3}}, {1, 0, 3, {}}, {1, -1, 3, {}}, {1, 1, 0, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.exposure << " by " << c.interval << " x " << c.count);
        EXPECT_EQ(BracketedExposures(c.exposure, c.interval, c.count), c.series);
    }
}

TEST_F(EVIndicatorCtrlTest, TheSeriesIsMarkedUnderTheNearestScaleValues)
{
    CEVIndicatorCtrl& shown = Show();
    const struct
    {
        double exposure;
        std::vector<double> targets, marked;
    } cases[] = {
        {0.3, {-0.7, 0.3, 1.3}, {-0.7, 0.3, 1.3}},
        {-3, {-4, -3, -2}, {-3, -3, -2}},
        {3, {2, 3, 4}, {2, 3, 3}},
    };
    shown.SetInterval(1);
    shown.SetCount(3);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.exposure);
        shown.SetExposure(c.exposure);
        EXPECT_EQ(shown.GetExposure(), c.exposure);
        EXPECT_EQ(shown.GetTargets(), c.targets);
        EXPECT_EQ(MarkedValues(), c.marked);
    }
    // A refused exposure leaves the one from the last case in place.
    shown.SetExposure(0.5);
    EXPECT_EQ(shown.GetExposure(), 3) << "not a scale value";
}

TEST_F(EVIndicatorCtrlTest, TheExposureIsHighlightedAndMarksComeAndGo)
{
    CEVIndicatorCtrl& shown = Show();
    shown.SetExposure(0);
    shown.SetInterval(1);
    shown.SetCount(3);
    const CRect zero = shown.GetPosition(0);
    // A point just inside the corner shows the background of the number and not its digits.
    EXPECT_EQ(PixelAt(shown, zero.TopLeft() + CSize(1, 1)), kLightAccent) << "the highlight behind the number";
    EXPECT_EQ(PixelAt(shown, shown.GetPosition(1).TopLeft() + CSize(1, 1)), kLightBackground);
    // Copied while the marks are showing, because the loop below has to look at these places after
    // the marks have gone.
    const std::vector<CRect> marks = shown.GetMarkRects();
    ASSERT_EQ(marks.size(), 3u);
    for (const CRect& mark : marks)
        EXPECT_EQ(MarkColourAt(mark), kLightAccent);

    for (const auto& [interval, count] : {std::pair(0.0, 3), {1.0, 0}})
    {
        SCOPED_TRACE(testing::Message() << "interval " << interval << ", count " << count);
        shown.SetInterval(interval);
        shown.SetCount(count);
        EXPECT_TRUE(shown.GetTargets().empty());
        for (const CRect& mark : marks)
            EXPECT_EQ(MarkColourAt(mark), kLightBackground) << "no mark is left";
        // Brings the marks back for the next round, which would otherwise find them gone before it
        // had changed anything.
        shown.SetInterval(1);
        shown.SetCount(3);
    }
}

TEST_F(EVIndicatorCtrlTest, ATargetThatADerivedScaleAddsIsMarkedAtOnce)
{
    // The using declaration makes the inherited method callable from the test.
    struct CDerivedScale : CEVIndicatorCtrl
    {
        using CEVIndicatorCtrl::AddGenerateExposure;
    } derived;
    ASSERT_TRUE(derived.Create(L"", WS_CHILD | WS_VISIBLE, CRect(CPoint(40, 40), CSize(240, 30)), &parent, kId));
    derived.SetExposure(0);
    ASSERT_TRUE(derived.GetTargets().empty());
    derived.AddGenerateExposure(2.3);
    ASSERT_EQ(derived.GetMarkRects().size(), 1u);
    const CRect mark = derived.GetMarkRects().front();
    EXPECT_EQ(PixelAt(derived, {mark.CenterPoint().x, mark.bottom - 1}), kLightAccent);
}

// Style 7 comes straight after the dark style 1, so the light background shows that the first
// style's pictures were loaded and not that the old ones stayed. GetColorStyle still reports 7.
TEST_F(EVIndicatorCtrlTest, AChangeOfColourStyleLoadsItsPictures)
{
    CEVIndicatorCtrl& shown = Show();
    shown.SetCount(1);
    const CPoint corner(1, 1);
    EXPECT_EQ(PixelAt(shown, corner), kLightBackground);

    const struct
    {
        int style;
        COLORREF background;
    } cases[] = {{1, kDarkBackground}, {7, kLightBackground}, {3, RGB(0, 0, 0)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        CXVisualColorManager::GetInstance()->SetColorStyle(c.style);
        // Windows sends this message to top-level windows, so the test passes it to the child
        // control itself.
        shown.SendMessage(WM_SYSCOLORCHANGE);
        EXPECT_EQ(shown.GetColorStyle(), c.style);
        EXPECT_EQ(PixelAt(shown, corner), c.background) << "a style without pictures shows the first one's";
    }
}
} // namespace
