/*
 * Tests a colour wheel, a ring of hues around a square of saturation and lightness, from its
 * geometry to the control that draws it. The first tests check the palette search and the
 * conversions between colours and points without a window. The fixture then shows a real control,
 * drags its markers and compares pixels with its own formulas, while a handler on the parent
 * collects the reported colours. Colours set by the program are not reported, so the list holds
 * the user's picks alone.
 */
#include "colour/dialog/ColorCtrl.h"

#include "colour/swatches/ColorSwatch.h"
#include "gdi/Color.h"
#include "gdi/PaletteLookup.h"
#include "tests/support/ControlTest.h"

namespace
{
constexpr UINT kCtrlId = 400;

TEST(PaletteLookupTest, FindsTheFirstExactEntry)
{
    // RGBQUAD lists blue, green and red, so entries 0 and 2 are both pure red and the first has to
    // win. A difference of one in a channel is no match.
    const RGBQUAD palette[] = {{0, 0, 255, 0}, {255, 0, 0, 0}, {0, 0, 255, 0}};
    EXPECT_EQ(LocateColorInPal(palette, RGB(255, 0, 0)), 0);
    EXPECT_EQ(LocateColorInPal(palette, RGB(0, 0, 255)), 1);
    EXPECT_EQ(LocateColorInPal(palette, RGB(0, 0, 254)), -1);
}

TEST(ColorWheelTest, TheLayoutFollowsTheSmallerSide)
{
    const SColorWheel wheel = SColorWheel::For(CRect(0, 0, 200, 180));
    EXPECT_EQ(wheel.size, 180);
    EXPECT_EQ(wheel.radius, 78);
    EXPECT_EQ(wheel.centre, CPoint(90, 90));
    // Right and bottom are exclusive, so the square covers the pixels 44 to 136, which are 92
    // steps apart.
    EXPECT_EQ(wheel.square, CRect(44, 44, 137, 137));
    // The shorter side is 101, and the odd pixel is dropped to give 100.
    EXPECT_EQ(SColorWheel::For(CRect(0, 0, 101, 121)).size, 100);
}

TEST(ColorWheelTest, HuesGoRoundCounterClockwiseFromTheTop)
{
    const SColorWheel wheel = SColorWheel::For(CRect(0, 0, 180, 180));
    // A hue is a 256th of a turn, so 64 is a quarter and lies at the left, at the radius of 78
    // from the centre (90, 90): x = 90 - 78 = 12.
    const struct
    {
        BYTE hue;
        CPoint point;
        BYTE readBack;
    } cases[] = {
        // Read back from the marker's point, a hue may come out as its neighbour.
        {0, {90, 12}, 255},
        {64, {12, 90}, 63},
        {128, {91, 168}, 128},
        {192, {168, 89}, 191},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.hue);
        EXPECT_EQ(wheel.HueToPoint(c.hue), c.point);
        EXPECT_EQ(wheel.PointToHue(c.point), c.readBack);
    }
    EXPECT_TRUE(wheel.HitRing({90, 12}));
    EXPECT_TRUE(wheel.HitRing({90, 22}));
    EXPECT_FALSE(wheel.HitRing({90, 30})); // between the ring and the square
    EXPECT_FALSE(wheel.HitSquare({90, 30}));
    EXPECT_TRUE(wheel.HitSquare({44, 136}));
}

