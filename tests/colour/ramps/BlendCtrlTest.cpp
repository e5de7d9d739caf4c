/*
 * Drives a live blend control with simulated mouse and keyboard input and checks its four levels,
 * its focused marker and what its parent is told. The fixture puts the control between two edit
 * fields, so that Tab can enter and leave it from either side. Tests set a starting state with
 * SetValues, which notifies nobody, act through user, then read back through Values and
 * TakeNotifications. Taking the notifications also empties them, so a later check covers what has
 * happened since. Mouse points come from the control's own ramp origin and marker rectangles, and
 * so follow its size.
 */
#include "colour/ramps/BlendCtrl.h"

#include "tests/support/ControlTest.h"

#include <functional>

namespace
{
constexpr int kId = 10;
constexpr int kBeforeId = 11;
constexpr int kAfterId = 12;
constexpr int kNotified = CTeskBlendCtrl::kChangedCommand;

// The four levels in the order SetValues takes them. They are ints because a BYTE would be
// streamed as a character in a failure message.
struct SShownValues
{
    int rise, full, fall, none;
    bool operator==(const SShownValues&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SShownValues& v)
{
    return out << v.rise << ", " << v.full << ", " << v.fall << ", " << v.none;
}

/// A field before the control and one after it, in the tab order.
class BlendCtrlTest : public CControlTest
{
protected:
    BlendCtrlTest()
    {
        // The class has to be registered before a window can be created by its name. EXPECT is
        // used because a failed ASSERT returns from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(CTeskBlendCtrl::RegisterControlClass());
        before = &parent.AddControl(WC_EDIT, kBeforeId, CRect(CPoint(20, 20), CSize(60, 20)), WS_TABSTOP);
        CWnd& window = parent.AddControl(L"TeskBlendCtrl", kId, CRect(CPoint(100, 60), CSize(300, 40)), WS_TABSTOP);
        after = &parent.AddControl(WC_EDIT, kAfterId, CRect(CPoint(20, 150), CSize(60, 20)), WS_TABSTOP);
        blend = CTeskBlendCtrl::FromWindow(window);
        if (blend)
            blend->Initialize(CTeskBlendCtrl::kGrey);
        user.Settle();
    }

    SShownValues Values() const
    {
        BYTE v[4];
        blend->GetValues(&v[0], &v[1], &v[2], &v[3]);
        return {v[0], v[1], v[2], v[3]};
    }

    // Asked afresh from the control, so a second drag starts where the first one left the marker.
    CPoint MarkerCentre(int marker) const { return blend->MarkerRect(marker).CenterPoint(); }
    /// The client point of a level on the ramp, on a marker's row.
    CPoint AtLevel(int marker, int level) const { return {blend->GetRampOrigin().x + level, MarkerCentre(marker).y}; }

    // The ramp has one pixel per level, so toLevel may lie outside 0 to 255: -40 is a point 40
    // pixels left of the ramp.
    void DragMarker(int marker, int toLevel)
    {
        user.MoveTo(*blend, MarkerCentre(marker));
        user.Press();
        user.MoveTo(*blend, AtLevel(marker, toLevel));
        user.Release();
    }

