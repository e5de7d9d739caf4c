/*
 * Checks a strip that takes the place of a placeholder control and blends from one colour to
 * another, along its width or its height depending on its shape.
 */
#include "colour/ramps/StaticGradient.h"

#include "tests/support/ControlTest.h"

namespace
{
constexpr int kId = 10;

class StaticGradientTest : public CControlTest
{
protected:
    CStaticGradient& Show(CSize size)
    {
        // Create looks for this placeholder by its id and fails without one, so it has to be added
        // first.
        parent.AddPlaceholder(kId, CRect(CPoint(40, 40), size));
        EXPECT_TRUE(strip.Create(&parent, kId));
        strip.SetColors(RGB(255, 0, 0), RGB(0, 0, 255));
        return strip;
    }

    CStaticGradient strip;
};

TEST_F(StaticGradientTest, TheColoursBecomeOpaque)
{
    strip.SetColors(RGB(255, 0, 0), RGB(0, 0, 255));
    // RGB puts red in the lowest byte; the top byte is the added opacity.
    EXPECT_EQ(strip.GetStartColor(), 0xFF0000FFu);
    EXPECT_EQ(strip.GetEndColor(), 0xFFFF0000u);
    EXPECT_FALSE(strip.Create(&parent, kId)) << "no placeholder";
}

TEST_F(StaticGradientTest, AWideStripStartsAtTheLeftAndATallOneAtTheBottom)
{
    const struct
    {
        const char* name;
        CSize size;
        CPoint start, end;
        // Colours are taken at pixel centres, so the ends are not quite pure: half a pixel of 100
        // is 255 * 0.005 = 1.3, giving 254 and 1, and half of 40 is 3.2, giving 252 and 3.
        COLORREF startColour, endColour;
    } cases[] = {
        {"wide", {100, 20}, {0, 10}, {99, 10}, RGB(254, 0, 1), RGB(1, 0, 254)},
        {"tall", {10, 100}, {5, 99}, {5, 0}, RGB(254, 0, 1), RGB(1, 0, 254)},
        {"square, as wide", {40, 40}, {0, 39}, {39, 0}, RGB(252, 0, 3), RGB(3, 0, 252)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStaticGradient& shown = Show(c.size);
        EXPECT_EQ(shown.GetRectInParent(), CRect(CPoint(40, 40), c.size)) << "in the placeholder's place";
        EXPECT_EQ(PixelAt(shown, c.start), c.startColour);
        EXPECT_EQ(PixelAt(shown, c.end), c.endColour);
        // The same strip object is created again for the next shape, so its window has to go
        // first.
        shown.DestroyWindow();
    }
}
} // namespace