TEST(ColorWheelTest, SaturationGoesRightAndLightnessDown)
{
    const SColorWheel wheel = SColorWheel::For(CRect(0, 0, 180, 180));
    EXPECT_EQ(wheel.SatLumToPoint(0, 0), CPoint(44, 44));
    EXPECT_EQ(wheel.SatLumToPoint(255, 255), CPoint(136, 136));
    // 128 * 92 / 255 comes to 46 whole pixels, so x = 44 + 46 = 90. In the same way 64 gives 23,
    // so y = 67.
    EXPECT_EQ(wheel.SatLumToPoint(128, 64), CPoint(90, 67));
    EXPECT_EQ(wheel.PointToSatLum({136, 44}), std::make_pair(BYTE{255}, BYTE{0}));
    // Each coordinate is limited by itself: 10 rises to 44, and 200 falls to 136.
    EXPECT_EQ(wheel.InSquare({10, 200}), CPoint(44, 136));
    // The larger movement is kept: 10 across against 5 down leaves y at 10, and in the next case 8
    // up against 2 across leaves x at 10.
    EXPECT_EQ(AlongDominantAxis({10, 10}, {20, 15}), CPoint(20, 10));
    EXPECT_EQ(AlongDominantAxis({10, 10}, {12, 2}), CPoint(10, 2));
}

class ColorCtrlTest : public CControlTest
{
protected:
    ColorCtrlTest()
    {
        // The handler is set before the window exists. It reads the control's handle when a
        // message arrives, so the comparison uses the handle that Create made later.
        parent.onNotification = [this](const SNotification& heard) -> std::optional<LRESULT> {
            if (heard.message == WM_USER_COLOR_CHANGED && reinterpret_cast<HWND>(heard.wParam) == ctrl.m_hWnd)
                colours.push_back(static_cast<COLORREF>(heard.lParam));
            return std::nullopt;
        };
    }

    CColorCtrl& Show(COLORREF colour = RGB(200, 40, 40))
    {
        // The colour is set before the window is made, so the first picture already shows it.
        ctrl.SetColor(colour);
        EXPECT_TRUE(ctrl.Create(&parent, kCtrlId, CRect(10, 10, 210, 190)));
        return ctrl;
    }

    static COLORREF Expected(BYTE h, BYTE s, BYTE l) { return HSL_to_RGB(h, s, l); }
    /// The square of a 180-pixel control runs from 44 to 136 in both directions.
    static COLORREF InSquare(BYTE hue, int x, int y)
    {
        // The fraction is dropped, as in the drawn picture: y = 50 gives 6 * 255 / 92 = 16.
        return HSL_to_RGB(hue, static_cast<BYTE>((x - 44) * 255 / 92), static_cast<BYTE>((y - 44) * 255 / 92));
    }

    CColorCtrl ctrl;
    std::vector<COLORREF> colours;
};

TEST_F(ColorCtrlTest, ShowsTheRingAroundTheSquareOfTheHue)
{
    Show(RGB(255, 0, 0));
    // Show asks for a width of 200, but the control makes itself square, which is why the points
    // in these tests count from a wheel of 180 pixels.
    EXPECT_EQ(ctrl.GetClientRect(), CRect(0, 0, 180, 180));
    EXPECT_EQ(PixelAt(ctrl, {90, 17}), Expected(255, 255, 128)); // the ring at the top
    EXPECT_EQ(PixelAt(ctrl, {17, 90}), Expected(63, 255, 128));  // and at the left
    EXPECT_EQ(PixelAt(ctrl, {136, 50}), InSquare(0, 136, 50));
    EXPECT_EQ(PixelAt(ctrl, {90, 32}), ::GetSysColor(COLOR_BTNFACE)); // between them
    EXPECT_EQ(PixelAt(ctrl, {3, 3}), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelAt(ctrl, {0, 60}), RGB(0, 0, 0)); // the frame
    EXPECT_EQ(ctrl.GetHueMarker(), CPoint(90, 12));
    // Pure red has saturation 255 and lightness 128, which puts the marker at the right edge and
    // halfway down.
    EXPECT_EQ(ctrl.GetSquareMarker(), CPoint(136, 90));
    EXPECT_EQ(ctrl.GetPalette(), nullptr);
}