    CTeskBlendCtrl* blend = nullptr;
    CWnd* before = nullptr;
    CWnd* after = nullptr;
};

TEST_F(BlendCtrlTest, TheWindowClassMakesTheObjectAndInitializeSizesItAroundTheRamp)
{
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(CTeskBlendCtrl::RegisterControlClass(), 1) << "a second time finds its own class";
    const CRect place = blend->GetRectInParent();
    EXPECT_GT(place.Width(), 266);
    // Initialize changes the width about the old centre and keeps the top: a width of 326 would
    // give a left edge of 100 + (300 - 326) / 2 = 87.
    EXPECT_EQ(place.left, 100 + (300 - place.Width()) / 2) << "centred where it was";
    EXPECT_EQ(place.top, 60);
    EXPECT_EQ(blend->GetRampOrigin(), CPoint((place.Width() - 256) / 2, (place.Height() - 23) / 2));
    EXPECT_EQ(Values(), (SShownValues{0, 0, 255, 255}));
    EXPECT_EQ(blend->GetFocusedMarker(), -1);

    const CPoint ramp = blend->GetRampOrigin();
    EXPECT_EQ(PixelAt(*blend, ramp + CSize(200, 12)), RGB(200, 200, 200)) << "full opacity shows the grey ramp";
    blend->SetValues(0, 255, 255, 255);
    // The opacity now rises with the level, to about 200 of 255 at level 200. That is some 18 of
    // the ramp's 23 rows from the bottom, so row 1 is clear of the curve.
    EXPECT_EQ(PixelAt(*blend, ramp + CSize(200, 1)), ::GetSysColor(COLOR_BTNFACE)) << "above the curve";
    EXPECT_EQ(PixelAt(*blend, ramp + CSize(200, 22)), RGB(200, 200, 200)) << "below it";
    EXPECT_EQ(parent.TakeNotifications(), "") << "SetValues tells nobody";
}

// Values carry over from one drag to the next, so the order of the table matters. Markers limit
// each other in pairs, 0 with 1 and 2 with 3: the third drag takes marker 1 from 100 to 255, past
// markers 2 and 3 at 150.
TEST_F(BlendCtrlTest, DraggedMarkersStopAtTheirNeighbourAndAtTheEnds)
{
    blend->SetValues(50, 100, 150, 200);
    const struct
    {
        int marker, toLevel;
        SShownValues values;
        int notifications;
    } drags[] = {
        {0, 130, {100, 100, 150, 200}, 1}, // stops at marker 1
        {3, 20, {100, 100, 150, 150}, 1},  // stops at marker 2
        {1, 300, {100, 255, 150, 150}, 1}, // the ramp's right end
        {2, -40, {100, 255, 0, 150}, 1},   // its left end
        {2, 0, {100, 255, 0, 150}, 0},     // back where it began
    };
    for (const auto& d : drags)
    {
        SCOPED_TRACE(testing::Message() << "marker " << d.marker << " to " << d.toLevel);
        DragMarker(d.marker, d.toLevel);
        EXPECT_EQ(Values(), d.values);
        EXPECT_EQ(blend->GetFocusedMarker(), d.marker);
        EXPECT_EQ(parent.TakeNotifications(kNotified), d.notifications ? "WM_COMMAND(0)" : "");
        EXPECT_EQ(::GetCapture(), nullptr);
    }
}

// The right press keeps the 180 reached so far. If the drag were still on, the move to 100 would
// take marker 3 down to 150, where marker 2 stops it, and the left release must not report the
// drag a second time.
TEST_F(BlendCtrlTest, ARightPressEndsADragAndMovesAfterItChangeNothing)
{
    blend->SetValues(50, 100, 150, 200);
    user.MoveTo(*blend, MarkerCentre(3));
    user.Press();
    user.MoveTo(*blend, AtLevel(3, 180));
    user.Press(EButton::Right);
    EXPECT_EQ(::GetCapture(), nullptr);
    user.MoveTo(*blend, AtLevel(3, 100));
    user.Release(EButton::Right);
    user.Release();
    EXPECT_EQ(Values(), (SShownValues{50, 100, 150, 180}));
    EXPECT_EQ(parent.TakeNotifications(kNotified), "WM_COMMAND(0)");
}

TEST_F(BlendCtrlTest, TabWalksTheMarkersAndLeavesAfterTheLast)
{
    before->SetFocus();
    user.Type(L"{Tab}");
    ASSERT_EQ(CWnd::GetFocus(), blend);
    std::vector<int> walked{blend->GetFocusedMarker()};
    for (int i = 0; i < 3; ++i)
    {
        user.Type(L"{Tab}");
        walked.push_back(blend->GetFocusedMarker());
    }
    // Tab goes along the upper row of markers and then the lower one, not by marker number.
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 0, 3}));
    user.Type(L"{Tab}");
    EXPECT_EQ(CWnd::GetFocus(), after);
    EXPECT_EQ(blend->GetFocusedMarker(), -1);

    user.Type(L"{Shift+Tab}");
    ASSERT_EQ(CWnd::GetFocus(), blend);
    EXPECT_EQ(blend->GetFocusedMarker(), 3) << "coming back, the last marker first";
}

