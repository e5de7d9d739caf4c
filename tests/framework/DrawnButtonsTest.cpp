#include "framework/MFCButton.h"
#include "framework/MFCSpinButtonCtrl.h"
#include "tests/support/ControlTest.h"
#include "xui/Colours.h"

namespace
{
using DrawnButtonsTest = CControlTest;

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
    const CPoint up(1, 1);
    const CPoint down(1, 38);
    user.MoveTo(spin, up);
    user.Press();
    EXPECT_EQ(PixelAt(spin, up), XUIGetColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PixelAt(spin, down), XUIGetColor(COLOR_BTNFACE));
    user.Release();
    EXPECT_EQ(PixelAt(spin, up), XUIGetColor(COLOR_ACTIVECAPTION));
    user.MoveTo(parent);
    EXPECT_TRUE(user.WaitUntil([&] { return PixelAt(spin, up) == XUIGetColor(COLOR_BTNFACE); }));
}
} // namespace
