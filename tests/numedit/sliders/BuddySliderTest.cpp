/*
 * Drives sliders that are paired with edit boxes, and gangs of such sliders, through typed keys
 * and text changes. The fixture's handler passes a scroll to the slider that sent it and a text
 * change to the slider beside the edit box, so either side can update the other. This rests on one
 * numbering rule: an edit box has the id just below its slider's.
 */
#include "numedit/sliders/GangedSliderCtrl.h"
#include "tests/support/ControlTest.h"

namespace
{
/// Wires sliders as a dialog would. Each has the id after its edit box's.
class BuddySliderTest : public CControlTest
{
protected:
    BuddySliderTest()
    {
        // The cast below relies on the numbering: whatever sends EN_CHANGE must be an edit box
        // made by Add, with its slider still alive.
        parent.onNotification = [this](const SNotification& heard) -> std::optional<LRESULT> {
            if (heard.message == WM_HSCROLL)
                CBuddySliderCtrl::OnScroll(parent.GetDlgItem(heard.SenderId()));
            else if (heard.Name() == L"EN_CHANGE")
                static_cast<CBuddySliderCtrl*>(parent.GetDlgItem(heard.SenderId() + 1))->CopyEdit();
            return {};
        };
    }

    void Add(CBuddySliderCtrl& slider, int minimum, int maximum, const wchar_t* text)
    {
        // The ids go up in twos from 4, clear of IDOK and IDCANCEL. Rows are 40 pixels apart and a
        // slider is 30 high, which leaves room for ticks below it.
        const int top = 20 * (m_lastId += 2);
        parent.AddControl(WC_EDIT, m_lastId, CRect(10, top, 150, top + 20), WS_TABSTOP | ES_AUTOHSCROLL);
        slider.Create(WS_VISIBLE | WS_TABSTOP | TBS_NOTICKS, CRect(200, top, 400, top + 30), &parent, m_lastId + 1);
        slider.SetRange(minimum, maximum);
        // Comes last because it raises EN_CHANGE, which makes the slider read the text and hold it
        // to its range.
        parent.SetDlgItemText(m_lastId, text);
    }

    CString TextOf(const CWnd& slider) const { return parent.GetDlgItemText(slider.GetDlgCtrlID() - 1); }

    void TypeFor(const CWnd& slider, const wchar_t* keys)
    {
        // GotoDlgCtrl also selects the text, so the keys replace it instead of adding to it.
        parent.GotoDlgCtrl(parent.GetDlgItem(slider.GetDlgCtrlID() - 1));
        user.Type(keys);
    }

private:
    int m_lastId = 2;
};

TEST_F(BuddySliderTest, SliderAndTextFollowEachOther)
{
    // Text outside 10 to 90, even too large for an int, is left as typed while the slider stops at
    // the end; an empty text leaves the slider where it was. Reversed, the position is 10 + 90 -
    // value: 30 stands at 70, Right makes 71, and the text becomes 29.
    const struct
    {
        bool reversed;
        const wchar_t* keys;
        int position;
        const wchar_t* text;
    } cases[] = {
        {false, L"250", 90, L"250"},
        {false, L"250{Tab}{Left}", 89, L"89"},
        {false, L"{Delete}", 30, L""},
        {false, L"99999999999", 90, L"99999999999"},
        {true, L"20", 80, L"20"},
        {true, L"{Tab}{Right}", 71, L"29"},
        {true, L"-99999999999", 90, L"-99999999999"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys);
        const auto slider = c.reversed ? std::make_unique<CReversedSliderCtrl>() : std::make_unique<CBuddySliderCtrl>();
        // Edit boxes of earlier cases remain on the parent, so new ids are needed for each case.
        Add(*slider, 10, 90, L"30");
        TypeFor(*slider, c.keys);
        EXPECT_EQ(slider->GetPos(), c.position);
        EXPECT_EQ(TextOf(*slider), c.text);
    }
}

TEST_F(BuddySliderTest, AWiderRangeTakesTheTextAgain)
{
    CBuddySliderCtrl slider;
    Add(slider, 0, 100, L"250");
    // The slider stood at 100, but the text still said 250, and that is what counts now.
    slider.SetRangeResync(0, 300);
    EXPECT_EQ(slider.GetPos(), 250);
}

TEST_F(BuddySliderTest, TicksAreDrawnOnTheParent)
{
    // The pairs are interval and expected marks; interval 0 gives three marks, and one wider than
    // the range gives none.
    for (const auto& [interval, marks] : {std::pair(10, 10), std::pair(0, 3), std::pair(100, 1), std::pair(200, 0)})
    {
        CBuddySliderCtrl slider;
        Add(slider, 0, 100, L"0");
        slider.ShowTicks(true, interval);
        slider.SetTickHeight(9);
        const CRect place = slider.GetRectInParent();
        const auto row = PixelsOf(parent, CRect(place.left, place.bottom, place.right, place.bottom + 1));
        EXPECT_EQ(std::ranges::count(row, ::GetSysColor(COLOR_3DDKSHADOW)), marks) << interval;
    }
}

class GangedSliderTest : public BuddySliderTest
{
protected:
    GangedSliderTest()
    {
        Add(first, 25, 500, L"");
        Add(second, 25, 500, L"");
        Add(third, 25, 500, L"");
    }

    CString Texts() const { return TextOf(first) + L" " + TextOf(second) + L" " + TextOf(third); }

    CGangedSliderCtrl first, second, third;
};

TEST_F(GangedSliderTest, LinkedSlidersKeepTheirDistances)
{
    first.LinkAllSame(50);
    EXPECT_EQ(Texts(), L"50 50 50");
    first.LinkAll(FALSE);
    TypeFor(third, L"480");
    EXPECT_EQ(Texts(), L"50 50 480");

    // Third is 430 above first. At 80 it would need 510 and stops at 500, but the distance is not
    // lost: at 50 it is back at 480, and one step right gives 51 and 481.
    first.LinkAll(TRUE);
    TypeFor(first, L"80");
    EXPECT_EQ(Texts(), L"80 80 500");
    TypeFor(second, L"50{Tab}{Right}");
    EXPECT_EQ(Texts(), L"51 51 481");
    EXPECT_EQ(third.GetPos(), 481);
}

TEST_F(GangedSliderTest, ADisabledSliderStillFindsItsGang)
{
    first.EnableWindow(FALSE);
    first.LinkAllSame(60);
    // The text is set directly, as a disabled slider takes no input of its own.
    parent.SetDlgItemText(first.GetDlgCtrlID() - 1, L"70");
    EXPECT_EQ(Texts(), L"70 70 70");
}
} // namespace
