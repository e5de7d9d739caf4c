/*
 * Drags the handles of a two- or three-handled level slider with the mouse and checks levels,
 * limits, messages and leftover pixels. Show builds a new slider of a chosen width, and the tests
 * aim at its handles by pixel. Levels and pixels are converted with truncation both ways, so an
 * expected level is often a little off the round number.
 */
#include "numedit/sliders/SliderBGW.h"

#include "tests/support/ControlTest.h"

namespace
{
constexpr int kId = 10;
constexpr int kMiddle = 10;

class SliderBGWTest : public CControlTest
{
protected:
    /// At this width, levels 0, 128 and 255 lie at x = 5, 49 and 94.
    CSliderBGW& Show(bool grey, int width = 100)
    {
        // Destroys the previous slider, so a reference from an earlier Show must not be used after
        // this.
        m_slider.emplace();
        parent.AddPlaceholder(kId, CRect(CPoint(100, 50), CSize(width, 2 * kMiddle)));
        EXPECT_TRUE(m_slider->Create(&parent, kId, grey));
        user.Settle();
        return *m_slider;
    }

private:
    std::optional<CSliderBGW> m_slider;
};

TEST_F(SliderBGWTest, HandlesStayBetweenTheirLimits)
{
    // The track is 89 pixels long from x = 5, so x = 49 gives 44 * 255 / 89 = 126, not 128.
    // Neighbours stay 5 pixels apart: black stops at x = 44, level 111. The grey range is applied
    // in pixels too: 150 lies at x = 57, which reads back as 148, and 100 at x = 39, which gives
    // 97.
    const struct
    {
        const char* what;
        bool grey;
        std::pair<int, int> greyRange;
        int from, to, index, level;
    } cases[] = {
        {"a click takes the pixel's level", true, {0, 255}, 49, 49, 1, 126},
        {"black stops before grey", true, {0, 255}, 5, 90, 0, 111},
        {"grey stops before white", true, {0, 255}, 49, 150, 1, 240},
        {"white stops after grey", true, {0, 255}, 94, -30, 2, 140},
        {"grey keeps its range far to the right", true, {100, 150}, 49, 150, 1, 148},
        {"grey keeps its range far to the left", true, {100, 150}, 49, -30, 1, 97},
        {"the second of two reaches the end", false, {0, 255}, 49, 150, 1, 255},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CSliderBGW& slider = Show(c.grey);
        slider.SetGreyRange(c.greyRange.first, c.greyRange.second, /*redraw=*/true);
        user.Drag(slider, {c.from, kMiddle}, {c.to, kMiddle});
        EXPECT_EQ(slider.GetLastIndex(), c.index);
        EXPECT_EQ(slider.GetPos(c.index), c.level);
        EXPECT_EQ(slider.GetDragIndex(), -1);
        EXPECT_TRUE(parent.TakeNotifications(kId).ends_with("WM_COMMAND(1)"));

        // A full repaint must match what the drag left on the screen.
        const auto afterDrag = PixelsOf(slider);
        slider.Invalidate();
        EXPECT_TRUE(afterDrag == PixelsOf(slider)) << "the drag left a trail";
    }
}

TEST_F(SliderBGWTest, ANeighbourNearTheEndDoesNotPushAHandleOutOfTheRange)
{
    CSliderBGW& slider = Show(/*grey=*/true);
    // Level 4 lies at x = 6, so five pixels before it is x = 1, left of the track; black must
    // still end at 0 and not at a negative level.
    slider.SetPos(1, 4, /*redraw=*/true);
    user.Drag(slider, {5, kMiddle}, {30, kMiddle});
    EXPECT_EQ(slider.GetLastIndex(), 0);
    EXPECT_EQ(slider.GetPos(0), 0);
}

TEST_F(SliderBGWTest, OnlyAHeldHandleMoves)
{
    CSliderBGW& slider = Show(/*grey=*/true);
    EXPECT_EQ(PixelAt(slider, {49, kMiddle}), RGB(128, 128, 128));
    // Five pixels from the grey handle's middle is already too far to catch it.
    user.Drag(slider, {54, kMiddle}, {70, kMiddle});
    EXPECT_EQ(parent.TakeNotifications(), "");

    user.MoveTo(slider, CPoint(49, kMiddle));
    user.Press();
    EXPECT_EQ(slider.GetDragIndex(), 1);
    ::ReleaseCapture();
    user.MoveTo(slider, CPoint(70, kMiddle));
    user.Release();
    // Still 128: taking the level from the pixel, even at x = 49, would have changed it.
    EXPECT_EQ(slider.GetPos(1), 128);
}

TEST_F(SliderBGWTest, AnEmptyRangeOrTrackGivesTheMinimum)
{
    // The first pair has a range of one level, 7 to 7. In the second the track runs from x = 5 to
    // 11 - 6 = 5 and has no length. Either would put a zero into the conversion between pixels and
    // levels.
    for (const auto& [width, maximum] : {std::pair(100, 7), std::pair(11, 255)})
    {
        CSliderBGW& slider = Show(/*grey=*/false, width);
        slider.SetRange(7, maximum, /*redraw=*/true);
        user.Drag(slider, {5, kMiddle}, {60, kMiddle});
        EXPECT_EQ(slider.GetPos(0), 7);
    }
}
} // namespace
