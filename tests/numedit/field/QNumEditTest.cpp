/*
 * Drives a numeric field with typed keys, mouse gestures, host calls and window messages, then
 * compares its text, its pixels and the notifications its parent heard. Most tests start from
 * Show() or ShowFocused(), which replace the field and leave the notification list empty. Heard()
 * takes that list as it reads it, so an expectation covers only what came since the last call, and
 * the order of the calls matters. A drag runs a nested message loop while the button is down, so a
 * test that presses also has to release.
 */
#include "tests/numedit/field/FieldTest.h"

#include "framework/CommonControls.h"
#include "gallery/host/NumberLocale.h"
#include "numedit/field/QNumEditVariants.h"
#include "uia/System.h"
#include "xui/Colours.h"
#include "xui/VisualManager.h"

#include <algorithm>
#include <clocale>
#include <functional>

namespace
{
// The edit's background while its text is not a valid number in the range.
constexpr COLORREF kPink = RGB(255, 160, 160);
/// Drawn over a field, as another window might leave it.
constexpr COLORREF kScribble = RGB(255, 0, 255);

class QNumEditTest : public CFieldTest
{
protected:
    // One pixel on the top row, six in from the right edge, stands for the whole background, so a
    // glyph drawn there would spoil the comparison.
    COLORREF TextBackground() { return PixelAt(Edit(), CPoint(Edit().GetClientRect().right - 6, 0)); }
};

TEST_F(QNumEditTest, TakesThePlaceholdersPlaceAndLaysOutItsParts)
{
    Show({});
    EXPECT_EQ(field->GetRectInParent(), CRect(200, 100, 302, 130));
    EXPECT_EQ(Edit().GetRectInParent(), CRect(2, 2, 77, 25));
    EXPECT_EQ(field->GetSpinControl()->GetRectInParent(), CRect(77, 2, 89, 25));
    EXPECT_EQ(field->GetButtonControl()->GetRectInParent(), CRect(89, 2, 100, 25));

    // The field grows by 50 by 30 and the edit takes all of it: its right edge goes from 77 to 127
    // and its bottom from 25 to 55.
    field->MoveWindow(CRect(200, 100, 352, 160));
    CRect line = Edit().GetClientRect();
    Edit().MapWindowPoints(field.get(), &line);
    EXPECT_EQ(Edit().GetRectInParent(), CRect(2, 2, 127, 55));
    EXPECT_LT(line.Height(), 25);
    // The client area stays one line high, with equal gaps to the edit's top at 2 and its bottom
    // at 55.
    EXPECT_EQ(line.top - 2, 55 - line.bottom);

    CQNumEdit bare;
    // Creation needs both a parent and a placeholder with the given ID in it; the same call
    // succeeds once the placeholder exists.
    EXPECT_FALSE(bare.Create(200, nullptr, 0, 9, 1));
    EXPECT_FALSE(bare.Create(200, &parent, 0, 9, 1));
    parent.AddPlaceholder(200, CRect(0, 200, 60, 220));
    ASSERT_TRUE(bare.Create(200, &parent, 0, 9, 1, nullptr, 30, 4, 0, kQneLinear, kQneWhole, /*showMeter=*/true,
                            /*notify=*/false, XUIControlStyle::Classic, /*showSpinner=*/false));
    // In a field 30 high the edit ends 5 pixels above the bottom. Here it ends 1 above, which
    // leaves no room for the meter although one was asked for. Without a spinner there is no
    // pop-up button either, so the edit gets the full width.
    EXPECT_EQ(bare.GetEditControl()->GetRectInParent(), CRect(2, 2, 58, 19));
    EXPECT_FALSE(bare.GetSpinControl()->m_hWnd || bare.GetButtonControl()->m_hWnd);
    EXPECT_EQ(bare.GetSliderWidth(), 100);
}

TEST_F(QNumEditTest, IsOneStopInTheTabOrderBothWays)
{
    parent.AddControl(WC_BUTTON, kBefore, CRect(10, 10, 90, 40), WS_TABSTOP).SetFocus();
    parent.AddPlaceholder(kField, CRect(200, 100, 302, 130));
    parent.AddControl(WC_BUTTON, kAfter, CRect(10, 50, 90, 80), WS_TABSTOP);
    // This one is made with Create()'s own defaults. The fixture's field stays empty, and Heard()
    // still works because it goes by the control ID.
    CQNumEdit whole;
    ASSERT_TRUE(whole.Create(kField, &parent, 0, 100, 50));
    // The second pair of keys starts from the button on which the first one ended, so the order of
    // the two matters.
    for (const auto& [keys, landing] : {std::pair(L"{Tab}{Tab}", kAfter), {L"{Shift+Tab}{Shift+Tab}", kBefore}})
    {
        user.Type(keys);
        EXPECT_TRUE(parent.GetDlgItem(landing)->HasFocus());
        EXPECT_EQ(Heard(), "EN_SETFOCUS EN_KILLFOCUS");
    }
}

TEST_F(QNumEditTest, CommitsValidTextsAndMendsTheRestOnLeaving)
{
    // Timeout 0 commits at each valid key, -1 waits until the focus leaves, and a positive one
    // starts a timer. Typing 250 commits 2 and 25, but the last key only sends EN_CHANGE because
    // 250 is above 100; leaving then puts 100 in its place. An emptied text becomes the minimum,
    // and 2e1 is rewritten as 20. In the last row the minute is not over, and leaving sends no
    // EN_UPDATE.
    const struct
    {
        int timeoutMs;
        const wchar_t* keys;
        const char* typing;
        bool pink;
        const char* leaving;
        const wchar_t* text;
    } cases[] = {
        {0, L"7", "EN_CHANGE EN_UPDATE", false, "EN_KILLFOCUS", L"7"},
        {0, L"250", "EN_CHANGE EN_UPDATE EN_CHANGE EN_UPDATE EN_CHANGE", true,
         "EN_KILLFOCUS EN_CHANGE EN_UPDATE EN_CHANGE EN_UPDATE", L"100"},
        {0, L"{Delete}", "EN_CHANGE", true, "EN_KILLFOCUS EN_UPDATE", L"0"},
        {-1, L"2e1", "EN_CHANGE EN_CHANGE EN_CHANGE", false, "EN_KILLFOCUS EN_UPDATE", L"20"},
        {-1, L"", "", false, "EN_KILLFOCUS", L"50"},
        {60'000, L"7", "EN_CHANGE", false, "EN_KILLFOCUS", L"7"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.keys).ToUtf8());
        ShowFocused({.timeoutMs = c.timeoutMs});
        user.Type(c.keys);
        EXPECT_EQ(Heard(), c.typing);
        EXPECT_EQ(TextBackground() == kPink, c.pink);
        user.Type(L"{Tab}");
        EXPECT_EQ(Heard(), c.leaving);
        EXPECT_EQ(Text(), c.text);
        EXPECT_NE(TextBackground(), kPink);
    }
}

TEST_F(QNumEditTest, TheTimerCommitsOnceAndNeverAnInvalidText)
{
    ShowFocused({.timeoutMs = 20});
    const auto heardOnceTimeIsUp = [this] {
        // Timers are served in order, so the field's has had its turn when a later one has.
        static bool rang;
        // A timer callback cannot capture, so the flag is static and must be cleared before each
        // wait.
        rang = false;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) { rang = true; });
        EXPECT_TRUE(user.WaitUntil([] { return rang; }));
        ::KillTimer(nullptr, timer);
        return Heard();
    };
    // The second text arrives before the first one's 20 ms are over, so the two changes share one
    // EN_UPDATE.
    field->SetWindowText(L"1");
    field->SetWindowText(L"12");
    EXPECT_EQ(heardOnceTimeIsUp(), "EN_CHANGE EN_CHANGE EN_UPDATE");
    field->SetWindowText(L"twelve");
    EXPECT_EQ(heardOnceTimeIsUp(), "EN_CHANGE");

