/*
 * Drags the field's value in two ways, along the meter and in the pop-up slider under the arrow
 * button. A press starts a nested message loop that holds the capture, each move sets the text at
 * once, and the loop must end however the drag is broken off. The pop-up exists only while the
 * button is down, so Slider() has to be asked before the release.
 */
#include "tests/numedit/field/FieldTest.h"

#include "numedit/painters/QnePainters.h"
#include "xui/VisualManager.h"

namespace
{
using QneDragTest = CFieldTest;

TEST_F(QneDragTest, TheMeterFollowsTheMousePastBothEnds)
{
    // x = 51 is 50 pixels into the track of 100, its middle. From -1 to 1.15 that is -1 + 2.15 / 2
    // = 0.075. The logarithmic scale from 0 to 99 gives the square root of 100, less 1, which is
    // 9. From -50 to 50 it gives 0, as a linear scale would.
    const struct
    {
        SOptions options;
        const wchar_t* middle;
        const wchar_t* low;
        const wchar_t* high;
    } cases[] = {
        {{.value = 3}, L"50", L"0", L"100"},
        {{.minimum = -1, .maximum = 1.15, .mode = kQneThreeDecimals}, L"0.075", L"-1.000", L"1.150"},
        {{.maximum = 99, .type = kQneLogarithmic}, L"9", L"0", L"99"},
        {{.minimum = -50, .maximum = 50, .type = kQneLogarithmic}, L"0", L"-50", L"50"},
    };
    for (const auto& c : cases)
    {
        Show(c.options);
        PressMeter(51);
        EXPECT_EQ(Text(), c.middle);
        EXPECT_EQ(Heard(), "EN_SETFOCUS EN_CHANGE EN_UPDATE");
        user.MoveTo(*field, CPoint(-80, 90));
        EXPECT_EQ(Text(), c.low);
        user.MoveTo(*field, CPoint(250, -40));
        EXPECT_EQ(Text(), c.high);
        user.Release();
        user.Click(*field, CPoint(0, kMeterRow));
        EXPECT_EQ(Text(), c.low);
    }
}

TEST_F(QneDragTest, AMeterInWholeStepsStillReachesEndsThatAreNotWhole)
{
    Show({.minimum = 0.6, .maximum = 10.4, .value = 2, .mode = kQneOneDecimal}).SetSliderInc(kQneWhole);
    // 44 hundredths of the way from 0.6 to 10.4 is 4.912, which rounds to 5. The ends are exempt
    // from rounding, or they would come out as 1 and 10.
    PressMeter(45);
    EXPECT_EQ(Text(), L"5.0");
    user.MoveTo(*field, CPoint(-80, kMeterRow));
    EXPECT_EQ(Text(), L"0.6");
    user.MoveTo(*field, CPoint(250, kMeterRow));
    EXPECT_EQ(Text(), L"10.4");
    user.Release();
}

TEST_F(QneDragTest, BothDragsEndInAnyWayAndLeaveTheTextReadyForTyping)
{
    const struct
    {
        std::function<void()> interruption;
        // The exit code the test must still find afterwards: the drag's loop may end on a quit
        // message but must not swallow it.
        std::optional<int> quit;
    } cases[] = {
        {[this] { user.Release(); }, {}},
        {[] { ::ReleaseCapture(); }, {}},
        {[] { ::PostMessage(::GetCapture(), WM_CLOSE, 0, 0); }, {}},
        {[] { ::PostQuitMessage(7); }, 7},
        {[this] { field->DestroyWindow(); }, {}},
        {[this] { field.reset(); }, {}},
    };
    CXUIVisualManager::GetInstance()->SkinWindow(parent);
    for (const bool popUp : {false, true})
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "pop-up " << popUp << ", case " << &c - cases);
            Show({});
            popUp ? PressButton() : PressMeter(20);
            ASSERT_TRUE(user.IsInNestedLoop());
            // Noted before the interruption, since a pop-up must be destroyed by the end of the
            // drag and can then no longer be asked for.
            const HWND dragged = ::GetCapture();
            c.interruption();
            user.Settle();
            ASSERT_FALSE(user.IsInNestedLoop());
            EXPECT_EQ(user.TakeQuit(), c.quit);
            EXPECT_FALSE(popUp && ::IsWindow(dragged));
            // Most interruptions leave the mouse button down, which would disturb the next case.
            user.Release();
            if (!HandleOf(field.get()))
                continue;
            // The 7 replaces the whole text only if the edit has the focus and everything in it is
            // selected.
            user.Type(L"7");
            EXPECT_EQ(Text(), L"7");
        }
    }
}

