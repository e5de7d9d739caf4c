/*
 * Checks the words and the windows that a tool tip container makes for colours and materials.
 * Wording is compared as strings where the container returns it, and otherwise as pixels against
 * the look of a fresh tip with the expected text. Preferences are set through the host before a
 * tip is shown. The master container is static state shared by all containers, so the fixture
 * clears it when a test ends.
 */
#include "controls/tips/FlexibleToolTipContainer.h"
#include "gallery/host/SampleMaterial.h"
#include "host/ParameterIds.h"
#include "tests/controls/tips/TipTest.h"

using namespace preference;

namespace
{
class FlexibleTipTest : public CTipTest
{
protected:
    // This body runs before the member `tips` is destroyed, so the static master is not left
    // pointing at a container that has ended.
    ~FlexibleTipTest() override { CFlexibleToolTipContainer::SetAsMaster(nullptr); }

    // Walks the top-level windows from the top of the Z order down. FromHandlePermanent returns
    // null for a window without a lasting C++ object here, and the cast passes null on, so foreign
    // windows drop out.
    static std::vector<CWnd*> VisibleTips()
    {
        std::vector<CWnd*> found;
        for (HWND window = ::GetTopWindow(nullptr); window; window = ::GetWindow(window, GW_HWNDNEXT))
        {
            auto* tip = dynamic_cast<CQFormattedToolTip*>(CWnd::FromHandlePermanent(window));
            if (tip && tip->IsWindowVisible())
                found.push_back(tip);
        }
        return found;
    }
    // With no visible tip, at() throws instead of handing out a bad reference. With several, this
    // is the topmost.
    static CWnd& Shown() { return *VisibleTips().at(0); }

    static void ShowColour(CFlexibleToolTipContainer& container, COLORREF colour, CWnd* anchor = nullptr)
    {
        container.ShowToolTipColor(colour, /*details=*/false, /*swatch=*/true, anchor, nullptr, /*count=*/1,
                                   /*alwaysCount=*/false, /*topMost=*/true);
    }

    /// What a tip with nothing but this text looks like.
    std::vector<COLORREF> LookOf(const wchar_t* text)
    {
        // The pixels are copied out before this container ends. Shown takes the topmost tip, so
        // callers ask for a look before they show the tip to compare.
        CFlexibleToolTipContainer fresh;
        fresh.UpdateTipText(text);
        fresh.ShowToolTip(nullptr, nullptr);
        return PixelsOf(Shown());
    }

    void SetDisplay(int notation, int hexadecimal, int sixteenBit)
    {
        host.Preferences()
            .Sub(kColourDisplay)
            .Define(kColourNotation, notation)
            .Define(kColourFormatVariant, hexadecimal)
            .Define(kShowSixteenBitValues, sixteenBit);
    }

