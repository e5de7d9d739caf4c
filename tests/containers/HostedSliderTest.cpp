/*
 * Drives a slider through its setters, keys, mouse and wheel, and compares its value and the text
 * log of what the dialog heard. Tests get their slider from ShowSlider, which builds a line with
 * one slider and throws away the log so far. Several tests delete the line, or disable or hide the
 * slider, in the middle of a press, and then check that neither the container nor Windows still
 * holds the mouse capture.
 */
#include "containers/hosted/HostedSlider.h"
#include "framework/DeviceContext.h"
#include "gallery/pictures/hosted/HostedPictureIds.h"
#include "tests/containers/HostedFixture.h"

namespace
{
/// 103 pixels wide: a click at x gives the value x, from 1 to 100.
constexpr CRect kSliderRect{10, 2, 113, 22};
/// The thumb picture's colour.
constexpr COLORREF kThumbColour = RGB(0x2F, 0x6F, 0xD0);

class HostedSliderTest : public CHostedFixture
{
protected:
    // The thumb ids are set on the class, not on one slider, so the destructor puts back -1 to
    // keep this picture out of later tests.
    HostedSliderTest() { CHostedSlider::SetThumbBmpIDs(IDB_HOSTED_SLIDER_THUMB, IDB_HOSTED_SLIDER_THUMB_MASK); }
    ~HostedSliderTest() override
    {
        CHostedSlider::SetThumbBmpIDs(-1, -1);
        CHostedOpacitySlider::FreeBackgroundGradient();
    }

