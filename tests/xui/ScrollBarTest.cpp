/*
 * Checks the scroll bar in two layers. SScrollBarLayout is plain arithmetic on a rectangle and a
 * SCROLLINFO, so it is tested without a window; CSKScrollBar is then created inside a
 * CScrollParent and driven by calls and by real mouse input. The parent matters for the result: it
 * moves the bar in answer to WM_VSCROLL and logs each message, so the tests compare both the log
 * and the final position.
 */
#include "xui/ScrollBar.h"
#include "framework/MessageMap.h"
#include "tests/support/ControlTest.h"

#include <string>

namespace
{
// The maximum is inclusive, and the last position leaves a full page in view: 0 to 99 with a page
// of 10 ends at 99 - 10 + 1 = 90.
SCROLLINFO Info(int minimum, int maximum, UINT page, int position)
{
    SCROLLINFO info = MakeScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
    info.nMin = minimum;
    info.nMax = maximum;
    info.nPage = page;
    info.nPos = position;
    return info;
}

TEST(ScrollBarLayout, PlacesTheThumbByPositionAndFindsThePartsUnderAPoint)
{
    // A track of 100 between arrows of 14, for positions 0 to 90 with a page of 10.
    const SScrollBarLayout top(CRect(0, 0, 14, 128), /*vertical=*/true, Info(0, 99, 10, 0));
    EXPECT_EQ(top.track, CRect(0, 14, 14, 114));
    // The 100 pixels of track stand for 100 units, so a page of 10 gives a thumb of 10 pixels, and
    // position 90 puts its top at 14 + 90 = 104.
    EXPECT_EQ(top.thumb, CRect(0, 14, 14, 24));
    const SScrollBarLayout end(CRect(0, 0, 14, 128), true, Info(0, 99, 10, 90));
    EXPECT_EQ(end.thumb, CRect(0, 104, 14, 114));
    using EPart = SScrollBarLayout::EPart;
    const struct
    {
        CPoint point;
        EPart part;
    } cases[] = {
        {{5, 3}, EPart::LineUp},  {{5, 120}, EPart::LineDown}, {{5, 50}, EPart::PageUp},
        {{5, 108}, EPart::Thumb}, {{20, 50}, EPart::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(end.HitTest(c.point), c.part) << c.point.y;
    // Takes where the thumb's top would be: 59 - 14 = 45 pixels into the track is position 45, and
    // anything past the end stays at 90.
    EXPECT_EQ(end.PositionAt(14), 0);
    EXPECT_EQ(end.PositionAt(59), 45);
    EXPECT_EQ(end.PositionAt(200), 90);
    // Nothing to scroll: no thumb, and the track takes no clicks.
    const SScrollBarLayout full(CRect(0, 0, 128, 14), false, Info(0, 9, 10, 0));
    EXPECT_TRUE(full.thumb.IsRectEmpty());
    EXPECT_EQ(full.HitTest(CPoint(60, 5)), EPart::None);
}

/// A parent that logs what its bar tells it and follows the bar as a scrolling window does.
class CScrollParent : public CWnd
{
public:
    CSKScrollBar bar;
    std::string heard;

private:
    afx_msg void OnVScroll(UINT code, UINT position, CWnd*)
    {
        // The position is logged for the two thumb codes only; the others carry none.
        heard +=
            std::to_string(code) +
            (code == SB_THUMBTRACK || code == SB_THUMBPOSITION ? "(" + std::to_string(position) + ")" : std::string()) +
            " ";
        if (code == SB_LINEDOWN)
            bar.SetScrollPos(bar.GetScrollPos() + 1);
        else if (code == SB_THUMBTRACK)
            bar.SetScrollPos(static_cast<int>(position));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CScrollParent, CWnd)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

using ScrollBarTest = CControlTest;

TEST_F(ScrollBarTest, KeepsItsInformationAsTheSystemsBarDoes)
{
    CScrollParent window;
    window.Create(nullptr, L"", WS_VISIBLE, CRect(10, 10, 60, 200), &parent, 1);
    ASSERT_TRUE(window.bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 14, 128), &window, 2));
    // A page of 20 is cut to the 10 units of the range, which leaves 0 as the only position, so
    // the 7 is not kept.
    SCROLLINFO info = Info(0, 9, 20, 7);
    EXPECT_EQ(window.bar.SetScrollInfo(&info), 0);
    SCROLLINFO read = MakeScrollInfo(SIF_ALL);
    window.bar.GetScrollInfo(&read);
    EXPECT_EQ(read.nPage, 10u) << "the page fits the range";
    info = Info(0, 99, 10, 95);
    EXPECT_EQ(window.bar.SetScrollInfo(&info), 90);
    EXPECT_EQ(window.bar.GetScrollLimit(), 90);
    // Returns the position before the call, while the -4 itself is raised to 0.
    EXPECT_EQ(window.bar.SetScrollPos(-4), 90);
    EXPECT_EQ(window.bar.GetScrollPos(), 0);
}

TEST_F(ScrollBarTest, RepaintsOnlyForANewBackgroundColour)
{
    CScrollParent window;
    window.Create(nullptr, L"", WS_VISIBLE, CRect(10, 10, 60, 200), &parent, 1);
    ASSERT_TRUE(window.bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 14, 128), &window, 2));
    window.bar.SetBackgroundColor(RGB(1, 2, 3));
    // Paints at once and so empties the update region; what is found in it later comes from the
    // next call.
    window.bar.UpdateWindow();
    window.bar.SetBackgroundColor(RGB(1, 2, 3)); // as a parent's colour update at each of its paintings does
    EXPECT_FALSE(::GetUpdateRect(window.bar, nullptr, FALSE));
    window.bar.SetBackgroundColor(RGB(4, 5, 6));
    EXPECT_TRUE(::GetUpdateRect(window.bar, nullptr, FALSE));
    EXPECT_EQ(window.bar.GetBackgroundColor(), RGB(4, 5, 6));
}

TEST_F(ScrollBarTest, TellsItsParentOfArrowsAndTheDraggedThumb)
{
    CScrollParent window;
    window.Create(nullptr, L"", WS_VISIBLE, CRect(10, 10, 60, 200), &parent, 1);
    ASSERT_TRUE(window.bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 14, 128), &window, 2));
    const SCROLLINFO info = Info(0, 99, 10, 0);
    window.bar.SetScrollInfo(&info);
    user.Click(window.bar, CPoint(7, 120));
    // SB_LINEDOWN, then SB_ENDSCROLL at the release.
    EXPECT_EQ(window.heard, "1 8 ");
    EXPECT_EQ(window.bar.GetScrollPos(), 1);
    window.heard.clear();
    // The thumb stands at 15 to 25 for position 1.
    user.Drag(window.bar, CPoint(7, 18), CPoint(7, 63));
    // How many moves are reported on the way is not fixed, so only the log from the last
    // SB_THUMBTRACK on is compared: track, SB_THUMBPOSITION, end. Grabbed 3 pixels below its top,
    // the thumb ends with its top at 60, and 60 - 14 = 46.
    EXPECT_EQ(window.heard.substr(window.heard.rfind("5(")), "5(46) 4(46) 8 ");
    EXPECT_EQ(window.bar.GetScrollPos(), 46) << "the thumb moved by 45 of the 90 pixels that stand for 90 steps";
    EXPECT_EQ(::GetCapture(), nullptr);
}
} // namespace
