// What a person tries first on the page of palette lines.
#include "containers/hosted/HostedSlider.h"
#include "containers/scroll/ScrollContainer.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/host/Diagnostics.h"
#include "gallery/pages/palettes/PaletteLinesIds.h"
#include "tests/gallery/GalleryPageTest.h"
#include "tests/support/Supervisor.h"

namespace
{
constexpr int kEyeId = 2;
constexpr int kOpacityId = 3;
constexpr int kFillId = 6;

class PaletteLinesPageTest : public CGalleryPageTest
{
protected:
    PaletteLinesPageTest() : CGalleryPageTest(L"palette-lines") { lines = Find<CScrollContainer>(IDC_PALETTE_LINES); }

    CScrollContainer* lines = nullptr;
};

TEST_F(PaletteLinesPageTest, KeysAndTheWheelMoveAClickedSliderAndElseScrollTheLines)
{
    ASSERT_NE(lines, nullptr);
    auto& opacity = dynamic_cast<CHostedSlider&>(*lines->GetControl(2, kOpacityId));
    const CRect drawn = lines->GetDrawnControlRect(&opacity);
    user.Click(*lines, CPoint(drawn.left + drawn.Width() / 2, drawn.CenterPoint().y));
    const int clicked = opacity.GetValue();
    EXPECT_NEAR(clicked, 50, 2);
    TakeLog();
    user.Type(L"{Right}{PageUp}");
    user.Wheel(WHEEL_DELTA);
    EXPECT_EQ(opacity.GetValue(), clicked + 1 + 20 + 1);
    EXPECT_EQ(lines->GetFirstVisibleLine(), 0) << "the slider took the wheel";
    const std::vector<CString> log = TakeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), CString::Formatted(L"Line 2 (memento 2), opacity: changed to %d", clicked + 22));

    // Empty space takes the focus from the slider, and the same keys and the wheel scroll the lines.
    user.Click(*lines, CPoint(lines->GetClientRect().right - 40, drawn.CenterPoint().y));
    user.Wheel(-WHEEL_DELTA);
    EXPECT_GT(lines->GetFirstVisibleLine(), 0);
    user.Type(L"{PageDown}");
    const int scrolled = lines->GetFirstVisibleLine();
    EXPECT_GT(scrolled, 3);
    EXPECT_EQ(opacity.GetValue(), clicked + 22);

    user.Click(Item(IDC_PALETTE_TAB_CHANNELS));
    EXPECT_EQ(lines->GetCurrentTab(), 2);
    // The lines follow the window.
    const CSize before = lines->GetClientRect().Size();
    const CRect window = gallery.GetWindowRect();
    gallery.MoveWindow(CRect(window.TopLeft(), window.Size() + CSize(120, 80)));
    user.Settle();
    EXPECT_EQ(lines->GetClientRect().Size(), before + CSize(120, 80));

    CHostedControl* fill = lines->GetControl(scrolled, kFillId);
    CHostedControl* eye = lines->GetControl(scrolled, kEyeId);
    EXPECT_EQ(lines->ControlFromPoint(lines->GetDrawnControlRect(fill).CenterPoint(), true), fill);
    EXPECT_EQ(lines->ControlFromPoint(lines->GetDrawnControlRect(eye).CenterPoint(), true), nullptr)
        << "the other tab's controls are not there";
}

TEST_F(PaletteLinesPageTest, RepaintingEveryKindOfControlLeavesNoGdiObjectBehind)
{
    LeaveGdiCountingToTest();
    ASSERT_NE(lines, nullptr);
    // A slider with the focus, a selected line and both tabs once first, so that what is made once for good is made.
    auto& opacity = *lines->GetControl(2, kOpacityId);
    user.Click(*lines, lines->GetDrawnControlRect(&opacity).CenterPoint());
    lines->SelectNode(1, true, false);
    for (const int tab : {IDC_PALETTE_TAB_CHANNELS, IDC_PALETTE_TAB_LAYERS})
    {
        user.Click(Item(tab));
        lines->RedrawWindow();
    }
    user.Settle();
    // An object lost in each paint or each scroll shows as many times over; a thousand paints took the whole time
    // limit on a busy machine.
    constexpr int kRepaints = 200;
    constexpr int kRepaintsPerScroll = 20;
    const int before = CountGdiObjects();
    for (int i = 0; i < kRepaints; ++i)
    {
        lines->RedrawWindow();
        if (i % kRepaintsPerScroll == kRepaintsPerScroll - 1)
            lines->SendMessage(WM_VSCROLL, i % (2 * kRepaintsPerScroll) < kRepaintsPerScroll ? SB_LINEDOWN : SB_LINEUP);
    }
    EXPECT_EQ(CountGdiObjects(), before);
}
} // namespace
