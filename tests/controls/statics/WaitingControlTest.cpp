#include "controls/statics/WaitingControl.h"

#include "tests/support/ControlTest.h"

#include <set>

namespace
{
/// Turns only when told to, and can act as a static that shows the very bitmap it is given.
class CSteppedWheel : public CWaitingControl
{
public:
    void Tick() { CWaitingControl::WindowProc(WM_TIMER, 0, 0); }

    bool keepsBitmaps = false;
    HBITMAP kept = nullptr;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == STM_SETIMAGE && keepsBitmaps)
            return reinterpret_cast<LRESULT>(std::exchange(kept, reinterpret_cast<HBITMAP>(lParam)));
        return message == WM_TIMER ? 0 : CWaitingControl::WindowProc(message, wParam, lParam);
    }
};

class WaitingControlTest : public CControlTest
{
protected:
    void Show(CWaitingControl& wheel) { wheel.Create(L"", WS_VISIBLE | SS_BITMAP, m_area, &parent); }
    std::vector<COLORREF> Look() { return PixelsOf(parent, m_area); }

private:
    const CRect m_area{20, 20, 44, 44};
};

TEST_F(WaitingControlTest, TurnsByItselfUntilItIsEnded)
{
    CWaitingControl wheel;
    Show(wheel);
    const auto blank = Look();
    EXPECT_FALSE(wheel.IsWaiting());
    wheel.StartWaiting();
    EXPECT_TRUE(wheel.IsWaiting());
    EXPECT_TRUE(user.WaitUntil([&] { return Look() != blank; }));

    wheel.EndWaiting();
    wheel.SendMessage(WM_TIMER, 1);
    EXPECT_FALSE(wheel.IsWaiting());
    EXPECT_EQ(Look(), blank);
}

TEST_F(WaitingControlTest, LoopsThroughEightFramesNoneOfThemBlank)
{
    CSteppedWheel wheel;
    Show(wheel);
    std::vector<std::vector<COLORREF>> seen{Look()};
    wheel.StartWaiting();
    for (int tick = 1; tick <= 9; ++tick)
    {
        wheel.Tick();
        seen.push_back(Look());
    }
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), 9u);
    EXPECT_EQ(seen[9], seen[1]);
}

TEST_F(WaitingControlTest, DeletesNoFrameThatIsStillNeeded)
{
    CSteppedWheel wheel;
    wheel.keepsBitmaps = true;
    Show(wheel);
    wheel.StartWaiting();
    for (int tick = 1; tick <= 20; ++tick)
    {
        wheel.Tick();
        if (tick == 10)
            wheel.StartWaiting();
        ASSERT_EQ(GetBitmapSize(wheel.kept), CSize(24, 24)) << tick;
    }
    wheel.EndWaiting();
    EXPECT_EQ(wheel.kept, nullptr);
}
} // namespace
