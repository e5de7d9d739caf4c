/*
 * Exercises the chip with a real parent window, timer and cursor. The fixture puts a placeholder
 * into the parent, and Create gives the chip that placeholder's id and place, still hidden.
 * SetColor then shows the chip and starts a watch that lasts until the cursor changes, so a test
 * sets the cursor first and lets ticks arrive through WaitUntil.
 */
#include "preview/PreviewLevelDropper.h"

#include "tests/support/ControlTest.h"

namespace
{
constexpr UINT kChipId = 300;

/// Counts the ticks of its timer.
class CCountingChip : public CPreviewLevelDropper
{
public:
    int ticks = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted before the base class acts on the tick, so a tick that hides the chip is counted
        // too.
        if (message == WM_TIMER)
            ++ticks;
        return CPreviewLevelDropper::WindowProc(message, wParam, lParam);
    }
};

class PreviewLevelDropperTest : public CControlTest
{
protected:
    PreviewLevelDropperTest() { parent.AddPlaceholder(kChipId, CRect(20, 30, 44, 54)); }

    /// Whether a timer runs under that id; it ends it.
    bool EndTimer(UINT_PTR id) { return ::KillTimer(chip.m_hWnd, id) != FALSE; }

    CCountingChip chip;
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
};

TEST_F(PreviewLevelDropperTest, TakesThePlaceholdersPlaceHiddenAndNothingWithoutOne)
{
    // The fixture adds no placeholder with id 301. The failed call leaves no window behind, so the
    // same object can still be created below.
    EXPECT_FALSE(chip.Create(&parent, 301));
    EXPECT_FALSE(chip.m_hWnd);

    ASSERT_TRUE(chip.Create(&parent, kChipId));
    EXPECT_EQ(chip.GetRectInParent(), CRect(20, 30, 44, 54));
    EXPECT_EQ(::GetDlgCtrlID(chip.m_hWnd), static_cast<int>(kChipId));
    EXPECT_EQ(parent.GetDlgItem(kChipId)->m_hWnd, chip.m_hWnd) << "the placeholder is gone";
    EXPECT_FALSE(chip.IsWindowVisible());
}

TEST_F(PreviewLevelDropperTest, TheChipShowsTheColourUntilTheCursorChanges)
{
    ASSERT_TRUE(chip.Create(&parent, kChipId));
    ::SetCursor(cross);
    chip.SetColor(RGB(200, 40, 10));
    chip.SetColor(RGB(10, 40, 200)); // a second pick restarts the one timer
    ASSERT_TRUE(chip.IsWindowVisible());
    // The placeholder is 44 - 20 = 24 pixels wide and high, so (12, 12) is the middle of the chip.
    EXPECT_EQ(PixelAt(chip, CPoint(12, 12)), RGB(10, 40, 200));

    // While the picking cursor stays, ticks leave the chip shown.
    ASSERT_TRUE(user.WaitUntil([&] { return chip.ticks > 0; }));
    EXPECT_TRUE(chip.IsWindowVisible());
    EXPECT_TRUE(chip.IsWatching());

    ::SetCursor(arrow);
    ASSERT_TRUE(user.WaitUntil([&] { return !chip.IsWindowVisible(); }));
    EXPECT_FALSE(chip.IsWatching());
    EXPECT_FALSE(EndTimer(CPreviewLevelDropper::kWatchTimer)) << "the timer has ended, not only the chip";
}

TEST_F(PreviewLevelDropperTest, DestroyingTheChipEndsItsTimer)
{
    ASSERT_TRUE(chip.Create(&parent, kChipId));
    chip.SetColor(RGB(0, 0, 0));
    ASSERT_TRUE(chip.IsWatching());
    const HWND window = chip.m_hWnd;
    chip.DestroyWindow();
    EXPECT_FALSE(chip.IsWatching());
    EXPECT_FALSE(::KillTimer(window, CPreviewLevelDropper::kWatchTimer));
}
} // namespace
