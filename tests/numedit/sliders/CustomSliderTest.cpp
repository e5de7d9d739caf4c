/*
 * Checks a custom-drawn slider by its pixels: the thumb's colour in its states and styles, and the
 * background that shows behind channel and ticks. The fixture sets the thumb halfway and parks the
 * pointer on the parent, so a test starts from the resting look.
 */
#include "numedit/sliders/CustomSlider.h"

#include "framework/DeviceContext.h"
#include "tests/support/ControlTest.h"

namespace
{
class CustomSliderTest : public CControlTest
{
protected:
    CustomSliderTest()
    {
        slider.Create(WS_VISIBLE | TBS_AUTOTICKS, CRect(50, 50, 250, 90), &parent, 10);
        slider.SetTicFreq(10);
        slider.SetPos(50);
        // A pointer left over the slider could give the thumb its hover colour.
        user.MoveTo(parent);
    }

    /// Beside the grip that the pictures have in their middle.
    COLORREF ThumbColour() { return PixelAt(slider, slider.GetThumbRect().CenterPoint() - CSize(2, 0)); }

    CCustomSlider slider;
};

TEST_F(CustomSliderTest, TheThumbShowsItsState)
{
    const auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    const COLORREF resting = ThumbColour();
    user.MoveTo(slider, slider.GetThumbRect().CenterPoint());
    user.Press();
    slider.Invalidate();
    EXPECT_LT(brightness(ThumbColour()), brightness(resting));

    // The button is still down, so the first restyled colour is the pressed one. After the release
    // the pointer is still on the thumb, which gives the hover colour.
    slider.SetUIStyle(XUIControlStyle::Restyled);
    slider.Invalidate();
    EXPECT_EQ(ThumbColour(), RGB(0x2F, 0x6F, 0xD0));
    user.Release();
    EXPECT_EQ(ThumbColour(), RGB(0xDC, 0xE9, 0xFB));
    user.MoveTo(parent);
    const CPoint onThumb = slider.GetThumbRect().CenterPoint() - CSize(2, 0);
    // Nothing is invalidated here: the slider itself has to notice that the pointer left and
    // repaint, which may take a moment, so the screen is polled.
    EXPECT_TRUE(
        user.WaitUntil([&] { return CClientDC(&slider).GetPixel(onThumb.x, onThumb.y) == RGB(255, 255, 255); }));
    slider.EnableWindow(FALSE);
    EXPECT_EQ(ThumbColour(), RGB(0xF5, 0xF5, 0xF5));

    slider.EnableWindow(TRUE);
    slider.SetUIStyle(XUIControlStyle::Classic);
    slider.Invalidate();
    EXPECT_EQ(ThumbColour(), resting);
}

TEST_F(CustomSliderTest, ChannelAndTicksLieOverTheGivenBackground)
{
    constexpr COLORREF kUnder = RGB(255, 0, 0);
    {
        CClientDC screen(&parent);
        CBitmap picture;
        // Made from the window's DC, since a bitmap compatible with a fresh memory DC would be
        // monochrome.
        picture.CreateCompatibleBitmap(&screen, 300, 100);
        CBitmapDC dc(picture);
        dc.FillSolidRect(slider.GetRectInParent(), kUnder);
        // The picture is laid out in the parent's coordinates. It and its DC end with this block,
        // before the slider paints, so the red seen below cannot be read from them.
        slider.SetBk(&dc);
    }
    slider.Invalidate();
    EXPECT_EQ(PixelAt(slider, {0, 0}), kUnder);
    EXPECT_EQ(PixelAt(slider, {199, 39}), kUnder);
    // Column 30 is well left of the thumb, which would otherwise cover the channel.
    EXPECT_NE(PixelAt(slider, CPoint(30, slider.GetChannelRect().CenterPoint().y)), kUnder);
    // In the strip under the thumb, any pixel that is not red must come from a tick.
    const auto below = PixelsOf(slider, CRect(20, slider.GetThumbRect().bottom, 80, 40));
    EXPECT_LT(std::ranges::count(below, kUnder), std::ssize(below)) << "there are no ticks";
}
} // namespace
