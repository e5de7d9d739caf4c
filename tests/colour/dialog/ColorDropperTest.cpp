/*
 * Tests the shared stack of eyedroppers, in which the one enabled last receives the picks and
 * mouse moves that the host passes to static functions. A recording subclass writes what it hears
 * into a string, so one comparison checks both content and order. The stack outlives a single
 * test, so a test that enables droppers takes them off again before it ends.
 */
#include "colour/dialog/ColorDropper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
/// Writes down what it receives: "L 0x0000FF 3" for a left pick, "R ..." for a right one.
class CRecordingDropper : public CColorDropper
{
public:
    explicit CRecordingDropper(std::string& heard, bool ownRight = false) : m_heard(heard), m_ownRight(ownRight) {}

    void OnColorDropper(COLORREF colour, short value) override { Write("L", colour, value); }
    void OnColorDropperRight(COLORREF colour, short value) override
    {
        // Without its own right handler the recorder calls the base class, which passes the pick
        // on to OnColorDropper, so it is written down as "L".
        if (m_ownRight)
            Write("R", colour, value);
        else
            CColorDropper::OnColorDropperRight(colour, value);
    }
    void OnColorDropperMouseMove(POINT point, SQPOINT) override { m_heard += "move " + std::to_string(point.x) + " "; }
    bool WantColorDropperMouseMove() override { return true; }
    int SampleSize() override { return 5; }

private:
    void Write(const char* button, COLORREF colour, short value)
    {
        char text[32];
        // A COLORREF keeps red in its lowest byte, so pure red is written as 0x0000FF and pure
        // blue as 0xFF0000.
        std::snprintf(text, sizeof text, "%s 0x%06lX %d ", button, colour, value);
        m_heard += text;
    }

    // The string belongs to the test and has to outlive the dropper, so it is declared first.
    std::string& m_heard;
    bool m_ownRight;
};

TEST(ColorDropperTest, WithoutADropperTheHostIsHeardByNobody)
{
    ASSERT_FALSE(CColorDropper::IsActive());
    CColorDropper::SetActiveColor(RGB(1, 2, 3), 0, true);
    CColorDropper::HookOnMouseMove({1, 1}, {});
    EXPECT_FALSE(CColorDropper::HookWantMouseMove());
    EXPECT_EQ(CColorDropper::GetSampleSize(), -1);
}

TEST(ColorDropperTest, TheDropperOnTopTakesThePicks)
{
    std::string first;
    std::string second;
    CRecordingDropper bottom(first);
    CRecordingDropper top(second, /*ownRight=*/true);
    EXPECT_TRUE(bottom.EnableColorDropper(true));
    // Enabling a dropper that is already on answers false, while switching it off twice, as below,
    // answers true both times.
    EXPECT_FALSE(bottom.EnableColorDropper(true));
    EXPECT_TRUE(top.EnableColorDropper(true));

    CColorDropper::SetActiveColor(RGB(255, 0, 0), 3, false);
    CColorDropper::HookOnMouseMove({7, 8}, {});
    EXPECT_EQ(CColorDropper::GetSampleSize(), 5);
    EXPECT_EQ(second, "R 0x0000FF 3 move 7 ");
    EXPECT_FALSE(top.LeftButtonPressed());

    EXPECT_FALSE(bottom.EnableColorDropper(false)); // not on top
    EXPECT_TRUE(top.EnableColorDropper(false));
    EXPECT_TRUE(top.EnableColorDropper(false));
    // A right pick arrives as a left one where the dropper does not tell them apart.
    CColorDropper::SetActiveColor(RGB(0, 0, 255), -1, false);
    EXPECT_EQ(first, "L 0xFF0000 -1 ");
    // The pick arrived through the left handler, yet LeftButtonPressed still tells that it was a
    // right one.
    EXPECT_FALSE(bottom.LeftButtonPressed());
    CColorDropper::SetActiveColor(RGB(0, 0, 255), 2, true);
    EXPECT_TRUE(bottom.LeftButtonPressed());
    EXPECT_TRUE(bottom.EnableColorDropper(false));
    EXPECT_FALSE(CColorDropper::IsActive());
}

TEST(ColorDropperTest, ADropperThatEndsBelowTheTopLeavesTheStackWhole)
{
    std::string heard;
    CRecordingDropper bottom(heard);
    // Held by a pointer, so that it can be destroyed while it is still in the stack between the
    // other two.
    auto middle = std::make_unique<CRecordingDropper>(heard);
    CRecordingDropper top(heard);
    bottom.EnableColorDropper(true);
    middle->EnableColorDropper(true);
    top.EnableColorDropper(true);

    middle.reset();
    EXPECT_EQ(CColorDropper::m_pCurrentColorDropper, &top);
    EXPECT_TRUE(top.EnableColorDropper(false));
    // The one below the top has to be bottom now. A link still leading to the destroyed dropper
    // would show here.
    EXPECT_EQ(CColorDropper::m_pCurrentColorDropper, &bottom);
    EXPECT_TRUE(bottom.EnableColorDropper(false));
    EXPECT_FALSE(CColorDropper::IsActive());
}

TEST(ColorDropperTest, TheMouseRecordIsKeptForTheHost)
{
    // The record is static: it is set while no dropper is on and read through one that was never
    // enabled.
    CColorDropper::SetSColorMouse({1, 2}, {3, 4}, {0.5, 1.5}, {2.5, 3.5}, 6, 7);
    std::string heard;
    const CRecordingDropper dropper(heard);
    SCOLORMOUSE mouse{};
    dropper.GetSColorMouse(mouse);
    EXPECT_EQ(mouse.second.y, 4);
    EXPECT_EQ(mouse.secondPrecise, SQPOINT(2.5, 3.5));
    EXPECT_EQ(mouse.secondFlags, 7u);
}
} // namespace
