/*
 * Paints meters and sliders into a memory bitmap and compares single pixels with the expected
 * colours. Meter and Slider wipe the shared canvas, let one painter draw and leave the result
 * there, so At has to read it before the next paint. The tests go from colour ramps and bar edges
 * through linked channels and empty ranges to pictures and thumbs. The expected columns follow
 * from the two fixed rectangles, so a change to either moves nearly every number below.
 */
#include "numedit/painters/QnePainters.h"

#include "framework/MFCToolBarImages.h"
#include "gdi/Color.h"
#include "tests/support/ControlTest.h"

#include <climits>

namespace
{
// A pixel that still has this colour after a paint was not touched by the painter.
constexpr COLORREF kUnpainted = RGB(1, 2, 3);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class QnePaintersTest : public CControlTest
{
protected:
    static constexpr CRect kMeter{0, 3, 100, 7};
    // The width is 101, so column 23 lies 20 pixels in: 20 * 255 / 101 = 50.5, which is why ramps
    // are compared at level 50.
    static constexpr CRect kSlider{3, 3, 104, 17};

    static CBitmap Blank(int width, int height)
    {
        CBitmap bitmap;
        // Without initial bits the contents are undefined; Meter and Slider therefore fill the
        // canvas before they paint.
        bitmap.CreateBitmap(width, height, 1, 32, nullptr);
        return bitmap;
    }
    // The rvalue reference takes temporaries as they are and named painters through std::move.
    // That is only a cast here, so a named painter can paint again later.
    void Meter(VQnePainter&& painter, int value, int maximum = 255, int minimum = 0, CRect rect = kMeter)
    {
        dc.FillSolidRect(CRect(0, 0, 220, 20), kUnpainted);
        painter.PaintMeter(&dc, rect, value, maximum, minimum);
    }
    void Slider(VQnePainter&& painter, int value, int maximum = 255, int minimum = 0)
    {
        dc.FillSolidRect(CRect(0, 0, 220, 20), kUnpainted);
        painter.PaintSlider(&dc, kSlider, value, maximum, minimum);
    }
    /// The colours of some columns, in the row below a meter's rectangle, which is painted too.
    std::vector<COLORREF> At(std::initializer_list<int> columns) const
    {
        std::vector<COLORREF> colours;
        for (const int x : columns)
            colours.push_back(dc.GetPixel(x, kMeter.bottom));
        return colours;
    }

    using Colours = std::vector<COLORREF>;
    const COLORREF fore = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    // Has to stay above dc, which is built on it and must be destroyed first.
    CBitmap canvas = Blank(220, 20);
    CBitmapDC dc{canvas};
};

TEST_F(QnePaintersTest, ChannelsHaveTheirRampAndABarWithABlendedEdge)
{
    const struct
    {
        // Brace initialisation of the aggregate extends each temporary painter's life to that of
        // the array. Building the cases through a constructor or a function would leave this
        // reference dangling.
        VQnePainter&& painter;
        COLORREF ramp; // at level 50
        Colours meter;
    } cases[] = {
        {CQnePainterGreyHorz(), RGB(50, 50, 50), {kWhite, RGB(178, 178, 178), kBlack}},
        {CQnePainterLuminanceHorz(), RGB(50, 50, 50), {kWhite, RGB(178, 178, 178), kBlack}},
        {CQnePainterRedHorz(), RGB(50, 0, 0), {RGB(255, 0, 0), RGB(178, 0, 0), kBlack}},
        {CQnePainterGreenHorz(), RGB(0, 50, 0), {RGB(0, 255, 0), RGB(0, 178, 0), kBlack}},
        {CQnePainterBlueHorz(), RGB(0, 0, 50), {RGB(0, 0, 255), RGB(0, 0, 178), kBlack}},
        {CQnePainterCyanHorz(), RGB(205, 255, 255), {RGB(0, 255, 255), RGB(0, 178, 178), kBlack}},
        {CQnePainterMagentaHorz(), RGB(255, 205, 255), {RGB(255, 0, 255), RGB(178, 0, 178), kBlack}},
        {CQnePainterYellowHorz(), RGB(255, 255, 205), {RGB(255, 255, 0), RGB(178, 178, 0), kBlack}},
        {CQnePainterBlackHorz(), RGB(205, 205, 205), {kBlack, RGB(77, 77, 77), kWhite}},
        {CQnePainterSaturationHorz(), HSL_to_RGB(0, 50, 128), {RGB(255, 0, 0), RGB(217, 0, 0), kBlack}},
        {CQnePainterHueHorz(), HSL_to_RGB(50, 255, 128), {kWhite, kBlack, kWhite}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        Slider(std::move(c.painter), 255);
        EXPECT_EQ(At({23, 103}), (Colours{c.ramp, RGB(150, 150, 150)}));
        // 50199 of 100000 over 100 columns is 50.199: column 49 is inside the bar, 51 outside, and
        // 50 is blended. The expected 178 is 255 * 0.699, the fraction plus one half. Hue has a
        // single dark column there instead of a bar.
        Meter(std::move(c.painter), 50199, 100000);
        EXPECT_EQ(At({49, 50, 51}), c.meter);
    }
}

TEST_F(QnePaintersTest, LinkedPaintersReadTheOtherChannelsAtEachPaint)
{
    int a = 0;
    int b = 0;
    CQnePainterLinkedRedHorz red;
    CQnePainterLinkedGreenHorz green;
    CQnePainterLinkedBlueHorz blue;
    CQnePainterLinkedHueHorz hue;
    CQnePainterLinkedSaturationHorz saturation;
    CQnePainterLinkedLuminanceHorz luminance;
    const auto ramps = [&] {
        Colours colours;
        // The order has to match the expected lists, which are compared by position.
        for (VQnePainter* painter :
             std::initializer_list<VQnePainter*>{&red, &green, &blue, &hue, &saturation, &luminance})
        {
            Slider(std::move(*painter), 255);
            colours.push_back(At({23})[0]);
        }
        return colours;
    };
    // Nothing is linked yet, so these are the painters' own defaults, not the zeros in a and b.
    EXPECT_EQ(ramps(), (Colours{RGB(50, 0, 0), RGB(0, 50, 0), RGB(0, 0, 50), HSL_to_RGB(50, 255, 128),
                                HSL_to_RGB(0, 50, 128), HSL_to_RGB(0, 255, 50)}));
    red.SetGreen(&a), red.SetBlue(&b);
    green.SetRed(&a), green.SetBlue(&b);
    blue.SetRed(&a), blue.SetGreen(&b);
    hue.SetSaturation(&a), hue.SetLuminance(&b);
    saturation.SetHue(&a), saturation.SetLuminance(&b), saturation.SetSaturation(&b);
    luminance.SetHue(&a), luminance.SetSaturation(&b);
    // Assigned after the pointers were handed over, so the new ramps appear only if the painters
    // read through them while painting.
    a = 90, b = 200;
    EXPECT_EQ(ramps(), (Colours{RGB(50, 90, 200), RGB(90, 50, 200), RGB(90, 200, 50), HSL_to_RGB(50, 90, 200),
                                HSL_to_RGB(90, 50, 200), HSL_to_RGB(90, 200, 50)}));
    // The bar has the linked hue 90 and saturation 200, but luminance 128 although b is linked as
    // luminance too. 128 of 255 fills about half the width, so column 10 is bar and 90 is not.
    Meter(std::move(saturation), 128);
    EXPECT_EQ(At({10, 90}), (Colours{HSL_to_RGB(90, 200, 128), kBlack}));
    // Here the linked hue counts, while the saturation is 255 and not the linked 200.
    Meter(std::move(luminance), 128);
    EXPECT_EQ(At({10, 90}), (Colours{HSL_to_RGB(90, 255, 128), kBlack}));
}

TEST_F(QnePaintersTest, BarsGrowFromTheLeftOrFromZero)
{
    const Colours bar{face, fore, fore, face};
    // Shifted by one so that both neighbours, columns 0 and 101, can be seen to stay unpainted.
    // Half of 100 columns is 1 to 50.
    Meter(CQnePainterVolumeHorz(), 50, 100, 0, kMeter + CSize(1, 0));
    EXPECT_EQ(At({0, 1, 50, 51, 100, 101}), (Colours{kUnpainted, fore, fore, face, face, kUnpainted}));
    // Zero lies in the middle of the 201 columns and -50 a quarter of the way along, so the bar
    // runs from 51 to 101. The brush size painter below puts the same bar one column further left.
    Meter(CQnePainterBalanceHorz(), -50, 100, -100, CRect(0, 3, 201, 7));
    EXPECT_EQ(At({50, 51, 101, 102}), bar);
    Meter(CQnePainterBrushSizeHorz(), -50, 100, -100, CRect(0, 3, 201, 7));
    EXPECT_EQ(At({49, 50, 100, 101}), bar);
    // The span from INT_MIN to INT_MAX does not fit in an int, yet zero still has to fall on the
    // middle column, 50.
    Meter(CQnePainterBalanceHorz(), INT_MAX, INT_MAX, INT_MIN);
    EXPECT_EQ(At({49, 50, 99}), (Colours{face, fore, fore}));

    CQnePainterBalanceHorz coloured;
    coloured.SetForeColor(RGB(10, 20, 200));
    // With this flag the low bits are the index of a system colour, not an RGB value.
    coloured.SetBackColor(kQneColourNumber | COLOR_WINDOWTEXT);
    Slider(std::move(coloured), 50, 100, -100);
    // Zero is at column 53 and the bar starts at 54. Column 79 belongs to the mark at 3 + 101 *
    // 150 / 200 = 78.75; its colour is the fore colour plus 150 per channel, with blue held at
    // 255.
    EXPECT_EQ(At({53, 54, 79, 90}), (Colours{::GetSysColor(COLOR_WINDOWTEXT), RGB(10, 20, 200), RGB(160, 170, 255),
                                             ::GetSysColor(COLOR_WINDOWTEXT)}));
}

TEST_F(QnePaintersTest, AnEmptyRangeHasNoBar)
{
    // The span is 0, so a position cannot be found by dividing by it. The outcome differs by
    // painter: background for red, balance and brush size, the fore colour throughout for volume.
    Meter(CQnePainterRedHorz(), 5, 5, 5);
    EXPECT_EQ(At({0, 99}), Colours(2, kBlack));
    Meter(CQnePainterVolumeHorz(), 5, 5, 5);
    EXPECT_EQ(At({0, 99}), Colours(2, fore));
    Meter(CQnePainterBalanceHorz(), 5, 5, 5);
    EXPECT_EQ(At({0, 1, 99}), Colours(3, face));
    Meter(CQnePainterBrushSizeHorz(), 5, 5, 5);
    EXPECT_EQ(At({0, 1, 99}), Colours(3, face));
    Slider(CQnePainterBalanceHorz(), 5, 5, 5);
    // Column 105 lies beyond the rectangle's right edge of 104 and is painted all the same.
    EXPECT_EQ(At({3, 4, 100, 105}), (Colours{::GetSysColor(COLOR_BTNSHADOW), face, face, kBlack}));
}

TEST_F(QnePaintersTest, PicturesAreTintedOrKeptOrMissing)
{
    // The size picture ends in a large dab; the opacity picture ends in its own ink.
    Slider(CQnePainterBrushSizeHorz(), 0);
    EXPECT_EQ(At({1, 4, 97}), (Colours{::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW),
                                       ::GetSysColor(COLOR_BTNTEXT)}));
    Slider(CQnePainterBrushOpacityHorz(), 0);
    // Blue close to 0x50 shows that the picture kept its own colour; the tolerance allows for
    // small differences in drawing.
    EXPECT_NEAR(GetBValue(At({103})[0]), 0x50, 3);
    // With this picture id the slider is plain face colour, but the thumb is still drawn, with its
    // shadow at 3 + 101 + 1 = 105.
    Slider(CQneBitmapPainterHorz(/*pictureId=*/1, /*tint=*/true), 255);
    EXPECT_EQ(At({10, 97, 105}), (Colours{face, face, ::GetSysColor(COLOR_BTNSHADOW)}));
}

TEST_F(QnePaintersTest, APicturesThumbStandsAtTheValueTimesTheWidthOfOneUnit)
{
    // The edge is 3 + offset + 1, where the offset is the value's distance from the minimum times
    // width / span, cut to an int. In doubles 1.13 * 100 falls just short of 113 and gives 112,
    // hence 116; multiplying before dividing would give 117. Width 57 behaves alike, and 10.1 * 5
    // = 50.5 gives 50.
    const struct
    {
        int width, value, maximum, minimum;
        int rightEdge; // the thumb's shadow
    } cases[] = {
        {113, 100, 100, 0, 116},
        {57, 100, 100, 0, 60},
        {100, 50, 100, 0, 54},
        {101, 0, 5, -5, 54},
    };
    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.width);
        dc.FillSolidRect(CRect(0, 0, 220, 20), kUnpainted);
        CQneBitmapPainterHorz(/*pictureId=*/1, /*tint=*/true)
            .PaintSlider(&dc, CRect(3, 3, 3 + c.width, 17), c.value, c.maximum, c.minimum);
        // Searches leftwards from the last column, so it finds the rightmost shadow pixel; 0 means
        // that there was none.
        int edge = 219;
        while (edge > 0 && dc.GetPixel(edge, kMeter.bottom) != shadow)
            --edge;
        EXPECT_EQ(edge, c.rightEdge);
    }
}

