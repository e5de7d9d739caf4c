/*
 * Checks two kinds of picture tip, the formatted one that follows the cursor and the DIB tip that
 * the caller sizes and places. The formatted tip is tested first as bare layout arithmetic and
 * then on screen, where its place depends on the cursor and on the other tips in view. Both
 * fixtures have a Show helper that puts the tip up and returns its extent, after which the tests
 * read its pixels back.
 */
#include "controls/tips/DibToolTip.h"
#include "controls/tips/TipSupport.h"
#include "host/ParameterIds.h"
#include "tests/controls/tips/TipTest.h"
#include "xui/Colours.h"

namespace
{
class FormattedTipTest : public CTipTest
{
protected:
    FormattedTipTest() { Prepare(tip); }

    void Prepare(CQFormattedToolTip& other)
    {
        other.Create(&parent);
        other.UpdateTipText(L"Layer");
    }
    static CRect Show(CQFormattedToolTip& shown, CRowIterator* picture = nullptr, CRowIterator* second = nullptr)
    {
        shown.Show(/*always=*/true, picture, /*topMost=*/true, second);
        return shown.GetWindowRect();
    }

    CQFormattedToolTip tip;
};

TEST(FormattedTipLayoutTest, MakesRoomForWhatThereIs)
{
    constexpr CSize kTitle(60, 16);
    constexpr CSize kText(50, 34);
    // In the first case the height is 16 + 34 and the width is the larger of 60 and 50. The second
    // title and text, up to 80 wide, add nothing while the flag is false.
    const struct
    {
        STipContent content;
        CSize size;
    } cases[] = {
        {{kTitle, kText, {70, 16}, {80, 51}, {}, false}, {60, 50}},
        {{kTitle, kText, {}, {}, CSize(40, 40), false}, {110, 76}},
        {{{200, 16}, kText, {}, {}, CSize(10, 10), false}, {200, 66}},
        {{kTitle, kText, {70, 16}, {80, 51}, CSize(30, 30), true}, {143, 104}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SFormattedTipLayout().Arrange(c.content), c.size);

    // Each coordinate rounds up to a multiple of 16, and one that is a multiple already stays.
    EXPECT_EQ(SnapTipAnchor({17, 33}), CPoint(32, 48));
    EXPECT_EQ(SnapTipAnchor({16, 32}), CPoint(16, 32));
}

TEST_F(FormattedTipTest, TipsShownTogetherTakeAQuadrantEach)
{
    // The cursor at 390, 310 gives the anchor 400, 320, from which all the places below are
    // reckoned.
    user.MoveToScreen({390, 310});
    const CRect first = Show(tip);
    const CSize size = ExtentIn(tip, L"Layer") + CSize(5, 2);
    const int below = 320 + GetCursorOverhang();
    const int above = 320 - GetCursorOverhang() - size.cy;
    EXPECT_EQ(first, CRect(CPoint(400, below), size));

    CQFormattedToolTip others[4];
    // The first tip holds the lower right, so the next three go lower left, upper left and upper
    // right. With no quadrant free, the fifth tip starts again at the lower right.
    const CPoint places[] = {{400 - size.cx, below}, {400 - size.cx, above}, {400, above}, {400, below}};
    for (int i = 0; i < 4; ++i)
    {
        Prepare(others[i]);
        EXPECT_EQ(Show(others[i]), CRect(places[i], size)) << i;
    }

    // The first tip still covers the lower right, so hiding these two frees only the upper left,
    // and that is where the last one must return.
    others[1].Hide();
    others[3].Hide();
    EXPECT_EQ(Show(others[3]).TopLeft(), places[1]);
}

TEST_F(FormattedTipTest, ChangesOnlyWhenTheCursorHasMovedOrItWasHidden)
{
    const CRect first = Show(tip);
    tip.UpdateTipText(L"Layer\nOpacity");
    // The cursor has not moved, so a second Show leaves the visible tip alone. The new text takes
    // effect only after Hide.
    EXPECT_EQ(Show(tip), first);
    tip.Hide();
    EXPECT_EQ(Show(tip).Height(), 2 * first.Height());

    const CPoint corner = GetWorkAreaAt({}).BottomRight();
    user.MoveToScreen(corner - CSize(5, 5));
    // At the corner the tip ends at the right of the work area and stands 20 pixels above the
    // anchor, not above the cursor itself.
    EXPECT_EQ(Show(tip).BottomRight(), CPoint(corner.x, SnapTipAnchor(corner - CSize(5, 5)).y - 20));
}

TEST_F(FormattedTipTest, PaintsItsOwnCopyOfThePictureWithTheSubPictureInItsCorner)
{
    CRowIterator picture = Filled(40, 40, kRed);
    CRowIterator corner = Filled(10, 10, kBlue);
    tip.SetSubIterator(&corner);
    Show(tip, &picture);
    // Wipes a row of the caller's picture before the tip's pixels are read. If the tip painted
    // from that memory, the red bounds would lose a row.
    std::ranges::fill_n(picture.GetRow(0), picture.GetBytesPerRow(), 0);

    const CRect red = BoundsOf(tip, kRed);
    // Red still measures 40 by 40 with blue on top, because the bounds reach round the corner that
    // blue covers.
    EXPECT_EQ(red, CRect(CPoint(ExtentIn(tip, L"Layer").cx + 5 + 9, 10), CSize(40, 40)));
    EXPECT_EQ(BoundsOf(tip, kBlue), CRect(red.BottomRight() - CSize(10, 10), red.BottomRight()));

    CRowIterator empty;
    // Hidden first so that the next Show takes the new picture. An empty picture must not leave
    // the sub picture behind.
    tip.Hide();
    Show(tip, &empty);
    EXPECT_TRUE(BoundsOf(tip, kBlue).IsRectEmpty());
}

TEST_F(FormattedTipTest, ShowsTheUsersGridThroughATransparentPicture)
{
    using namespace preference;
    host.Preferences()
        .Sub(kTransparency)
        .Define(kFirstCheckerColour, int{kRed})
        .Define(kSecondCheckerColour, int{kBlue})
        .Define(kCheckerSizeStep, 2);
    CColorRef clear;
    clear.SetAlpha(0);
    // Rgba32 keeps the alpha of 0. At this step a checker square is 16 pixels, so the picture
    // holds exactly one of either colour.
    CRowIterator picture = Filled(32, 16, clear, EQPixelFormat::Rgba32);
    Show(tip, &picture);

    const CRect red = BoundsOf(tip, kRed);
    EXPECT_EQ(red.Size(), CSize(16, 16));
    EXPECT_EQ(BoundsOf(tip, kBlue), red + CSize(16, 0));
}

TEST_F(FormattedTipTest, WearsTheSkinUntilItIsHidden)
{
    tip.UpdateTipTitleText(L"Title");
    tip.ShowBackground(true);
    Show(tip);
    EXPECT_EQ(PixelAt(tip, {0, 0}), XUIGetColor(SkinColour::kTipTopStart));
    EXPECT_EQ(PixelAt(tip, {0, ExtentIn(tip, L"Title").cy + 1}), XUIGetColor(SkinColour::kTipBottomStart));

    // Hide also drops the skin, so the second Show paints the system's tip colour.
    tip.Hide();
    Show(tip);
    EXPECT_EQ(PixelAt(tip, {0, 0}), ::GetSysColor(COLOR_INFOBK));
}

class DibTipTest : public CTipTest
{
protected:
    DibTipTest()
    {
        tip.CreateEx(WS_EX_TOOLWINDOW, nullptr, nullptr, WS_POPUP, CRect(), &parent, 0);
        tip.SetString(L"Sky");
    }

    CSize Show()
    {
        // The tip is measured with the font selected into `screen`, which the tests also use to
        // work out their expected sizes.
        const CRect size = tip.GetTipSize(&screen);
        tip.SetWindowPos(HWND_TOP, size + CPoint(100, 100), SWP_NOACTIVATE | SWP_SHOWWINDOW);
        tip.Invalidate();
        return size.Size();
    }

    CClientDC screen{nullptr};
    // Declared after the DC that it selects into, so it is initialised later and ends earlier.
    const CSelection font = screen.SelectStockObject(DEFAULT_GUI_FONT);
    CDibToolTip tip;
};

TEST_F(DibTipTest, CentresThePictureOverItsCaption)
{
    const int caption = screen.GetTextExtent(L"Sky").cy;
    tip.SetDIB(Filled(32, 32, kRed));
    EXPECT_EQ(Show(), CSize(84, 86 + caption));
    // The picture is centred in a height of 86, as (86 - 32) / 2 = 27. Across it sits one pixel
    // left of the middle, as (84 - 32) / 2 - 1 = 25.
    EXPECT_EQ(BoundsOf(tip, kRed), CRect(25, 27, 57, 59));

    const RGBQUAD palette[] = {{255, 0, 0, 0}};
    CRowIterator indexed;
    indexed.Create(120, 60, EQPixelFormat::Palette8, nullptr, palette);
    // The offset must not show. The picture still starts at (124 - 120) / 2 - 1 = 1 across and (86
    // - 60) / 2 = 13 down.
    indexed.OffsetRect(50, 50);
    tip.SetDIB(indexed);
    EXPECT_EQ(Show(), CSize(124, 86 + caption));
    EXPECT_EQ(BoundsOf(tip, kBlue), CRect(1, 13, 121, 73));

    tip.SetDIB(CRowIterator());
    const CSize size = Show();
    // Without a picture even the caption stays away, so the whole tip is background.
    EXPECT_EQ(PixelsOf(tip), std::vector(size.cx * size.cy, ::GetSysColor(COLOR_INFOBK)));
}

TEST_F(DibTipTest, EndsALongCaptionInAnEllipsis)
{
    // The number of letters that leave room for the dots within 80 pixels. A caption cut to this
    // length by hand must look like the one that the tip shortens.
    const int fitting = (80 - screen.GetTextExtent(L"...").cx - 1) / screen.GetTextExtent(L"m").cx;
    tip.SetDIB(Filled(32, 32, kRed));
    const auto paint = [&](auto setter, const CString& caption) {
        (tip.*setter)(caption);
        Show();
        return PixelsOf(tip);
    };
    EXPECT_EQ(paint(&CDibToolTip::SetString, CString(L'm', 300)),
              paint(&CDibToolTip::SetString, CString(L'm', fitting) + L"..."));
    EXPECT_EQ(paint(&CDibToolTip::SetStringW, CString(L'm', 300)), paint(&CDibToolTip::SetStringW, CString(L'm', 31)));
    // Rules out that the two captions above matched only because SetStringW paints nothing.
    EXPECT_NE(paint(&CDibToolTip::SetStringW, L"Sky"), paint(&CDibToolTip::SetStringW, L""));
}
} // namespace