// Values carry over between the cases. End takes marker 2 from 151 to 200, where marker 3 stands,
// and a further Right changes nothing and so tells nothing. Home can pass marker 1, which is not
// its neighbour. The last case tabs by way of marker 0 to marker 3 before raising it.
TEST_F(BlendCtrlTest, KeysMoveTheFocusedMarkerAndTellOfItWhenTheyComeUp)
{
    blend->SetValues(50, 100, 150, 200);
    before->SetFocus();
    user.Type(L"{Tab}{Tab}"); // marker 2
    const struct
    {
        const wchar_t* keys;
        SShownValues values;
        const char* heard;
    } cases[] = {
        {L"{Right}{Right}", {50, 100, 152, 200}, "WM_COMMAND(0) WM_COMMAND(0)"},
        {L"{Left}", {50, 100, 151, 200}, "WM_COMMAND(0)"},
        {L"{End}", {50, 100, 200, 200}, "WM_COMMAND(0)"},
        {L"{Right}", {50, 100, 200, 200}, ""},
        {L"{Home}", {50, 100, 0, 200}, "WM_COMMAND(0)"},
        {L"{Tab}{Tab}{Up}", {50, 100, 0, 201}, "WM_COMMAND(0)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keys);
        user.Type(c.keys);
        EXPECT_EQ(Values(), c.values);
        EXPECT_EQ(parent.TakeNotifications(kNotified), c.heard);
    }
}

TEST_F(BlendCtrlTest, AHeldHomeEndsOnItsOwnMarkerWhenTheFocusMovesOn)
{
    const struct
    {
        const char* what;
        std::function<void()> moveOn;
    } cases[] = {{"Tab to the next marker", [&] { user.Type(L"{Tab}"); }},
                 {"the focus leaves the control", [&] { after->SetFocus(); }}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        blend->SetValues(50, 100, 150, 200);
        before->SetFocus();
        user.Type(L"{Tab}");   // marker 1
        user.HoldKey(VK_HOME); // below marker 0 until the key comes up
        // In the second case the key comes up in another window, which gets the key-up message, so
        // the control has to finish the move when it loses the focus.
        c.moveOn();
        user.ReleaseKey(VK_HOME);
        EXPECT_EQ(Values(), (SShownValues{50, 50, 150, 200})) << "marker 1 stays on its side of marker 0";
        EXPECT_EQ(parent.TakeNotifications(kNotified), "WM_COMMAND(0)");
    }
}

TEST_F(BlendCtrlTest, WithoutAFocusedMarkerKeysAndClicksMoveNothing)
{
    blend->SetFocus();
    user.Settle();
    // Initialize clears the focused marker even though the control was given the focus just
    // before, which leaves the keys below with no marker to move.
    blend->Initialize(CTeskBlendCtrl::kRed);
    ASSERT_EQ(blend->GetFocusedMarker(), -1);
    user.Type(L"{Left}{Home}{End}{Right}");
    user.Click(*blend, AtLevel(1, 128)); // on the ramp, but on no marker
    EXPECT_EQ(Values(), (SShownValues{0, 0, 255, 255}));
    EXPECT_EQ(blend->GetFocusedMarker(), -1);
    EXPECT_EQ(parent.TakeNotifications(kNotified), "");
}

// Losing the focus ends the drag at 220 and reports it while the button is still down, so the move
// to 240 and the release find no drag.
TEST_F(BlendCtrlTest, TabbingAwayDuringADragEndsIt)
{
    blend->SetValues(50, 100, 150, 200);
    user.MoveTo(*blend, MarkerCentre(3));
    user.Press();
    user.MoveTo(*blend, AtLevel(3, 220));
    user.Type(L"{Tab}"); // after marker 3: out of the control
    EXPECT_EQ(CWnd::GetFocus(), after);
    EXPECT_EQ(::GetCapture(), nullptr);
    user.MoveTo(*blend, AtLevel(3, 240));
    user.Release();
    EXPECT_EQ(Values(), (SShownValues{50, 100, 150, 220}));
    EXPECT_EQ(parent.TakeNotifications(kNotified), "WM_COMMAND(0)");
}

TEST_F(BlendCtrlTest, AWindowDestroyedDuringADragEndsItQuietly)
{
    // Kept apart, since the control cannot be asked for its handle once the window is gone.
    const HWND window = *blend;
    user.MoveTo(*blend, MarkerCentre(3));
    user.Press();
    user.MoveTo(*blend, AtLevel(3, 200));
    ::PostMessage(window, WM_CLOSE, 0, 0);
    // The close message was posted, not sent, so the window goes when the queue is worked through.
    // From here on the test no longer uses blend, and the mouse moves to another control.
    user.MoveTo(*before);
    user.Release();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(parent.TakeNotifications(kNotified), "");
}

TEST_F(BlendCtrlTest, ATipTellsTheLevelAndOpacityUnderTheMouseAndHidesOnAPress)
{
    blend->SetValues(0, 255, 255, 255);
    // Searches the thread's top-level windows, as a tip is a popup and not a child of the control.
    // The callback must convert to a plain function pointer and so can capture nothing; the text
    // travels through the LPARAM instead.
    const auto shownTip = [this]() -> CString {
        CString text;
        ::EnumThreadWindows(
            ::GetCurrentThreadId(),
            [](HWND window, LPARAM found) {
                if (::IsWindowVisible(window) && CWnd::FromHandle(window)->GetWindowText().Find(L"Level") == 0)
                    *reinterpret_cast<CString*>(found) = CWnd::FromHandle(window)->GetWindowText();
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&text));
        return text;
    };
    const CPoint ramp = blend->GetRampOrigin();
    const int markerHalf = blend->MarkerRect(0).Width() / 2;
    // The level under the mouse is a little left of the point.
    user.MoveTo(*blend, ramp + CSize(128 + 4 - markerHalf, 12));
    user.MoveTo(*blend, ramp + CSize(128 + 4 - markerHalf, 13));
    ASSERT_TRUE(user.WaitUntil([&] { return !shownTip().IsEmpty(); }));
    // With this rise the opacity at level 128 is 128 too, and 128 / 255 is 50.2 percent, shown as
    // 50.
    EXPECT_EQ(shownTip(), L"Level: 128\nOpacity: 50%");

    user.Press();
    EXPECT_EQ(shownTip(), L"");
    user.Release();
}

TEST_F(BlendCtrlTest, RepaintsKeepTheGdiObjectsLevel)
{
    // The supervisor fails a test that ends with more GDI objects than it began with, so an object lost in each paint
    // shows hundreds of times over: every new value paints the curve at once, and a new colour bar the ramp too.
    constexpr int kRepaints = 256;
    // 256 / 64 gives four bars, from kRed on, set at i = 0, 64, 128 and 192.
    constexpr int kRepaintsPerColorBar = 64;
    for (int i = 0; i < kRepaints; ++i)
    {
        if (i % kRepaintsPerColorBar == 0)
            blend->SetColorBar(CTeskBlendCtrl::kRed + i / kRepaintsPerColorBar);
        const BYTE level = static_cast<BYTE>(i);
        // Half the level keeps the first pair in order, from 0, 0 up to 127, 255. The level
        // differs on each pass, so no call repeats the values before it.
        blend->SetValues(level / 2, level, 255, 255);
    }
    EXPECT_EQ(PixelAt(*blend, blend->GetRampOrigin() + CSize(200, 22)), RGB(200, 200, 200)) << "the last bar, grey";
}
} // namespace