    // While the button is held, EN_UPDATE waits for the release, even though the 20 ms have long
    // passed. The pop-up below keeps the same rule.
    PressMeter(31);
    EXPECT_EQ(heardOnceTimeIsUp(), "EN_CHANGE");
    user.Release();
    EXPECT_EQ(heardOnceTimeIsUp(), "EN_UPDATE");

    PressButton();
    user.MoveTo(*Slider(), CPoint(80, 10));
    EXPECT_EQ(heardOnceTimeIsUp(), "EN_CHANGE");
    user.Release();
    EXPECT_EQ(heardOnceTimeIsUp(), "EN_UPDATE");
}

TEST_F(QNumEditTest, DropsCharactersThatMakeNoNumber)
{
    // The minus sign passes only if the minimum is negative, and never in hexadecimal; the filter
    // does not look at its place, so -1- stays. A second separator or exponent is dropped, and so
    // is an exponent with no digit before it. A dropped first key must leave the selection alone,
    // or the old 50 would remain in the text. The last row checks that editing keys get through:
    // 12 is cut, pasted twice as 1212, and shortened to 121.
    const struct
    {
        EQneMode mode;
        double minimum;
        const wchar_t* keys;
        const wchar_t* text;
    } cases[] = {
        {kQneOneDecimal, 0, L"-1x.5", L"1.5"},   {kQneOneDecimal, -10, L"-1-", L"-1-"},
        {kQneTwoDecimals, 0, L".2.5", L".25"},   {kQneWhole, 0, L"e2.ee1", L"2e1"},
        {kQneHexadecimal, -10, L"-Fg.a", L"Fa"}, {kQneWhole, 0, L"12{Shift+Home}{Ctrl+X}{Ctrl+V}{Ctrl+V}\b", L"121"},
    };
    for (const auto& c : cases)
    {
        ShowFocused({.minimum = c.minimum, .mode = c.mode});
        user.Type(c.keys);
        EXPECT_EQ(Text(), c.text);
    }
}