TEST_F(ColorCtrlTest, ASideTooSmallForTheSquareMakesNoControl)
{
    // From 36 to 52 pixels the square can come out one pixel wide, too narrow to hold saturation and lightness.
    const struct
    {
        int side;
        BOOL made;
    } cases[] = {{36, FALSE}, {38, FALSE}, {50, FALSE}, {52, FALSE}, {54, TRUE}, {60, TRUE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.side);
        CColorCtrl small;
        small.SetColor(RGB(0, 128, 255));
        EXPECT_EQ(small.Create(&parent, kCtrlId, CRect(0, 0, c.side, c.side)), c.made);
        // A Create that fails has to leave no window behind, and one that succeeds is painted at
        // once to exercise the smallest sizes.
        EXPECT_EQ(small.GetSafeHwnd() != nullptr, c.made == TRUE);
        if (c.made)
            small.UpdateWindow();
    }
}

TEST_F(ColorCtrlTest, SettingTheColourMovesTheMarkers)
{
    Show(RGB(255, 0, 0));
    EXPECT_EQ(ctrl.SetColor(RGB(255, 0, 0)), RGB(255, 0, 0));
    // SetColor returns the colour that it replaces, not the new one.
    EXPECT_EQ(ctrl.SetColor(RGB(0, 0, 255)), RGB(255, 0, 0));
    EXPECT_EQ(ctrl.GetColor(), RGB(0, 0, 255));
    BYTE h = 0;
    BYTE s = 0;
    BYTE l = 0;
    RGB_to_HSL(0, 0, 255, &h, &s, &l);
    EXPECT_EQ(ctrl.GetHueMarker(), ctrl.GetWheel().HueToPoint(h));
    EXPECT_EQ(PixelAt(ctrl, {136, 50}), InSquare(h, 136, 50));
    // SetHue moves the marker and leaves the colour alone. The hue is read back from the marker's
    // pixel, so 64 comes back as 63.
    ctrl.SetHue(64);
    EXPECT_EQ(ctrl.GetColor(), RGB(0, 0, 255));
    EXPECT_EQ(ctrl.GetHue(), 63);
    EXPECT_TRUE(colours.empty());
}

TEST_F(ColorCtrlTest, DraggingTheMarkersPicksTheColour)
{
    Show(RGB(255, 0, 0));
    // The square: saturation and lightness.
    user.Drag(ctrl, {136, 90}, {44, 67});
    user.Settle();
    EXPECT_EQ(ctrl.GetSquareMarker(), CPoint(44, 67));
    ASSERT_FALSE(colours.empty());
    // The marker stands 23 of 92 steps down, which is 63.75 and is read as 64, whereas InSquare
    // drops the fraction for drawn pixels.
    EXPECT_EQ(colours.back(), Expected(0, 0, 64));
    EXPECT_EQ(ctrl.GetColor(), colours.back());

    // The ring: the press puts the marker on the middle circle, over the centre it stays, and the hue follows the
    // direction.
    colours.clear();
    user.MoveTo(ctrl, CPoint(90, 15));
    user.Press();
    user.MoveTo(ctrl, CPoint(90, 90));
    EXPECT_EQ(ctrl.GetHueMarker(), CPoint(90, 13));
    user.MoveTo(ctrl, CPoint(160, 90));
    user.Release();
    user.Settle();
    EXPECT_EQ(ctrl.GetHueMarker(), CPoint(168, 90));
    // At saturation 0 every hue gives the same grey, so this colour does not show that the hue has
    // moved. The pixel in the square, checked next, does.
    EXPECT_EQ(ctrl.GetColor(), Expected(191, 0, 64));
    EXPECT_EQ(PixelAt(ctrl, {136, 50}), InSquare(191, 136, 50));
    EXPECT_EQ(::GetCapture(), nullptr);

    // A press between the ring and the square starts nothing.
    colours.clear();
    user.Drag(ctrl, {90, 32}, {90, 120});
    user.Settle();
    EXPECT_TRUE(colours.empty());
}

