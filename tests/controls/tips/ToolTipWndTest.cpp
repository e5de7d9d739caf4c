/*
 * Checks the size, place and painting of a small text tip that floats beside a point. The fixture
 * creates the tip once, and Show gives it a point and a text before it makes it visible, since
 * ShowTip takes neither.
 */
#include "controls/tips/ToolTipWnd.h"

#include "tests/support/ControlTest.h"

namespace
{
class ToolTipWndTest : public CControlTest
{
protected:
    // An ASSERT cannot be used in a constructor, because it returns from the function.
    ToolTipWndTest() { EXPECT_TRUE(tip.Create(&parent.AddPlaceholder(1, CRect(0, 0, 50, 50)))); }

    CRect Show(CPoint point, const wchar_t* text)
    {
        tip.Init(point, text);
        tip.ShowTip();
        return tip.GetWindowRect();
    }

    CToolTipWnd tip;
};

TEST_F(ToolTipWndTest, FitsItsLinesAndStaysOnTheScreen)
{
    CClientDC dc(nullptr);
    const CSelection font = dc.SelectObject(GetSharedTipFont());
    // The extent counts both ampersands, so the tip must not size itself as if && were a single
    // character.
    const CSize line = dc.GetTextExtent(L"Black && white");
    const CSize size(line.cx + 6, 3 * line.cy + 6);
    const CPoint corner(::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));

    // The tip stands 8 pixels right of and below its point. Near the corner it is pushed back
    // until it just fits.
    EXPECT_EQ(Show({100, 200}, L"a\nBlack && white\nb"), CRect(CPoint(108, 208), size));
    EXPECT_EQ(Show(corner - CSize(5, 5), L"a\nBlack && white\nb"), CRect(corner - size, size));
}

TEST_F(ToolTipWndTest, FloatsWithoutTakingTheActivation)
{
    Show({100, 200}, L"Level 128");
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_TRUE(tip.GetExStyle() & WS_EX_TOPMOST);
    EXPECT_EQ(::GetActiveWindow(), parent.m_hWnd);

    tip.HideTip();
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(ToolTipWndTest, ShowsANewTextOfTheSameSize)
{
    Show({100, 200}, L"Level 128");
    const auto first = PixelsOf(tip);
    EXPECT_EQ(first[0], ::GetSysColor(COLOR_INFOBK));
    // Both texts use the same characters, so a tip that repainted only on a change of size would
    // keep the old one.
    Show({101, 200}, L"Level 182");
    EXPECT_NE(PixelsOf(tip), first);
}
} // namespace