TEST_F(QnePaintersTest, AThumbImageReplacesTheMark)
{
    // Derives only to reach m_pThumbImage. The images stay the test's own and have to outlive the
    // paint.
    struct CThumbed : CQnePainterGreyHorz
    {
        explicit CThumbed(CMFCToolBarImages* images) { m_pThumbImage = images; }
    };
    const CBitmap thumb = Blank(10, 10);
    // The temporary DC is gone at the end of the statement. That frees the bitmap, which GDI lets
    // into one DC at a time.
    CBitmapDC(thumb).FillSolidRect(CRect(0, 0, 10, 10), RGB(255, 0, 255));
    // Leaves the tenth column in the transparent colour.
    CBitmapDC(thumb).FillSolidRect(CRect(0, 0, 9, 10), RGB(0, 99, 0));
    CMFCToolBarImages images;
    images.SetImageSize(CSize(10, 10));
    images.SetTransparentColor(RGB(255, 0, 255));
    ASSERT_EQ(images.AddImage(thumb), 0);
    Slider(CThumbed(&images), 255);
    // The ten columns centred on 104 are 99 to 108. The last is transparent, so the canvas shows
    // through.
    EXPECT_EQ(At({99, 107, 108}), (Colours{RGB(0, 99, 0), RGB(0, 99, 0), kUnpainted}));
}
} // namespace