TEST_F(QNumEditTest, AHugePasteEndsInTheRange)
{
    ShowFocused({});
    // Thirty thousand nines are far beyond the range of a double, so reading them overflows; the
    // result still has to end at the maximum.
    Edit().ReplaceSel(CString(L'9', 30000));
    EXPECT_EQ(TextBackground(), kPink);
    user.Type(L"{Tab}");
    EXPECT_EQ(Text(), L"100");
}

TEST_F(QNumEditTest, ReadsAndShowsADecimalComma)
{
    // Must be read before the setting is changed below, since the scope guard writes it back for
    // the whole user account, even when an assertion ends the test early.
    const CString separator = SQneSymbols::OfUser().decimalSeparators;
    const TScopeExit restore([&] {
        ::SetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
        std::setlocale(LC_NUMERIC, "C");
    });
    ::SetLocaleInfo(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
    // Has to follow the change of the setting, which it reads.
    UseUsersDecimalSeparator();
    ShowFocused({.mode = kQneOneDecimal});
    user.Type(L"1.,5{Tab}");
    EXPECT_EQ(field->GetDValue(), 1.5);
    EXPECT_EQ(Text(), L"1,5");
    // 1.5 with one decimal is 15 steps of the last digit, counted from a centre of 1000.
    EXPECT_EQ(field->SpinnerVal(), 1015);
}

TEST_F(QNumEditTest, StepsByEveryGestureAndStopsAtTheEnds)
{
    const auto keys = [this](const wchar_t* typed) { return [=, this] { user.Type(typed); }; };
    // A plain step goes to the next whole number, so 2.37 becomes 3 or 2, and Ctrl moves the last
    // shown digit instead. Half a wheel notch already counts as a full step. Going down from 0.4
    // gives a zero with a minus sign if the range goes on below it, and a plain zero if zero is
    // the minimum. The last row sends one key message with a repeat count of 3, which moves 2 to 5
    // at once.
    const struct
    {
        double from;
        std::function<void()> gesture;
        const wchar_t* text;
        double minimum = 0;
    } cases[] = {
        {2.37, keys(L"{Up}"), L"3.00"},
        {2.37, keys(L"{Down}"), L"2.00"},
        {2.37, keys(L"{Ctrl+Up}"), L"2.38"},
        {0.5, keys(L"{Down}{Down}"), L"0.00"},
        {0.4, keys(L"{Down}"), L"-0.00", -10},
        {0.4, keys(L"{Down}"), L"0.00"},
        {9.99, keys(L"{Ctrl+Up}{Ctrl+Up}{Up}"), L"10.00"},
        {2.37, [this] { user.Wheel(-WHEEL_DELTA); }, L"2.00"},
        {2.37, [this] { user.Wheel(WHEEL_DELTA / 2); }, L"3.00"},
        {9.5, [this] { ClickSpinner(true), ClickSpinner(true); }, L"10.00"},
        {10, [this] { ClickSpinner(false); }, L"9.00"},
        {2.37, [this] { field->SetInvertMinorIntegralIncrement(true), ClickSpinner(false); }, L"2.36"},
        {2, [this] { field->SetSpinnerInc(1), Edit().SendMessage(WM_KEYDOWN, VK_UP, /*repeats=*/3); }, L"5.00"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        ShowFocused({.minimum = c.minimum, .maximum = 10, .value = c.from, .mode = kQneTwoDecimals});
        user.MoveTo(Edit());
        c.gesture();
        EXPECT_EQ(Text(), c.text);
        // Each row expects a single pair, so a second step against an end, which changes nothing,
        // must stay silent.
        EXPECT_EQ(Heard(), "EN_CHANGE EN_UPDATE");
    }
}

TEST_F(QNumEditTest, DefinedIncrementsStepExactly)
{
    // Before any multipliers are set, Up adds 0.01. Afterwards Up adds 0.5 and Ctrl+Down takes off
    // 0.05: 2.38, 2.88, 2.83. The next Up would reach 3.33 and stops at the maximum of 3. Unlike
    // the plain field, these classes do not round to a whole number.
    const auto check = [this](auto& stepped) {
        user.Type(L"{Up}");
        EXPECT_EQ(Text(), L"2.38");
        stepped.SetMultiplierValues(0.5, 0.05);
        user.Type(L"{Up}{Ctrl+Down}");
        EXPECT_EQ(Text(), L"2.83");
        user.Type(L"{Up}");
        EXPECT_EQ(Text(), L"3.00");
    };
    check(ShowFocused<CQNumEditDefinedIncrements>({.maximum = 3, .value = 2.37, .mode = kQneTwoDecimals}));
    check(ShowFocused<CQNumEditDefinedIncrementsEx>({.maximum = 3, .value = 2.37, .mode = kQneTwoDecimals}));
}

TEST_F(QNumEditTest, TheHostSetsValueAndRange)
{
    Show({});
    field->SetValue(20, /*force=*/false, /*notify=*/false);
    // Asks for a notification but sets the value the field already has, so nothing is sent.
    field->SetValue(20, /*force=*/true, /*notify=*/true);
    EXPECT_EQ(Text(), L"20");
    EXPECT_EQ(Heard(), "");
    field->SetValue(300, /*force=*/false, /*notify=*/true);
    EXPECT_EQ(Text(), L"100");
    EXPECT_EQ(Heard(), "EN_CHANGE EN_UPDATE");

    // Without adjust, the text stays outside the new range until ConstraintChange() pulls the
    // value in. Neither call notifies: the list read after the next SetRange() holds one pair
    // only.
    field->SetRange(0, 80, /*adjust=*/false, /*notify=*/true);
    EXPECT_EQ(Text(), L"100");
    EXPECT_TRUE(field->ConstraintChange());
    EXPECT_EQ(field->GetValue(), 80);
    field->SetRange(0, 60, /*adjust=*/true, /*notify=*/true);
    EXPECT_EQ(Text(), L"60");
    EXPECT_EQ(Heard(), "EN_CHANGE EN_UPDATE");

    user.Type(L"{Tab}4");
    // The user is in the middle of typing, so an unforced value from the host must not overwrite
    // the text.
    field->SetValue(30, /*force=*/false, /*notify=*/true);
    EXPECT_EQ(Text(), L"4");
    // The value has to outlive the window, with what was typed last.
    field->DestroyWindow();
    EXPECT_EQ(field->GetValue(), 4);
}

TEST_F(QNumEditTest, DisablesItsParts)
{
    Show({});
    field->EnableWindow(FALSE);
    EXPECT_FALSE(Edit().IsWindowEnabled() || field->GetSpinControl()->IsWindowEnabled() ||
                 field->GetButtonControl()->IsWindowEnabled());
    field->EnableWindow(TRUE);
    user.Type(L"{Tab}7");
    EXPECT_EQ(Text(), L"7");
}

TEST_F(QNumEditTest, MayBeDeletedOnAnyNotification)
{
    const std::function<void()> gestures[] = {
        [this] { user.Type(L"{Tab}250{Tab}"); },
        [this] { user.Type(L"{Tab}{Up}{Delete}{Tab}"); },
        [this] { ClickSpinner(true); },
        [this] { user.Drag(*field, CPoint(10, kMeterRow), CPoint(90, kMeterRow)); },
        [this] {
            // Worked out first, because the press may already delete the field; the later move
            // then needs no window.
            const CPoint aside = field->GetWindowRect().BottomRight() + CSize(20, 10);
            PressButton();
            user.MoveToScreen(aside);
            user.Release();
        },
    };
    for (const auto& gesture : gestures)
    {
        // Each run lets one more notification pass, until the field lives through the whole gesture.
        int spared = 0;
        do
        {
            // Show() also clears the previous handler, so neither replacing the field nor building
            // the new one uses up the count.
            Show({});
            parent.onNotification = [this, left = spared++](const SNotification& heard) mutable {
                if (heard.SenderId() == kField && left-- == 0)
                    field.reset();
                return std::nullopt;
            };
            gesture();
            ASSERT_FALSE(user.IsInNestedLoop());
        } while (!field);
        // A gesture with three notifications deletes the field in runs 0, 1 and 2 and spares it in
        // run 3, leaving the counter at 4. A smaller count would mean that the gesture hardly did
        // anything.
        EXPECT_GT(spared, 3);
    }
}

TEST_F(QNumEditTest, AsksItsParentForTheTipInItsOwnName)
{
    struct CTipParent : CWnd
    {
        BOOL OnNotify(WPARAM, LPARAM header, LRESULT*) override
        {
            // Keeps a copy of the header, as the request itself lives only during the call.
            heard.push_back(*reinterpret_cast<NMHDR*>(header));
            return TRUE;
        }
        std::vector<NMHDR> heard;
    } panel;
    Show({});
    panel.Create(nullptr, L"", WS_VISIBLE, CRect(0, 200, 400, 400), &parent, 1);
    field->SetParent(&panel);
    for (const UINT code : {TTN_NEEDTEXTW, TTN_SHOW, TTN_POP})
    {
        NMTTDISPINFO request{};
        // The tip names the edit as its tool. The field must pass the request to its current
        // parent, the panel, with its own handle in place of the edit's.
        request.hdr = {*AfxGetSharedToolTip(), reinterpret_cast<UINT_PTR>(Edit().m_hWnd), code};
        field->SendMessage(WM_NOTIFY, request.hdr.idFrom, reinterpret_cast<LPARAM>(&request));
        ASSERT_FALSE(panel.heard.empty());
        EXPECT_EQ(panel.heard.back().code, code);
        EXPECT_EQ(panel.heard.back().idFrom, reinterpret_cast<UINT_PTR>(field->m_hWnd));
    }
}

TEST_F(QNumEditTest, AnAutomationClientSetsTheValue)
{
    static CComQIPtr<IValueProvider> provider;
    const TScopedValue client(UiaSystem().returnRawElementProvider,
                              [](HWND, WPARAM, LPARAM, IRawElementProviderSimple* element) -> LRESULT {
                                  // The replaced function takes no captures, hence the static
                                  // pointer. Assigning to it asks the element for its value
                                  // interface.
                                  provider = element;
                                  return 1;
                              });
    Show({});
    Edit().SendMessage(WM_GETOBJECT, 0, kUiaRootObjectId);
    // Moved out, so that the static does not hold the provider after the test.
    const CComPtr<IValueProvider> value = std::move(provider);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->SetValue(L"42"), S_OK);
    EXPECT_EQ(field->GetValue(), 42);
    EXPECT_EQ(Heard(), "EN_CHANGE EN_UPDATE");
    // The client still holds the provider here and lets go of it only after the field has been
    // deleted.
    field.reset();
}

TEST_F(QNumEditTest, OnlyADerivedClassSwitchesThemeDrawingOn)
{
    struct CThemed : CQNumEdit
    {
        static void SwitchOn() { m_bWinXPTheme = 1; }
    };
    // The flag is static and so applies to the plain field made next, whose button is then one
    // pixel larger at the left, top and right.
    CThemed::SwitchOn();
    Show({});
    EXPECT_EQ(field->GetButtonControl()->GetRectInParent(), CRect(88, 1, 101, 25));
    CWnd& button = *field->GetButtonControl();
    user.MoveTo(button);
    EXPECT_TRUE(button.HasCapture());
    // Taking the capture away and giving it up leaves the button without it, though the pointer
    // has not moved.
    parent.SetCapture();
    ::ReleaseCapture();
    user.MoveTo(button, CPoint(2, 2));
    EXPECT_TRUE(button.HasCapture()) << "it follows the mouse again after another window took it";
    user.MoveTo(parent);
    EXPECT_EQ(::GetCapture(), nullptr);

    CQNumEdit::EnableWinXPTheme(1);
    EXPECT_EQ(CQNumEdit::WinXPThemeEnabled(), 0);
}

TEST_F(QNumEditTest, ANewValueRepaintsTheWholeFieldWithItsButtons)
{
    // Drawing through a client DC invalidates nothing, so the colour goes away only where the
    // field repaints by itself.
    const auto scribble = [](const CWnd& window, const CRect& area) {
        CClientDC(&window).FillSolidRect(area, kScribble);
    };
    const auto scribbled = [this](const CWnd& window) { return std::ranges::count(PixelsOf(window), kScribble); };
    const struct
    {
        const char* how;
        std::function<void()> before, change, after;
    } cases[] = {
        {"host", [] {}, [this] { field->SetValue(30, /*force=*/false, /*notify=*/false); }, [] {}},
        {"key", [this] { user.Type(L"{Tab}"); }, [this] { user.Type(L"{Up}"); }, [] {}},
        {"meter", [this] { PressMeter(31); }, [this] { user.MoveTo(*field, CPoint(61, kMeterRow)); },
         [this] { user.Release(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        Show({});
        c.before();
        // Paints still pending from the preparation would wipe the scribbles and hide a missing
        // repaint.
        user.Settle();
        const CRect frame = field->GetClientRect();
        // Over the frame's top and left lines, which lie outside the meter and every child.
        scribble(*field, CRect(frame.left, frame.top, frame.right, frame.top + 1));
        scribble(*field, CRect(frame.left, frame.top, frame.left + 1, frame.bottom));
        // Over the middle of both arrows: the system's spin button leaves its corners to the erased background.
        const CRect spinner = field->GetSpinControl()->GetClientRect();
        for (const int y : {spinner.Height() / 4, spinner.Height() * 3 / 4})
            scribble(*field->GetSpinControl(), CRect(CPoint(spinner.Width() / 2 - 1, y - 1), CSize(2, 2)));
        scribble(*field->GetButtonControl(), field->GetButtonControl()->GetClientRect());
        c.change();
        EXPECT_EQ(scribbled(*field), 0);
        EXPECT_EQ(scribbled(*field->GetSpinControl()), 0);
        EXPECT_EQ(scribbled(*field->GetButtonControl()), 0);
        c.after();
    }
}

TEST_F(QNumEditTest, TheMeterFollowsTheValueInEachLook)
{
    // The track starts at x = 1 and has one pixel for each unit, so 30 fills the pixels 1 to 30,
    // and 31 is the first empty one.
    const auto expectMeter = [this](COLORREF filled, COLORREF empty) {
        field->SetValue(30, /*force=*/false, /*notify=*/false);
        EXPECT_EQ(PixelAt(*field, CPoint(30, kMeterRow)), filled);
        EXPECT_EQ(PixelAt(*field, CPoint(31, kMeterRow)), empty);
    };
    Show({});
    expectMeter(::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_BTNFACE));
    // Not the same as creating the field without a painter: the empty part changes from the button
    // face to the 3D highlight colour.
    Show({}).SetPainter(nullptr);
    expectMeter(::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_3DHIGHLIGHT));
    Show({.style = XUIControlStyle::Restyled});
    expectMeter(XUIGetColor(SkinColour::kMeterFilled), XUIGetColor(SkinColour::kMeterEmpty));
    // A new style shows with the next value, in the frame too.
    const auto restyled = PixelsOf(*field);
    Show({}).SetUIStyle(XUIControlStyle::Restyled);
    field->SetValue(30, /*force=*/false, /*notify=*/false);
    EXPECT_EQ(PixelsOf(*field), restyled);
    Show<CQNumEditEx>({.style = XUIControlStyle::Classic});
    expectMeter(XUIGetColor(SkinColour::kMeterFilled), XUIGetColor(SkinColour::kMeterEmpty));
    // Comes after the unskinned looks, because the parent stays skinned for the rest of the test.
    CXUIVisualManager::GetInstance()->SkinWindow(parent);
    Show({});
    expectMeter(XUIGetColor(COLOR_HIGHLIGHT), XUIGetColor(COLOR_BTNFACE));
    // The pop-up's frame follows the field's skin; its painter asks about the pop-up, which is not skinned.
    PressButton();
    EXPECT_EQ(PixelAt(*Slider(), CPoint(0, 0)), XUIGetColor(COLOR_3DFACE));
    EXPECT_EQ(PixelAt(*Slider(), CPoint(10, 10)), ::GetSysColor(COLOR_HIGHLIGHT));
    user.Release();

    // A range of no width has no proportion to draw, and the meter stays empty.
    Show({.minimum = 5, .maximum = 5, .type = kQneLogarithmic}).SetPainter(nullptr);
    field->Invalidate();
    EXPECT_EQ(PixelAt(*field, CPoint(30, kMeterRow)), ::GetSysColor(COLOR_3DHIGHLIGHT));
}
} // namespace
