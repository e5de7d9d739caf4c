/*
 * Checks what the framework's drawn buttons, spin button and menu arrows put on the screen, by
 * comparing pixels instead of asking for state. The tests strip away whatever else could colour
 * the pixels, with empty captions, no borders or a white canvas, so that a difference comes from
 * the feature under test. The mouse position is part of the set-up, since hot and pressed parts
 * are drawn differently. Leaving a control is noticed with some delay, so those checks wait with
 * user.WaitUntil.
 */
#include "framework/DeviceContext.h"
#include "framework/MFCButton.h"
#include "framework/MFCSpinButtonCtrl.h"
#include "framework/bars/PaneFrameWnd.h"
#include "tests/support/ControlTest.h"
#include "xui/Colours.h"

#include <algorithm>
#include <map>

namespace
{
using DrawnButtonsTest = CControlTest;

TEST_F(DrawnButtonsTest, AFlatStyleDrawsItsBorderOnlyWhereItSays)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const struct
    {
        CMFCButton::FlatStyle style;
        bool edgeAtRest;
        bool edgeUnderTheMouse;
    } cases[] = {
        {CMFCButton::BUTTONSTYLE_3D, true, true},
        {CMFCButton::BUTTONSTYLE_FLAT, false, true},
        {CMFCButton::BUTTONSTYLE_SEMIFLAT, true, true},
        {CMFCButton::BUTTONSTYLE_NOBORDERS, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        // Takes the mouse off the place where the button is about to appear, or it could be hot
        // from the start.
        user.MoveTo(parent, CPoint(400, 300));
        CMFCButton button;
        button.m_nFlatStyle = c.style;
        button.Create(L"", WS_VISIBLE, CRect(10, 10, 90, 40), &parent, 1);
        // The button is 80 wide, so this is the middle of its top row, where any border would
        // show.
        EXPECT_EQ(PixelAt(button, CPoint(40, 0)) != face, c.edgeAtRest);
        EXPECT_FALSE(button.IsHighlighted());
        user.MoveTo(button);
        EXPECT_TRUE(button.IsHighlighted());
        EXPECT_EQ(PixelAt(button, CPoint(40, 0)) != face, c.edgeUnderTheMouse);
        user.MoveTo(parent, CPoint(400, 300));
        EXPECT_TRUE(user.WaitUntil([&] { return !button.IsHighlighted(); }));
    }
}

TEST_F(DrawnButtonsTest, ADisabledCaptionIsGreyOnlyWhenAskedAndTheFocusRectangleCanBeOff)
{
    std::vector<COLORREF> captions[2];
    for (const bool grey : {true, false})
    {
        SCOPED_TRACE(grey);
        CMFCButton button;
        button.m_bGrayDisabled = grey;
        button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
        button.Create(L"WWWW", WS_VISIBLE | WS_DISABLED, CRect(10, 10, 90, 40), &parent, 1);
        // The flag serves as the index: 0 holds the caption drawn with m_bGrayDisabled off, 1 with
        // it on.
        captions[grey] = PixelsOf(button);
    }
    EXPECT_NE(captions[0], captions[1]) << "a disabled caption is drawn the same either way";
    for (const bool focusRect : {true, false})
    {
        SCOPED_TRACE(focusRect);
        CMFCButton button;
        button.m_bDrawFocus = focusRect;
        button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
        button.Create(L"", WS_VISIBLE, CRect(10, 10, 90, 40), &parent, 1);
        // Windows may hide focus rectangles until the keyboard is used. Clearing UISF_HIDEFOCUS
        // leaves m_bDrawFocus to decide.
        button.SendMessage(WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS));
        button.SetFocus();
        const auto pixels = PixelsOf(button);
        // With no caption and no border, any pixel that is not the face colour belongs to the
        // focus rectangle.
        const bool onlyFace = std::ranges::all_of(pixels, [](COLORREF c) { return c == ::GetSysColor(COLOR_BTNFACE); });
        EXPECT_EQ(onlyFace, !focusRect);
    }
}

TEST_F(DrawnButtonsTest, SizeToContentFitsTheCaption)
{
    CMFCButton button;
    button.Create(L"Go", WS_VISIBLE, CRect(10, 10, 20, 20), &parent, 1);
    const CSize shortCaption = button.SizeToContent(/*calculateOnly=*/TRUE);
    // Only the size was asked for, so the window is still 10 by 10; the call without the flag
    // resizes it.
    EXPECT_EQ(button.GetWindowRect().Size(), CSize(10, 10));
    button.SetWindowText(L"Go somewhere far away");
    const CSize longCaption = button.SizeToContent();
    EXPECT_GT(longCaption.cx, shortCaption.cx);
    EXPECT_EQ(longCaption.cy, shortCaption.cy);
    EXPECT_EQ(button.GetWindowRect().Size(), longCaption);
}

