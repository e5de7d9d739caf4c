/*
 * Tests a ring of hues by reading back single pixels and comparing them with colours worked out
 * for the same point. Show puts a ring into the parent window, RingPoint turns an angle and a
 * distance into a pixel, and Hue turns that pixel into the expected colour. Settings add up within
 * a test, so an expectation depends on the setters called before it.
 */
#include "colour/angles/HueRing.h"

#include "colour/angles/AngleArithmetic.h"
#include "framework/DeviceContext.h"
#include "gdi/Color.h"
#include "tests/colour/angles/RingPoints.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr int kId = 10;

class HueRingTest : public CControlTest
{
protected:
    /// A ring in a control of that size, at (20, 20) in the parent.
    CHueRing& Show(CSize size)
    {
        parent.AddPlaceholder(kId, CRect(CPoint(20, 20), size));
        EXPECT_TRUE(ring.Create(&parent, kId));
        user.Settle();
        return ring;
    }

    /// What the ring shows at a point, as the stated formulas make it.
    static COLORREF Hue(CPoint centre, CPoint point, int origin = 0, int saturation = 255, int luminance = 128)
    {
        // The angle is taken from the rounded pixel and not from the nominal angle, so the
        // rounding in RingPoint does not disturb the comparison.
        return HSL_to_RGB(RingHue(point - centre, origin), static_cast<BYTE>(saturation), static_cast<BYTE>(luminance));
    }

    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    CHueRing ring;
};

TEST_F(HueRingTest, AWideControlShowsTheWholeRingAroundItsCentre)
{
    CHueRing& wide = Show({200, 120}); // R = 60, r = 40
    const CPoint centre(100, 60);
    // At distance 50, 1.15 degrees rounds to the pixel (99, 10), one to the left of the top. The
    // top pixel itself, (100, 10), falls into the blank sliver checked below.
    for (const double angle : {1.15, 90.0, 180.0, 270.0, 330.0})
    {
        SCOPED_TRACE(angle);
        const CPoint point = RingPoint(centre, angle, 50);
        EXPECT_EQ(PixelAt(wide, point), Hue(centre, point));
    }
    EXPECT_EQ(PixelAt(wide, {100, 10}), face) << "the sliver above 359 stays blank";
    EXPECT_EQ(PixelAt(wide, centre), face);
    EXPECT_EQ(PixelAt(wide, {100 - 65, 60}), face) << "outside the ring";
}

TEST_F(HueRingTest, DrawingGivesTheWholePictureWhateverTheClip)
{
    CHueRing& shown = Show({120, 120});
    CClientDC screen(&shown);
    CBitmap pixels;
    ASSERT_TRUE(pixels.CreateCompatibleBitmap(&screen, 120, 120));
    CBitmapDC buffer(static_cast<HBITMAP>(pixels.m_hObject), screen);
    // Black first, so that a pixel which Draw leaves alone does not pass for the ring.
    buffer.FillSolidRect(CRect(0, 0, 120, 120), RGB(0, 0, 0));
    CRect clip(0, 0, 10, 10);
    // The pixel checked is (10, 60), outside this clip of 10 by 10, and it has to be painted all
    // the same.
    shown.Draw(&buffer, &clip);
    const CPoint onRing = RingPoint({60, 60}, 90.0, 50);
    EXPECT_EQ(buffer.GetPixel(onRing.x, onRing.y), Hue({60, 60}, onRing));
}

TEST_F(HueRingTest, SettersRefuseWhatIsOutOfRange)
{
    CHueRing& shown = Show({120, 120});
    EXPECT_TRUE(shown.SetOrigin(360));
    EXPECT_FALSE(shown.SetOrigin(361));
    EXPECT_FALSE(shown.SetOrigin(-1));
    EXPECT_TRUE(shown.SetOrigin(360)) << "the same value again";
    EXPECT_FALSE(shown.SetSaturation(256));
    EXPECT_FALSE(shown.SetLuminance(-1));
    // Equal ends are refused, while a start greater than the end is a wedge across the top, as the
    // next test shows.
    EXPECT_FALSE(shown.SetVisibleWedge(30, 30));
    EXPECT_FALSE(shown.SetVisibleWedge(-1, 30));
    EXPECT_FALSE(shown.SetVisibleWedge(0, 361));
    EXPECT_FALSE(shown.SetRingHeight(1));
    // R is 60 here, so 58 is accepted and leaves r = 2, while 59 would leave 1.
    EXPECT_FALSE(shown.SetRingHeight(59));
    EXPECT_TRUE(shown.SetRingHeight(58));

    const CPoint centre(60, 60);
    const CPoint left = RingPoint(centre, 90, 50);
    EXPECT_EQ(PixelAt(shown, left), Hue(centre, left, 360)) << "only what was accepted is shown";
}