TEST_F(ColorCtrlTest, ShiftKeepsADragToOneAxis)
{
    Show(RGB(255, 0, 0));
    user.MoveTo(ctrl, CPoint(90, 90));
    user.Press();
    // Shift goes down after the button, and the axis is still judged from the pressed point: 30 to
    // the left against 10 up, so y stays at 90.
    user.HoldKey(VK_SHIFT);
    user.MoveTo(ctrl, CPoint(60, 80));
    user.ReleaseKey(VK_SHIFT);
    user.Release();
    user.Settle();
    EXPECT_EQ(ctrl.GetSquareMarker(), CPoint(60, 90));
}

TEST_F(ColorCtrlTest, ARightDragHandsTheColourToAnEditableCell)
{
    Show(RGB(0, 128, 0));
    CColorSwatch custom;
    custom.SetGrid(2, 1);
    ASSERT_TRUE(custom.Create(&parent, 401, CRect(250, 20, 310, 50)));
    custom.GetRadio(1)->SetEditable(true);
    user.MoveTo(ctrl, CPoint(90, 90));
    user.Press(EButton::Right);
    user.MoveTo(*custom.GetRadio(1));
    user.Release(EButton::Right);
    user.Settle();
    // The cell gets the control's own colour and not the one under the pointer at (90, 90), so the
    // right press has picked nothing in the square.
    EXPECT_EQ(custom.GetRadio(1)->GetColor(), RGB(0, 128, 0));
    EXPECT_EQ(::GetCapture(), nullptr);

    // A release of the left button ends the drag as it ends any other: the parent hears the colour, and the cell
    // under the right button's release takes nothing.
    ctrl.SetColor(RGB(0, 0, 255));
    colours.clear();
    user.MoveTo(ctrl, CPoint(90, 90));
    user.Press(EButton::Right);
    user.MoveTo(*custom.GetRadio(1));
    user.Press();
    user.Release();
    user.Settle();
    EXPECT_EQ(::GetCapture(), nullptr);
    user.Release(EButton::Right);
    user.Settle();
    EXPECT_EQ(custom.GetRadio(1)->GetColor(), RGB(0, 128, 0));
    EXPECT_EQ(colours, std::vector<COLORREF>{ctrl.GetColor()});
}

TEST_F(ColorCtrlTest, APaletteDisplayGetsADitheredPictureAndItsPalette)
{
    Show(RGB(255, 0, 0));
    // The depth is passed in, so the palette pictures are tested whatever the display has.
    ctrl.ComposeImage(8);
    const CRowIteratorBands& shown = ctrl.GetShownImage();
    ASSERT_EQ(shown.GetBPP(), 8);
    ASSERT_NE(ctrl.GetPalette(), nullptr);
    // The palette is the picture's own: the background keeps its colour outside the ring.
    ASSERT_LE(shown.GetPaletteCount(), 256);
    const std::span<const RGBQUAD> palette(shown.GetPalette(), static_cast<size_t>(shown.GetPaletteCount()));
    const int background = LocateColorInPal(palette, ::GetSysColor(COLOR_BTNFACE));
    ASSERT_GE(background, 0);
    EXPECT_EQ(shown.GetRow(3)[3], background);
    // The rows of this picture hold palette indexes, so the colour is found through the palette.
    // The bounds are loose because dithering may put a near red at this pixel.
    const RGBQUAD red = shown.GetPalette()[shown.GetRow(17)[90]];
    EXPECT_GT(red.rgbRed, 200);
    EXPECT_LT(red.rgbGreen, 60);
    // Sixteen colours for a display of four bits.
    ctrl.ComposeImage(4);
    EXPECT_EQ(ctrl.GetShownImage().GetBPP(), 4);
    EXPECT_LE(ctrl.GetShownImage().GetPaletteCount(), 16);
    ctrl.ComposeImage(24);
    EXPECT_EQ(ctrl.GetShownImage().GetBPP(), 24);
    EXPECT_EQ(ctrl.GetPalette(), nullptr);
}
} // namespace
