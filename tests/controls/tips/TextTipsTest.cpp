/*
 * Checks how text tips split, measure and place their lines, and when they appear or go. The plain
 * tip belongs to a control and can insist that the cursor is over it, while the multiline tip
 * looks its text and width up by control id. The fixtures create the tip, and the base class has
 * already put the cursor at a known place on which the expected positions rest.
 */
#include "controls/tips/MultilineToolTip.h"
#include "controls/tips/QToolTip.h"
#include "controls/tips/TipSupport.h"
#include "framework/CommonControls.h"
#include "tests/controls/tips/TipTest.h"

namespace
{
TEST(TipLinesTest, AnEmptyLineEndsTheSplitting)
{
    // Splitting stops where the rest begins with a line break. After "A" in the third text the
    // rest is "\nB\nC", which stays one piece with its breaks.
    const struct
    {
        const wchar_t* text;
        std::vector<CString> lines;
    } cases[] = {
        {L"A\nB", {L"A", L"B"}},
        {L"A\n", {L"A", L""}},
        {L"A\n\nB\nC", {L"A", L"\nB\nC"}},
        {L"\nA\nB", {L"\nA\nB"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTipLines(c.text), c.lines);
}

class PlainTipTest : public CTipTest
{
protected:
    PlainTipTest()
    {
        tip.Create(&area);
        tip.UpdateTipText(L"Crop\nDrag to choose");
    }

    CWnd& area = parent.AddControl(WC_STATIC, 1, CRect(20, 20, 120, 60), SS_WHITERECT);
    CQToolTip tip;
};

TEST_F(PlainTipTest, HangsUnderTheCursorOrStandsAboveItAtTheBottom)
{
    tip.Show(/*always=*/true);
    const CSize line = ExtentIn(tip, L"Drag to choose");
    // Each line takes its height and one pixel more, and the longer line sets the width.
    const CSize text(line.cx + 7, 2 * (line.cy + 1));
    EXPECT_EQ(tip.GetWindowRect(), CRect(CPoint(400, 320 + GetCursorOverhang()), text + CSize(0, 3)));
    EXPECT_EQ(PixelAt(tip, {0, 0}), ::GetSysColor(COLOR_INFOBK));

    const CPoint corner = GetWorkAreaAt({}).BottomRight();
    user.MoveToScreen(corner - CSize(5, 5));
    tip.Show(/*always=*/true);
    // Above the cursor the tip drops the 3 extra pixels of height. Its bottom is 25 above the
    // corner, which is 20 above the cursor.
    EXPECT_EQ(tip.GetWindowRect(), CRect(corner - CSize(0, 25) - text, text));
}

TEST_F(PlainTipTest, NeedsATextAndTheCursorOverItsOwner)
{
    // One pixel left of the control is already outside, and without `always` that keeps the tip
    // hidden.
    user.MoveTo(area, CPoint(-1, 5));
    tip.Show(/*always=*/false);
    EXPECT_FALSE(tip.IsWindowVisible());

    user.MoveTo(area);
    tip.Show(/*always=*/false);
    EXPECT_TRUE(tip.IsWindowVisible());
    EXPECT_EQ(::GetActiveWindow(), parent.m_hWnd);

    tip.Hide();
    tip.UpdateTipText(CString());
    tip.Show(/*always=*/true);
    EXPECT_FALSE(tip.IsWindowVisible());
}

TEST_F(PlainTipTest, LetsTheWindowBeneathFinishItsPainting)
{
    CWnd beneath;
    // Without SS_NOTIFY a static control answers hit tests as transparent, so a search by point
    // could pass through it.
    beneath.CreateEx(WS_EX_TOOLWINDOW, WC_STATIC, L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY | SS_BLACKRECT,
                     CRect(0, 0, 600, 500), nullptr, 0);
    const auto painted = PixelsOf(beneath);
    // Red is drawn past the control's own painting, and Invalidate leaves a repaint pending. Show
    // has to get that done, which empties the update region and brings the first colour back.
    CClientDC(&beneath).FillSolidRect(beneath.GetClientRect(), kRed);
    beneath.Invalidate();
    tip.Show(/*always=*/true);
    EXPECT_FALSE(::GetUpdateRect(beneath, nullptr, FALSE));
    // This point lies 5 pixels inside the tip's corner, so it is beneath the tip.
    EXPECT_EQ(CClientDC(&beneath).GetPixel(405, 325 + GetCursorOverhang()), painted[0]);
}

TEST_F(PlainTipTest, ShrinksTheSharedToolTipAway)
{
    parent.EnableToolTips();
    // Gives the shared control a real size, so that the empty rectangle below can only come from
    // Show.
    GetSharedToolTipCtrl()->MoveWindow(CRect(10, 10, 90, 30));
    tip.Show(/*always=*/true);
    EXPECT_TRUE(GetSharedToolTipCtrl()->GetWindowRect().IsRectEmpty());
}

class MultilineTipTest : public CTipTest
{
protected:
    MultilineTipTest() { tip.Create(&parent); }

    CWnd& area = parent.AddPlaceholder(7, CRect(20, 20, 120, 60));
    CMultilineToolTip tip;
};

TEST_F(MultilineTipTest, JoinsLinesUnlessItMeasuresThem)
{
    // A lone \r or \n becomes a space and \r\n becomes a blank line. In the third text the two \n
    // before \r\n leave no spaces behind. Without measuring, the width stays 50.
    const struct
    {
        const wchar_t* given;
        const wchar_t* kept;
    } cases[] = {
        {L"a\nb", L"a b"},
        {L"a\r\nb", L"a\r\n\r\nb"},
        {L"\ra\n\n\r\nb\n", L" a\r\n\r\nb "},
        {L"", L""},
    };
    for (const auto& c : cases)
    {
        tip.SetText(7, c.given, /*measure=*/false);
        EXPECT_EQ(tip.GetText(7), c.kept);
        EXPECT_EQ(tip.GetWidth(7), 50u);
    }

    tip.SetText(7, L"a\nthe longest line", /*measure=*/true);
    EXPECT_EQ(tip.GetText(7), L"a\nthe longest line");
    EXPECT_EQ(static_cast<int>(tip.GetWidth(7)), CClientDC(&tip).GetTextExtent(L"the longest line").cx);
    // An id that was never given a text yields an empty one.
    EXPECT_EQ(tip.GetText(8), L"");
}

TEST_F(MultilineTipTest, WrapsAndGoesWhenTheCursorLeavesItsControl)
{
    EXPECT_EQ(::GetActiveWindow(), parent.m_hWnd);
    user.MoveTo(area);
    tip.ShowTip(7);
    EXPECT_TRUE(tip.GetClientRect().IsRectEmpty());

    tip.SetText(7, L"Soft edges fade into the rest", /*measure=*/false);
    tip.ShowTip(7);
    const CRect narrow = tip.GetWindowRect();
    EXPECT_EQ(narrow.TopLeft(), GetCursorOnScreen() + CSize(8, 8));
    // The width of 50 that the text wraps at, plus 6.
    EXPECT_LE(narrow.Width(), 56);
    tip.SetWidth(7, 400);
    tip.ShowTip(7);
    EXPECT_LT(tip.GetWindowRect().Height(), narrow.Height() / 2);

    user.MoveTo(area, CPoint(1, 1));
    // Sending the timer message runs the check at once while the cursor is still inside. The wait
    // below leaves it to the real timer.
    tip.SendMessage(WM_TIMER, 1);
    EXPECT_TRUE(tip.IsWindowVisible());
    user.MoveTo(area, CPoint(-1, 1));
    EXPECT_TRUE(user.WaitUntil([&] { return !tip.IsWindowVisible(); }));
}
} // namespace