TEST_F(HueRingTest, TheWedgeOriginAndThicknessChangeThePicture)
{
    CHueRing& shown = Show({120, 120});
    const CPoint centre(60, 60);
    const CPoint left = RingPoint(centre, 90, 45);
    const CPoint nearTop = RingPoint(centre, 10, 45);
    const CPoint lowerRight = RingPoint(centre, 330, 45);

    // The wedge runs from 300 over the top to 60, so 10 and 330 lie in it and 90 does not. It
    // stays in force for the rest of the test.
    ASSERT_TRUE(shown.SetVisibleWedge(300, 60));
    EXPECT_EQ(PixelAt(shown, left), face);
    EXPECT_EQ(PixelAt(shown, nearTop), Hue(centre, nearTop));
    EXPECT_EQ(PixelAt(shown, lowerRight), Hue(centre, lowerRight));

    ASSERT_TRUE(shown.SetOrigin(90));
    ASSERT_TRUE(shown.SetSaturation(100));
    ASSERT_TRUE(shown.SetLuminance(200));
    EXPECT_EQ(PixelAt(shown, nearTop), Hue(centre, nearTop, 90, 100, 200));

    ASSERT_TRUE(shown.SetRingHeight(10)); // r = 50
    EXPECT_EQ(PixelAt(shown, nearTop), face);
    const CPoint outerPart = RingPoint(centre, 10, 55);
    EXPECT_EQ(PixelAt(shown, outerPart), Hue(centre, outerPart, 90, 100, 200));
}

TEST_F(HueRingTest, AdjustmentTablesColourEachAngleOrAllAsEntryZero)
{
    std::array<int, 360> hue, saturation, lightness;
    for (int i = 0; i < 360; ++i)
    {
        hue[i] = 30;
        saturation[i] = -100;
        lightness[i] = i < 180 ? 20 : -20;
    }
    hue[0] = 120;
    saturation[0] = 200;
    const auto adjusted = [](int hueDegrees, int saturationLevel, int percent) {
        BYTE red, green, blue;
        HSL_to_RGB(HueFromDegrees(hueDegrees), static_cast<BYTE>(saturationLevel), 128, &red, &green, &blue);
        return RGB(ChangeLightness(red, percent), ChangeLightness(green, percent), ChangeLightness(blue, percent));
    };

    CHueRing& shown = Show({120, 120});
    const CPoint centre(60, 60);
    const CPoint left = RingPoint(centre, 90, 50);   // the angle is 90 exactly
    const CPoint right = RingPoint(centre, 270, 50); // and 270
    shown.RingFromAdjustmentTable(hue.data(), saturation.data(), lightness.data());
    // Entry 90 is added to the ring's own values: hue 90 + 30, saturation 255 - 100 = 155,
    // lightness up by 20.
    EXPECT_EQ(PixelAt(shown, left), adjusted(90 + 30, 155, 20));
    EXPECT_EQ(PixelAt(shown, right), adjusted(270 + 30, 155, -20));

    ASSERT_TRUE(shown.SetOrigin(100));
    // The angle 90 plus the origin 100 selects entry 190, whose lightness is -20.
    EXPECT_EQ(PixelAt(shown, left), adjusted(190 + 30, 155, -20)) << "the origin shifts the entries";

    shown.SetColorizeMode(1);
    EXPECT_EQ(PixelAt(shown, left), adjusted(190 + 30, 155, -20)) << "shown at the next change only";
    // Going to 127 and back is a change that brings the picture up to date, and it ends at the
    // luminance which adjusted assumes.
    ASSERT_TRUE(shown.SetLuminance(127));
    ASSERT_TRUE(shown.SetLuminance(128));
    // Entry 0 is now taken as it stands: hue 120 and saturation 200 are no longer added to the
    // angle or to 255.
    EXPECT_EQ(PixelAt(shown, left), adjusted(120, 200, 20));
    EXPECT_EQ(PixelAt(shown, right), adjusted(120, 200, 20));

    // A host may fill its tables with any int.
    hue.fill(INT_MAX);
    saturation.fill(INT_MAX);
    lightness.fill(INT_MIN);
    shown.RingFromAdjustmentTable(hue.data(), saturation.data(), lightness.data());
    // No pixel is compared. Added to an angle, INT_MAX no longer fits an int, and drawing just has
    // to get through such entries.
    user.Settle();
}
} // namespace
