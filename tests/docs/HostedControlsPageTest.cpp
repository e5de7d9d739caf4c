// The snippet of the hosted controls' page, compiled and run as a palette would.
#include "containers/hosted/HostedSlider.h"
#include "gallery/pictures/hosted/HostedPictureIds.h"
#include "tests/support/ControlTest.h"

// The snippet uses these short names, so they have to be defined before it is included.
constexpr int IDB_THUMB = IDB_HOSTED_SLIDER_THUMB;
constexpr int IDB_THUMB_MASK = IDB_HOSTED_SLIDER_THUMB_MASK;
constexpr int IDB_DROP = IDB_HOSTED_DROP_LIST;

#include "snippets/hosted-controls-slider.inc"

namespace
{
constexpr UINT kLinesId = 1002;

class HostedControlsPageTest : public CControlTest
{
protected:
    // The bitmap ids are set through static functions and would outlast the test, so both classes
    // get -1 back.
    ~HostedControlsPageTest() override
    {
        CHostedSlider::SetThumbBmpIDs(-1, -1);
        CHostedDropList::SetDropListBmpID(-1);
    }

    CScrollContainer lines;
};

TEST_F(HostedControlsPageTest, EachLineGetsItsSliderAtTheValueGiven)
{
    // The placeholder has the id that the container is created with, so it has to exist first.
    parent.AddPlaceholder(kLinesId, CRect(10, 10, 310, 210));
    ASSERT_TRUE(lines.Create(kLinesId, &parent, /*imageTips=*/false));
    AddOpacityLine(lines, 7);
    AddOpacityLine(lines, 8);
    ASSERT_EQ(lines.GetLineCount(), 2);
    for (int line = 0; line < 2; ++line)
    {
        // The cast is unchecked and relies on kOpacity naming the slider in the line. A null
        // pointer stays null and is caught by the next line.
        auto* slider = static_cast<CHostedSlider*>(lines.GetControl(line, kOpacity));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->GetValue(), 80);
        EXPECT_EQ(lines.GetLine(line)->nMemento, 7U + line);
    }
}
} // namespace