    CHostedSlider& ShowSlider(EControlType type = kControlSlider)
    {
        auto& slider = AddLineWith<CHostedSlider>(type, kSliderRect);
        Heard();
        return slider;
    }
    CPoint AtValue(const CHostedSlider& slider, int x) { return At(slider, CPoint(x, 10)); }
};

TEST_F(HostedSliderTest, SettersKeepTheValueInItsRangeAndTellOnlyChanges)
{
    auto& slider = ShowSlider();
    // The new slider stands above 10, so narrowing the range pulls the value down and tells it,
    // though SetRange has no notify argument. Widening the range again leaves 10 alone and tells
    // nothing.
    slider.SetRange(0, 10);
    EXPECT_EQ(slider.GetValue(), 10);
    slider.SetRange(0, 200);
    slider.SetValue(250, /*notify=*/true);
    EXPECT_EQ(slider.GetValue(), 200);
    slider.SetValue(200, /*notify=*/true);
    slider.SetValue(20, /*notify=*/false);
    EXPECT_EQ(Heard(), "change 10, change 200");
}

TEST_F(HostedSliderTest, KeysStepWithinTheRangeAndAreToldDownAndUp)
{
    auto& slider = ShowSlider();
    // A page key steps by 20 and stops at the limits: 90 goes to 100 and 15 to 0. The key press is
    // told before the change it makes, and Left at 0 is told as a key but not as a change. Tab is
    // neither handled nor told.
    const struct
    {
        int from;
        UINT key;
        int to;
        const char* heard;
    } cases[] = {
        {10, VK_PRIOR, 30, "key 1:33, change 30, key 2:33"}, {90, VK_PRIOR, 100, "key 1:33, change 100, key 2:33"},
        {15, VK_NEXT, 0, "key 1:34, change 0, key 2:34"},    {40, VK_END, 100, "key 1:35, change 100, key 2:35"},
        {40, VK_HOME, 0, "key 1:36, change 0, key 2:36"},    {0, VK_LEFT, 0, "key 1:37, key 2:37"},
        {40, VK_UP, 41, "key 1:38, change 41, key 2:38"},    {40, VK_TAB, 40, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        slider.SetValue(c.from, /*notify=*/false);
        slider.OnKeyDown(c.key, 1, 0);
        slider.OnKeyUp(c.key, 1, 0);
        EXPECT_EQ(slider.GetValue(), c.to);
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST_F(HostedSliderTest, ClicksDragsAndTheWheelSetTheValue)
{
    auto& slider = ShowSlider();
    for (const auto& [x, value] : {std::pair(1, 0), {50, 50}, {100, 100}})
    {
        user.Click(container, AtValue(slider, x));
        EXPECT_EQ(slider.GetValue(), value) << x;
    }
    Heard();
    user.MoveTo(container, AtValue(slider, 30));
    user.Press();
    user.MoveTo(container, AtValue(slider, 60));
    EXPECT_EQ(slider.GetValue(), 60);
    // The slider is 103 wide, so this point is 15 pixels past its right edge and the drag ignores
    // it; 5 pixels past is still followed and gives the upper limit.
    user.MoveTo(container, AtValue(slider, 103 + 15));
    EXPECT_EQ(slider.GetValue(), 60) << "too far to the right to follow";
    user.MoveTo(container, AtValue(slider, 103 + 5));
    EXPECT_EQ(slider.GetValue(), 100) << "near enough again";
    user.Release();
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Heard(), "change 30, click 4, change 60, change 100, click 6");

    // At the limit the wheel tells nothing. Three notches down in one message then move the value
    // by one, not by three.
    user.Wheel(3 * WHEEL_DELTA);
    EXPECT_EQ(slider.GetValue(), 100);
    user.Wheel(-3 * WHEEL_DELTA);
    EXPECT_EQ(slider.GetValue(), 99) << "one step per wheel message";
    EXPECT_EQ(Heard(), "change 99");

    slider.SetRange(-100, 1);
    user.Click(container, AtValue(slider, 50));
    EXPECT_EQ(slider.GetValue(), -49) << "-100 + 50.5, truncated towards zero";
}

TEST_F(HostedSliderTest, ALineDeletedWhileThePressIsToldTakesNoMouse)
{
    auto& slider = ShowSlider();
    onHeard = [&](UINT message, const SContainerNotify&, LPARAM) {
        if (message == WM_CONTAINER_CHANGE)
            container.DeleteLine(0);
    };
    // The change is told before click 4, so the slider's line goes away in the middle of its own
    // press. The press must then stop: neither click 4 nor click 6 is logged, and no capture is
    // left behind.
    user.Click(container, AtValue(slider, 30));
    EXPECT_EQ(Heard(), "change 30");
    EXPECT_EQ(container.GetLineCount(), 0);
    EXPECT_EQ(container.GetCaptureControl(), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(HostedSliderTest, TheReleaseIsToldWhileTheSliderStillHoldsTheMouse)
{
    for (const bool deleteLine : {false, true})
    {
        SCOPED_TRACE(deleteLine ? "the line deleted at the release" : "the line kept");
        auto& slider = ShowSlider();
        HWND captureAtRelease = nullptr;
        onHeard = [&](UINT message, const SContainerNotify&, LPARAM value) {
            if (message != WM_CONTAINER_CLICK || value != ContainerClick::kLeftUp)
                return;
            captureAtRelease = ::GetCapture();
            if (deleteLine)
                container.DeleteLine(0);
        };
        user.MoveTo(container, AtValue(slider, 30));
        user.Press();
        user.Release();
        EXPECT_EQ(captureAtRelease, container.GetSafeHwnd());
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(container.GetCaptureControl(), nullptr);
        EXPECT_EQ(container.GetLineCount(), deleteLine ? 0 : 1);
        // The callback refers to locals of this round, and AddLineOf needs an empty container for
        // the next one.
        onHeard = nullptr;
        container.DeleteAll();
    }
}

TEST_F(HostedSliderTest, DisablingOrHidingTheSliderWhileItIsDraggedGivesTheMouseBack)
{
    for (const bool hide : {false, true})
    {
        auto& slider = ShowSlider();
        user.MoveTo(container, AtValue(slider, 30));
        user.Press();
        ASSERT_EQ(container.GetCaptureControl(), &slider);
        if (hide)
            slider.SetVisible(false);
        else
            slider.Enable(false);
        EXPECT_EQ(::GetCapture(), nullptr) << (hide ? "hidden" : "disabled");
        user.Release();
        // Both states are undone first, so that only the lost capture can explain why the move to
        // 60 has no effect.
        slider.Enable(true);
        slider.SetVisible(true);
        user.MoveTo(container, AtValue(slider, 60));
        EXPECT_EQ(slider.GetValue(), 30) << "the drag ended with the capture";
        container.DeleteAll();
    }
}

TEST_F(HostedSliderTest, AThumbThatCannotBeLoadedLeavesTheOneLoadedBefore)
{
    ShowSlider();
    // Each call pairs a good id with 999, first as the mask and then as the picture, so neither
    // half may replace the thumb alone.
    CHostedSlider::SetThumbBmpIDs(IDB_HOSTED_SLIDER_THUMB, 999);
    CHostedSlider::SetThumbBmpIDs(999, IDB_HOSTED_SLIDER_THUMB_MASK);
    container.Invalidate();
    user.Settle();
    EXPECT_FALSE(BoundsOf(container, kThumbColour).IsRectEmpty());
}

TEST_F(HostedSliderTest, RangesWithoutWidthPaintTheThumbAtTheStart)
{
    for (const EControlType type : {kControlSlider, kControlOpacitySlider})
    {
        // 5 to 5 has width 0 and 5 to 4 has width -1, so no proportion can place the thumb; it
        // must still be painted, within 5 pixels of the left edge.
        for (const auto& [lower, upper] : {std::pair(5, 5), {5, 4}})
        {
            SCOPED_TRACE(testing::Message() << type << ": " << lower << " to " << upper);
            auto& slider = ShowSlider(type);
            slider.SetRange(lower, upper);
            container.Invalidate();
            user.Settle();
            const CRect thumb = BoundsOf(container, kThumbColour);
            EXPECT_FALSE(thumb.IsRectEmpty());
            EXPECT_LE(thumb.left, container.GetDrawnControlRect(&slider).left + 5);
            container.DeleteAll();
        }
    }
}
} // namespace
