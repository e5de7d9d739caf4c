#include "controls/buttons/ButtonWithBitmap.h"

#include "framework/DeviceContext.h"
#include "tests/controls/buttons/PictureTest.h"

namespace
{
class COpenCaptionedButton : public CButtonWithBitmap
{
public:
    using CButtonWithBitmap::CalcRects;
    using CButtonWithBitmap::CButtonWithBitmap;
    using CButtonWithBitmap::DrawBitmap;
};

class ButtonWithBitmapTest : public CPictureTest
{
protected:
    ButtonWithBitmapTest()
    {
        button.Create(L"Open", WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, CRect(40, 40, 160, 72), &parent, kId);
    }

    COpenCaptionedButton button{IDB_RED_SQUARE};
};

TEST_F(ButtonWithBitmapTest, TheSpareWidthIsSharedBetweenThreeGaps)
{
    const struct
    {
        int width;
        int bitmapLeft;
        int textLeft;
    } cases[] = {{99, 11, 38}, {100, 11, 39}, {101, 12, 39}, {62, -1, 13}, {61, -2, 13}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.width);
        CRect bitmap(0, 0, 16, 16);
        CRect text(0, 0, 50, 12);
        button.CalcRects(CRect(), CRect(0, 0, c.width, 30), bitmap, text);
        EXPECT_EQ(bitmap.TopLeft(), CPoint(c.bitmapLeft, 7));
        EXPECT_EQ(text.TopLeft(), CPoint(c.textLeft, 9));
    }
}

TEST_F(ButtonWithBitmapTest, ABitmapIsCentredInItsRectangleOrCutOnBothSides)
{
    const struct
    {
        CRect room;
        CRect square;
    } cases[] = {
        {CRect(0, 0, 30, 20), CRect(11, 6, 19, 14)},
        {CRect(10, 10, 20, 16), CRect(11, 10, 19, 16)},
        {CRect(10, 10, 10, 30), CRect()},
    };
    button.ShowWindow(SW_HIDE);
    for (const auto& c : cases)
    {
        parent.RedrawWindow();
        CClientDC dc(&parent);
        button.DrawBitmap(&dc, c.room, /*enabled=*/TRUE);
        EXPECT_EQ(BoundsOf(parent, kRed), c.square);
    }
}

TEST_F(ButtonWithBitmapTest, ShowsItsBitmapPressedDisabledOrNotAtAll)
{
    const CRect square = BoundsOf(button, kRed);
    ASSERT_EQ(square.Size(), CSize(8, 8));
    EXPECT_EQ(PixelAt(button, square.TopLeft() - CSize(2, 2)), ::GetSysColor(COLOR_3DFACE));

    user.MoveTo(button);
    user.Press();
    EXPECT_EQ(BoundsOf(button, kRed), square + CSize(1, 1));
    user.Release();
    EXPECT_EQ(parent.TakeNotifications(), "BN_CLICKED");

    button.EnableWindow(FALSE);
    EXPECT_EQ(BoundsOf(button, kRed), CRect());
    EXPECT_EQ(PixelAt(button, square.TopLeft() - CSize(1, 1)), ::GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(PixelAt(button, square.BottomRight() - CSize(1, 1)), ::GetSysColor(COLOR_3DHIGHLIGHT));

    button.EnableWindow();
    button.AddBitmap(IDB_NO_SQUARE);
    EXPECT_EQ(BoundsOf(button, kRed), CRect());
}

TEST_F(ButtonWithBitmapTest, BecomesTheDefaultButtonAndStaysOwnerDrawn)
{
    const auto isDefault = [&] { return (button.SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON) != 0; };
    parent.AddControl(WC_BUTTON, IDOK, CRect(200, 40, 280, 72), WS_TABSTOP | BS_DEFPUSHBUTTON).SetFocus();
    const CRect square = BoundsOf(button, kRed);

    user.Type(L"{Tab}");
    EXPECT_TRUE(isDefault());
    EXPECT_EQ(PixelAt(button, CPoint(0, 10)), RGB(0, 0, 0));
    EXPECT_EQ(BoundsOf(button, kRed), square);
    user.Type(L"{Enter}");
    EXPECT_EQ(parent.TakeNotifications(kId), "BN_CLICKED");

    user.Type(L"{Tab}");
    EXPECT_FALSE(isDefault());
    EXPECT_NE(PixelAt(button, CPoint(0, 10)), RGB(0, 0, 0));
}
} // namespace