    CFlexibleToolTipContainer tips;
};

TEST_F(FlexibleTipTest, WordsAColourAsTheUserPrefers)
{
    // 0x8081 is 32897, which shows as 128 in 8 bits. The alpha of 128 widens to 128 * 257 = 32896,
    // and 128 of 255 gives 50%.
    CColorRef deep;
    deep.SetRGB16(0, 0x8081, 0xFFFF);
    deep.SetAlpha(128);
    CColorRef faintBlue(kBlue);
    faintBlue.SetAlpha(1);
    // RGBQUAD holds blue first, so entry 1 is blue. A colour with an index gets an index line in
    // place of the alpha line, although its alpha is set too.
    const RGBQUAD palette[] = {{}, {255, 0, 0, 0}};
    CColorRef indexed(1, palette);
    indexed.SetAlpha(255);
    // The wide values in brackets need the preference, a depth of 16 and a colour given as red,
    // green and blue without an index. Alpha appears only with details, and red shows no alpha
    // line even then, as none was set. Pure blue has a hue of 240 degrees, which is 170 on a scale
    // of 255.
    const struct
    {
        int notation, hexadecimal, sixteenBit;
        CColorRef colour;
        int depth;
        bool details;
        const wchar_t* text;
    } cases[] = {
        {0, 0, 0, deep, 16, false, L"Red: 0\nGreen: 128\nBlue: 255"},
        {0, 0, 0, kRed, 8, true, L"Red: 255\nGreen: 0\nBlue: 0"},
        {0, 0, 1, deep, 8, true, L"Red: 0\nGreen: 128\nBlue: 255\nAlpha: 128, 50%"},
        {0, 1, 0, deep, 8, true, L"Red: 00\nGreen: 80\nBlue: FF\nAlpha: 80, 50%"},
        {1, 0, 1, faintBlue, 16, true, L"Hue: 170\nSaturation: 255\nLightness: 128\nAlpha: 1, 0%"},
        {2, 1, 0, indexed, 8, true, L"Hue: AA\nSaturation: FF\nLightness: 80\nIndex: 1"},
        {0, 0, 1, deep, 16, true, L"Red: 0 (0)\nGreen: 128 (32897)\nBlue: 255 (65535)\nAlpha: 128 (32896), 50%"},
        {0, 1, 1, deep, 16, false, L"Red: 00 (0000)\nGreen: 80 (8081)\nBlue: FF (FFFF)"},
        {0, 0, 1, indexed, 16, true, L"Red: 0\nGreen: 0\nBlue: 255\nIndex: 1"},
    };
    for (const auto& c : cases)
    {
        SetDisplay(c.notation, c.hexadecimal, c.sixteenBit);
        EXPECT_EQ(tips.GetColorModeTT(c.colour, c.depth, c.details), c.text);
    }
}

TEST_F(FlexibleTipTest, DescribesEachKindOfMaterial)
{
    // Hexadecimal gives one #RRGGBB value even when the notation is not red, green and blue. Two
    // equal paints are named by their colour, while different ones become "Custom". The name
    // "50%s" has to come through unchanged, so it must not be used as a format string.
    const struct
    {
        int notation, hexadecimal;
        CComPtr<IQGLMaterial> material;
        const wchar_t* text;
    } cases[] = {
        {0, 0, CSampleMaterial::Solid(RGB(1, 2, 3)), L"Style: Solid colour \nPaint: R 1, G 2, B 3 \nTexture: None "},
        {1, 0, CSampleMaterial::Solid(kBlue), L"Style: Solid colour \nPaint: H 170, S 255, L 128 \nTexture: None "},
        {2, 1, CSampleMaterial::Solid(kBlue, L""), L"Style: Solid colour \nPaint: #0000FF \nTexture: Custom "},
        {0, 1, CSampleMaterial::MixedPaint({0x102030, 0x102030}),
         L"Style: Mixed paint \nPaint: #102030 \nTexture: None "},
        {0, 0, CSampleMaterial::MixedPaint({0x102030, 0}), L"Style: Mixed paint \nPaint: Custom \nTexture: None "},
        {0, 0, CSampleMaterial::Gradient(L"50%s", L"Linen"), L"Style: Gradient \nPaint: 50%s \nTexture: Linen "},
        {0, 0, CSampleMaterial::Pattern(L""), L"Style: Pattern \nPaint: Custom \nTexture: None "},
        {0, 0, CSampleMaterial::Transparent(), L"Style:  \nPaint:  \nTexture: None "},
        {0, 0, nullptr, L""},
    };
    for (const auto& c : cases)
    {
        SetDisplay(c.notation, c.hexadecimal, 0);
        // The old text shows that the call replaces the string, also for a null material, which
        // leaves it empty.
        CString text = L"earlier";
        tips.GetMaterialToolTipString(c.material, text);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(FlexibleTipTest, PutsTheSampleSizeBeforeTheValues)
{
    const struct
    {
        DWORD colour;
        bool details;
        int count;
        bool alwaysCount;
        const wchar_t* text;
    } cases[] = {
        {kRed, false, 1, false, L"Red: 255\nGreen: 0\nBlue: 0"},
        {kRed, false, 3, false, L"Average of 3 x 3 pixels\nRed: 255\nGreen: 0\nBlue: 0"},
        {kRed, true, 1, true, L"Sampled from 1 pixel\nRed: 255\nGreen: 0\nBlue: 0\nAlpha: 0, 0%"},
        {0x800000FF, true, 2, true, L"Sampled from 2 x 2 pixels\nRed: 255\nGreen: 0\nBlue: 0\nAlpha: 1, 0%"},
    };
    for (const auto& c : cases)
    {
        // This has to come first, because its own tip must be the topmost while its pixels are
        // read. The tip under test is hidden at the end of each round for the same reason.
        const auto expected = LookOf(c.text);
        tips.ShowToolTipColor(c.colour, c.details, /*swatch=*/false, nullptr, nullptr, c.count, c.alwaysCount,
                              /*topMost=*/false);
        EXPECT_TRUE(PixelsOf(Shown()) == expected) << CString(c.text);
        tips.HideToolTip();
    }
}

TEST_F(FlexibleTipTest, ColourTipsObeyThePreferenceTheDropperAndTheAnchor)
{
    host.Preferences().Sub(kTips).Define(kShowColourTips, false);
    ShowColour(tips, kRed);
    EXPECT_FALSE(tips.IsToolTipVisible());

    // With the dropper setting on, the tip no longer depends on the preference, but the cursor
    // must still be over the anchor. At x -5 it is just outside.
    tips.SetEnableDropperToolTips(true);
    CWnd& anchor = parent.AddPlaceholder(1, CRect(20, 20, 60, 60));
    user.MoveTo(anchor, CPoint(-5, 5));
    ShowColour(tips, kRed, &anchor);
    EXPECT_TRUE(VisibleTips().empty());

    user.MoveTo(anchor);
    ShowColour(tips, kRed, &anchor);
    EXPECT_EQ(BoundsOf(Shown(), kRed).Size(), CSize(30, 30));
}

TEST_F(FlexibleTipTest, DoesWithoutPreferences)
{
    for (const int missing : {kColourNotation, kColourFormatVariant, kShowSixteenBitValues})
        host.Preferences().Sub(kColourDisplay).Remove(missing);
    // Without stored values the container falls back to hue, saturation and lightness, in decimal
    // and without wide values.
    EXPECT_EQ(tips.GetColorModeTT(kBlue, 8, false), L"Hue: 170\nSaturation: 255\nLightness: 128");

    // Now there are no preferences to ask at all, and both kinds of colour tip must still work.
    host.WithdrawServices();
    tips.ShowToolTipColors(kRed, kBlue, 8, L"Old", L"New");
    tips.HideToolTip();
    ShowColour(tips, kRed);
    EXPECT_EQ(VisibleTips().size(), 1u);
}

TEST_F(FlexibleTipTest, TwoColoursTakeTwoColumnsThatLaterTipsDoNotInherit)
{
    // The text spans both columns and is three lines high, so column widths left over from a
    // two-colour tip would change its pixels.
    const wchar_t* const kWide = L"A text that is wide enough to reach across both columns\nand\nhigh";
    const auto plain = LookOf(kWide);
    tips.ShowToolTipColors(kRed, kBlue, 8, L"", L"New");
    const CRect eightBit = Shown().GetWindowRect();
    const CRect red = BoundsOf(Shown(), kRed);
    // The swatch of 30 pixels keeps 5 pixels from the left and the bottom, hence the 35.
    EXPECT_EQ(red, CRect(CPoint(5, eightBit.Height() - 35), CSize(30, 30)));
    EXPECT_EQ(BoundsOf(Shown(), kBlue), red + CSize(ExtentIn(Shown(), L"Red: 255").cx + 5, 0));

    // A 7 turns the wide values on, yet differs from a plain true. The two-colour tip must keep
    // its 8-bit size at a depth of 16 and leave the stored 7 as it is, not turn it into 1.
    SetDisplay(0, 0, 7);
    for (const bool hideBetween : {true, false})
    {
        tips.HideToolTip();
        user.MoveToScreen({400, 320});
        tips.ShowToolTipColors(kRed, kBlue, 16, L"", L"New");
        EXPECT_EQ(Shown().GetWindowRect(), eightBit);
        EXPECT_EQ(std::get<int>(host.Preferences().Sub(kColourDisplay).Peek(kShowSixteenBitValues)), 7);

        if (hideBetween)
            tips.HideToolTip();
        // The cursor has to move or a visible tip keeps its old content. One pixel is enough, and
        // 399 and 319 still round up to the anchor at 400 and 320.
        user.MoveToScreen({399, 319});
        tips.UpdateTipText(kWide);
        tips.ShowToolTip(nullptr, nullptr);
        EXPECT_TRUE(PixelsOf(Shown()) == plain) << hideBetween;
    }
}

TEST_F(FlexibleTipTest, OthersLendTheirColourToAVisibleMaster)
{
    CFlexibleToolTipContainer::SetAsMaster(&tips);
    CRowIterator picture = Filled(60, 60, kRed);
    tips.ShowToolTip(nullptr, &picture);
    const auto alone = PixelsOf(Shown());

    // Held by pointer so that the test can end the lender while the master's tip stays up.
    auto lender = std::make_unique<CFlexibleToolTipContainer>();
    ShowColour(*lender, kBlue);
    // The lender opens no tip of its own. Its swatch appears in the one that the master already
    // shows.
    ASSERT_EQ(VisibleTips().size(), 1u);
    // Forces a new painting, so that the pixels read next show the current swatch.
    Shown().Invalidate();
    EXPECT_EQ(BoundsOf(Shown(), kBlue).Size(), CSize(30, 30));
    lender->HideToolTip();
    Shown().Invalidate();
    EXPECT_TRUE(PixelsOf(Shown()) == alone);

    // A lender that ends after the master was replaced cannot take its swatch back.
    ShowColour(*lender, kBlue);
    CFlexibleToolTipContainer::SetAsMaster(nullptr);
    lender.reset();
    Shown().Invalidate();
    EXPECT_EQ(BoundsOf(Shown(), kBlue).Size(), CSize(30, 30));
}

TEST_F(FlexibleTipTest, TheMasterShowsOneColourAfterAnother)
{
    CFlexibleToolTipContainer::SetAsMaster(&tips);
    ShowColour(tips, kRed);
    // Without this move the visible tip would keep the red swatch.
    user.MoveToScreen({450, 320});
    ShowColour(tips, kBlue);
    EXPECT_EQ(BoundsOf(Shown(), kBlue).Size(), CSize(30, 30));
    EXPECT_TRUE(BoundsOf(Shown(), kRed).IsRectEmpty());
}

TEST_F(FlexibleTipTest, ACopyHasTheSettingsAndATipOfItsOwn)
{
    // With the preference off, a colour tip appears only through the dropper setting. The copy can
    // therefore show one only if it took that setting over.
    host.Preferences().Sub(kTips).Define(kShowColourTips, false);
    tips.SetEnableDropperToolTips(true);
    ShowColour(tips, kRed);
    CFlexibleToolTipContainer copy(tips);
    ShowColour(copy, kBlue);
    EXPECT_EQ(VisibleTips().size(), 2u);

    // Assignment takes the copy's own tip down. The one that remains belongs to `tips`, as its
    // Destroy then leaves none.
    copy = tips;
    EXPECT_EQ(VisibleTips().size(), 1u);
    tips.Destroy();
    EXPECT_TRUE(VisibleTips().empty());
    // A destroyed container makes its window again when it is next shown.
    ShowColour(tips, kRed);
    EXPECT_EQ(VisibleTips().size(), 1u);
}
} // namespace