TEST_F(QneDragTest, ThePopUpOpensUnderTheFieldAndCountsAsPartOfIt)
{
    Show({.maximum = 1000, .value = 333});
    PressButton();
    ASSERT_TRUE(Slider());
    EXPECT_EQ(Slider()->GetWindowRect().Size(), CSize(107, 20));
    EXPECT_EQ(Slider()->GetWindowRect().top, field->GetWindowRect().bottom + 2);
    // The slider's track is 101 pixels long and starts at x = 3. 333 of 1000 lies 33.6 pixels
    // along, and the mark goes to the 34th, so x = 37.
    EXPECT_EQ(Slider()->GetCursorPosition().x, 37);
    EXPECT_EQ(PixelAt(*Slider(), CPoint(30, 10)), ::GetSysColor(COLOR_HIGHLIGHT));
    // Reading the value back from that pixel would give 337, so a press without a move must leave
    // the value alone.
    user.Release();
    EXPECT_EQ(Text(), L"333");
    EXPECT_EQ(Heard(), "EN_SETFOCUS");

    PressButton();
    // Ten pixels along the track give 1000 * 10 / 101, about 99; the height of the pointer does
    // not count.
    user.MoveTo(*Slider(), CPoint(13, 200));
    EXPECT_EQ(Text(), L"99");
    EXPECT_EQ(PixelAt(*Slider(), CPoint(30, 10)), ::GetSysColor(COLOR_BTNFACE));
    user.MoveTo(*Slider(), CPoint(150, 10));
    // Both positions are past the end, so the second one changes nothing and sends nothing.
    user.MoveTo(*Slider(), CPoint(160, 10));
    user.Release();
    EXPECT_EQ(Text(), L"1000");
    EXPECT_EQ(Heard(), "EN_CHANGE EN_UPDATE EN_CHANGE EN_UPDATE");
    EXPECT_FALSE(Slider());
    EXPECT_TRUE(Edit().HasFocus());
}

TEST_F(QneDragTest, ThePopUpClosesWhenAnotherWindowTakesTheFocus)
{
    Show({});
    CWnd other;
    other.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 50, 50), &parent, 0);
    PressButton();
    other.ShowWindow(SW_SHOW);
    user.Settle();
    EXPECT_FALSE(user.IsInNestedLoop());
    EXPECT_FALSE(Slider());
    user.Release();
}

TEST_F(QneDragTest, ThePopUpStaysOnTheScreenAndTakesThePointerAlong)
{
    Show({.minimum = 1, .maximum = 5000, .value = 2, .type = kQneLogarithmic});
    const CRect work = GetWorkAreaNear(parent.GetWindowRect());
    // Puts the field's lower right corner into that of the work area, where a pop-up below it
    // would not fit.
    parent.MoveWindow(parent.GetWindowRect() + (work.BottomRight() - field->GetWindowRect().BottomRight()));
    user.Settle();
    PressButton();
    ASSERT_TRUE(Slider());
    EXPECT_EQ(Slider()->GetWindowRect().BottomRight(), work.BottomRight());
    EXPECT_EQ(Slider()->GetCursorPosition().x, 12);
    EXPECT_EQ(Text(), L"2");
    // 51 of 101 pixels on the logarithmic scale give 5000 to the power 0.505, about 74.
    user.MoveTo(*Slider(), CPoint(54, 10));
    user.Release();
    EXPECT_EQ(Text(), L"74");
}

TEST_F(QneDragTest, ThePopUpShowsTheOtherChannelsAndAPicture)
{
    // As a colour dialog wires them: the red field's value is the green ramp's red.
    int red = 0;
    // The painters are declared before the field that uses them, so they are destroyed after it.
    CQnePainterLinkedGreenHorz greenRamp;
    greenRamp.SetRed(&red);
    CQnePainterBrushSizeHorz brushSizes;
    CQNumEdit& redField = Show({.maximum = 255, .value = 0});
    constexpr UINT kGreen = kAfter + 1;
    parent.AddPlaceholder(kGreen, CRect(200, 150, 302, 180));
    CQNumEdit green;
    ASSERT_TRUE(green.Create(kGreen, &parent, 0, 255, 255, &greenRamp));
    parent.onNotification = [&](const SNotification& heard) -> std::optional<LRESULT> {
        if (heard.SenderId() == kField && heard.Name() == L"EN_CHANGE")
            red = redField.GetValue();
        return {};
    };
    user.Type(L"{Tab}200");

    const auto holdArrow = [&](CPoint probe) {
        user.MoveTo(*green.GetButtonControl());
        user.Press();
        const CQneSlider* slider = green.GetButtonControl()->GetSlider();
        // Read while the button is still down. If no pop-up opened, the colour is one that no
        // expectation matches.
        const COLORREF colour = slider ? PixelAt(*slider, probe) : CLR_INVALID;
        user.Release();
        return colour;
    };
    // The ramp starts at the track's left edge, where green is 0; the mark is at the other end.
    EXPECT_EQ(holdArrow(CPoint(3, 10)), RGB(200, 0, 0));
    green.SetPainter(&brushSizes);
    // The picture ends in its largest dab, drawn in the button text colour.
    EXPECT_EQ(holdArrow(CPoint(97, 7)), ::GetSysColor(COLOR_BTNTEXT));
}

TEST_F(QneDragTest, AnUprightPainterGetsAnUprightPopUp)
{
    struct : CQnePainterVolumeHorz
    {
        bool IsHorizontal() override { return false; }
    } upright;
    Show({.maximum = 101, .painter = &upright});
    PressButton();
    EXPECT_EQ(Slider()->GetWindowRect().Size(), CSize(20, 107));
    // Upright values grow from the bottom, where y = 103 is 0. With 101 units on 101 pixels, y =
    // 23 is 80.
    user.MoveTo(*Slider(), CPoint(10, 23));
    user.Release();
    EXPECT_EQ(Text(), L"80");
    // The painter is a local and would be gone before the fixture's field.
    field.reset();
}
} // namespace