TEST_F(DrawnButtonsTest, APushButtonDrawsItsCaptionAndItsPress)
{
    CMFCButton button;
    button.Create(L"", WS_VISIBLE, CRect(10, 10, 90, 40), &parent, 1);
    const auto blank = PixelsOf(button);
    button.SetWindowText(L"Apply");
    EXPECT_NE(PixelsOf(button), blank);

    const COLORREF raised = PixelAt(button, CPoint(40, 0));
    user.MoveTo(button);
    user.Press();
    EXPECT_NE(PixelAt(button, CPoint(40, 0)), raised);
    user.Release();
    EXPECT_EQ(parent.TakeNotifications(), "BN_CLICKED");
}

TEST_F(DrawnButtonsTest, ASpinButtonShowsTheHalfThatIsHotOrPressed)
{
    CMFCSpinButtonCtrl spin;
    spin.Create(WS_VISIBLE, CRect(10, 10, 30, 50), &parent, 1);
    // The control is 20 by 40, so its halves meet at row 20, and these points lie just inside its
    // top and bottom ends.
    const CPoint up(1, 1);
    const CPoint down(1, 38);
    user.MoveTo(spin, up);
    user.Press();
    EXPECT_EQ(PixelAt(spin, up), XUIGetColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PixelAt(spin, down), XUIGetColor(COLOR_BTNFACE));
    user.Release();
    // The mouse is still over the upper half after the release, so that half goes from pressed to
    // hot and not back to the face colour.
    EXPECT_EQ(PixelAt(spin, up), XUIGetColor(COLOR_ACTIVECAPTION));
    user.MoveTo(parent);
    EXPECT_TRUE(user.WaitUntil([&] { return PixelAt(spin, up) == XUIGetColor(COLOR_BTNFACE); }));
}
TEST_F(DrawnButtonsTest, APictureIsCentredAloneOrLeftOfTheCaption)
{
    constexpr COLORREF kInk = RGB(10, 120, 200);
    const CSize side(12, 12);
    const auto makePicture = [&] {
        CBitmap picture;
        picture.Attach(::CreateCompatibleBitmap(CClientDC(&parent), side.cx, side.cy));
        CBitmapDC dc(picture);
        dc.FillSolidRect(CRect(CPoint(), side), kInk);
        return picture.Detach();
    };
    for (const wchar_t* caption : {L"", L"Apply"})
    {
        SCOPED_TRACE(caption);
        CMFCButton button;
        button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
        button.Create(caption, WS_VISIBLE, CRect(10, 10, 130, 40), &parent, 1);
        button.SetImage(makePicture());
        EXPECT_EQ(button.GetImageSize(), side);
        // The bounds of all pixels in the picture's colour, which the caption and the face do not
        // use.
        const CRect drawn = BoundsOf(button, kInk);
        EXPECT_EQ(drawn.Size(), side);
        // The button is 120 by 30, so the top is 9 and a picture on its own starts at 54 and ends
        // at 66. An end before 60 can therefore not come from centring.
        EXPECT_EQ(drawn.top, (30 - side.cy) / 2);
        if (*caption)
            EXPECT_LT(drawn.right, 60) << "the picture is not left of the caption";
        else
            EXPECT_EQ(drawn.left, (120 - side.cx) / 2);
    }
}

TEST_F(DrawnButtonsTest, TheLargeDownArrowSpansItsSquare)
{
    CStatic canvas;
    canvas.Create(L"", WS_VISIBLE | SS_WHITERECT, CRect(10, 10, 60, 60), &parent, 1);
    const CSize square = CMenuImages::Size();
    std::map<CMenuImages::IMAGES_IDS, CRect> drawn;
    for (const auto image : {CMenuImages::IdArrowDown, CMenuImages::IdArrowDownLarge})
    {
        // Clears the arrow of the pass before; it was drawn straight onto the canvas and would
        // otherwise add to the bounds.
        canvas.Invalidate();
        user.Settle();
        CClientDC dc(&canvas);
        CMenuImages::Draw(&dc, image, CPoint(10, 10), CMenuImages::ImageBlack);
        drawn[image] = BoundsOf(canvas, RGB(0, 0, 0));
    }
    // The square's side follows the screen: 9 pixels at 96 dpi, 14 at 144, where a tip of one pixel is off centre.
    EXPECT_EQ(drawn[CMenuImages::IdArrowDownLarge].Width(), square.cx);
    // The small arrow leaves one pixel free on either side: at 96 dpi it is 7 wide in a square of
    // 9, from 11 instead of 10.
    EXPECT_EQ(drawn[CMenuImages::IdArrowDown].Width(), square.cx - 2);
    EXPECT_EQ(drawn[CMenuImages::IdArrowDownLarge].left, 10);
    EXPECT_EQ(drawn[CMenuImages::IdArrowDown].left, 11);
    EXPECT_GT(drawn[CMenuImages::IdArrowDownLarge].Height(), drawn[CMenuImages::IdArrowDown].Height());
}
} // namespace
