#include "gallery/host/SampleMessaging.h"
#include "panels/msgcenter/BalloonLayout.h"
#include "panels/msgcenter/MessageBalloon.h"
#include "panels/msgcenter/MsgCenter.h"
#include "panels/msgcenter/UpdateMessageWindow.h"
#include "tests/support/ControlTest.h"

#include <array>
#include <climits>
#include <map>

namespace
{
constexpr UINT_PTR kCommand = 0x8123;
constexpr CSize kView(190, 120);

/// Outlives every balloon and window of a test, which hold its views.
struct SMessagingFixture
{
    CSampleMessagingSystem messaging;
};

class BalloonTest : public SMessagingFixture, public CControlTest
{
protected:
    ~BalloonTest() override
    {
        CMessageBalloon::Close();
        user.Settle();
    }

    CMessageBalloon* ShowText(const wchar_t* text, UINT charsPerLine, UINT_PTR command = 0, UINT seconds = 60)
    {
        return CMessageBalloon::Show(CPoint(300, 300), L"Title", text, seconds, command, /*above=*/1, charsPerLine,
                                     RGB(0, 0, 0), RGB(255, 255, 225));
    }

    CMessageBalloon* ShowMessages()
    {
        return CMessageBalloon::Show(CPoint(400, 400), L"Messages", nullptr, &messaging, kView, 60, 0, /*above=*/1,
                                     0xFFFFFFFF, 0xFFFFFFFF);
    }

    /// The rows of a messaging view end with the archive link in its bottom-right corner.
    void ClickArchiveLink(HWND view)
    {
        CWnd* window = CWnd::FromHandle(view);
        const CRect client = window->GetClientRect();
        user.Click(*window, CPoint(client.right - 10, client.bottom - 8));
    }
};

TEST_F(BalloonTest, ATextBalloonMeasuresAtMostItsTextAndTakesNoLineLengthAsOne)
{
    // The first characters of a line are measured, but never more than the text holds: "Hi" for 2 and 40, "H" for 1
    // and for 0, which counts as 1.
    const struct
    {
        UINT charsPerLine;
        const wchar_t* measured;
        int lines;
    } cases[] = {{40, L"Hi", 3}, {2, L"Hi", 4}, {1, L"H", 5}, {0, L"H", 5}};
    std::map<std::wstring, int> widths;
    std::vector<int> heights;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.charsPerLine);
        CMessageBalloon* balloon = ShowText(L"Hi", c.charsPerLine);
        ASSERT_TRUE(balloon);
        EXPECT_EQ(CMessageBalloon::m_pThis, balloon);
        const CRect rect = balloon->GetWindowRect();
        const auto [known, added] = widths.emplace(c.measured, rect.Width());
        EXPECT_EQ(rect.Width(), known->second);
        heights.push_back(rect.Height());
        CMessageBalloon::Close();
        EXPECT_EQ(CMessageBalloon::m_pThis, nullptr);
    }
    EXPECT_GT(widths[L"Hi"], widths[L"H"]);
    // Each line more adds the same height.
    const int line = heights[1] - heights[0];
    EXPECT_GT(line, 0);
    EXPECT_NEAR(heights[2] - heights[1], line, 1);
    EXPECT_EQ(heights[3], heights[2]);
}

TEST(BalloonLayoutTest, TheBalloonsPartsLieBesideItsPointerAboveOrBelow)
{
    const SBalloonMetrics metrics{.caption = 22, .icon = CSize(32, 32)};
    const struct
    {
        bool above;
        CRect title, text, closeButton, icon, body;
        std::array<CPoint, 3> pointer;
    } cases[] = {
        {true,
         {40, 8, 173, 30},
         {10, 30, 194, 109},
         {181, 8, 197, 24},
         {8, 8, 24, 24},
         {0, 0, 205, 103},
         {CPoint(175, 95), CPoint(195, 115), CPoint(155, 95)}},
        {false,
         {40, 19, 173, 40},
         {10, 33, 194, 109},
         {181, 19, 197, 35},
         {8, 19, 24, 35},
         {0, 11, 205, 115},
         {CPoint(41, 17), CPoint(71, 0), CPoint(61, 17)}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.above);
        const SBalloonLayout layout = LayOutBalloon(CSize(205, 115), c.above, metrics);
        EXPECT_EQ(layout.title, c.title);
        EXPECT_EQ(layout.text, c.text);
        EXPECT_EQ(layout.closeButton, c.closeButton);
        EXPECT_EQ(layout.icon, c.icon);
        EXPECT_EQ(layout.body, c.body);
        EXPECT_EQ(layout.cornerSize, 17);
        EXPECT_EQ(layout.pointer, c.pointer);
    }
}

TEST(BalloonLayoutTest, ABalloonGrowsWithItsTextOrViewAndStandsByItsAnchor)
{
    const SBalloonMetrics metrics{.caption = 22, .icon = CSize(32, 32)};
    const CPoint anchor(500, 400);
    const CSize line(100, 15);
    // 25 characters at 10 a line take 2 lines, and 3 more are spare: 6 lines of 15 pixels spaced by a quarter, the
    // caption and a margin. No line length counts as 1.
    EXPECT_EQ(TextBalloonRect(anchor, line, 25, 10, /*above=*/true, metrics), CRect(362, 258, 510, 400));
    EXPECT_EQ(TextBalloonRect(anchor, line, 25, 10, /*above=*/false, metrics), CRect(448, 400, 596, 542));
    EXPECT_EQ(TextBalloonRect(anchor, line, 25, 0, /*above=*/false, metrics), CRect(448, 400, 596, 973));
    EXPECT_EQ(ViewBalloonRect(anchor, CSize(300, 200), /*above=*/true), CRect(194, 100, 510, 400));
    EXPECT_EQ(ViewBalloonRect(anchor, CSize(300, 200), /*above=*/false), CRect(395, 400, 695, 600));
}

TEST_F(BalloonTest, ABalloonStandsAboveOrBelowItsPoint)
{
    const CPoint at(300, 300);
    const int frame = ::GetSystemMetrics(SM_CYFRAME);
    // A balloon above its point is shown lower than its rectangle by the caption and two frames, one below it higher
    // by a frame.
    const int lower = ::GetSystemMetrics(SM_CYCAPTION) + 2 * frame;
    for (const int above : {1, 0})
    {
        SCOPED_TRACE(above);
        CMessageBalloon* text =
            CMessageBalloon::Show(at, L"Title", L"Some text", 60, 0, above, 20, RGB(0, 0, 0), RGB(255, 255, 225));
        ASSERT_TRUE(text);
        const CRect shown = text->GetWindowRect();
        if (above)
            EXPECT_EQ(CPoint(shown.right, shown.bottom), CPoint(at.x + 10, at.y + lower));
        else
        {
            EXPECT_EQ(shown.top, at.y - frame);
            EXPECT_NEAR(shown.left, at.x - 0.35 * shown.Width(), 1.0);
        }
        CMessageBalloon::Close();
        CMessageBalloon* messages =
            CMessageBalloon::Show(at, L"Messages", nullptr, &messaging, kView, 60, 0, above, 0xFFFFFFFF, 0xFFFFFFFF);
        ASSERT_TRUE(messages);
        CRect expected = above ? CRect(at.x - kView.cx - 6, at.y - kView.cy - 100, at.x + 10, at.y)
                               : CRect(static_cast<int>(at.x - 0.35 * kView.cx), at.y,
                                       static_cast<int>(at.x + 0.65 * kView.cx), at.y + kView.cy);
        expected.OffsetRect(0, above ? lower : -frame);
        EXPECT_EQ(messages->GetWindowRect(), expected);
        CMessageBalloon::Close();
        user.Settle();
    }
}

TEST_F(BalloonTest, TheMessagesViewIsMadeWithTheSizeAskedFor)
{
    // Every window that the thread makes, as it is made.
    static std::map<HWND, CRect> made;
    made.clear();
    const HHOOK record = ::SetWindowsHookEx(
        WH_CBT,
        [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (code == HCBT_CREATEWND)
            {
                const CREATESTRUCT& window = *reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
                made[reinterpret_cast<HWND>(wParam)] = CRect(CPoint(window.x, window.y), CSize(window.cx, window.cy));
            }
            return 0;
        },
        nullptr, ::GetCurrentThreadId());
    CMessageBalloon* balloon = ShowMessages();
    ::UnhookWindowsHookEx(record);
    ASSERT_TRUE(balloon && balloon->GetView());
    EXPECT_EQ(made[balloon->GetView()], CRect(CPoint(5, 30), kView));
    EXPECT_EQ(CWnd::FromHandle(balloon->GetView())->GetRectInParent(), CRect(CPoint(5, 30), kView));
}

TEST_F(BalloonTest, ABalloonWhoseWindowCannotBeMadeIsNeitherShownNorKept)
{
    // The system refuses every new window for the moment.
    const HHOOK refuse = ::SetWindowsHookEx(
        WH_CBT, [](int code, WPARAM, LPARAM) -> LRESULT { return code == HCBT_CREATEWND ? 1 : 0; }, nullptr,
        ::GetCurrentThreadId());
    CMessageBalloon* text = ShowText(L"Nothing", 10);
    CMessageBalloon* messages = ShowMessages();
    ::UnhookWindowsHookEx(refuse);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(messages, nullptr);
    EXPECT_EQ(CMessageBalloon::m_pThis, nullptr);
    EXPECT_EQ(messaging.GetCallback(), nullptr);
    // Close finds nothing to end.
    CMessageBalloon::Close();
}

TEST_F(BalloonTest, AnOlderBalloonsEndLeavesTheNewerOneTrackedAndItsCallbackInPlace)
{
    CMessageBalloon* older = ShowMessages();
    CMessageBalloon* newer = ShowMessages();
    ASSERT_TRUE(older && newer);
    EXPECT_EQ(messaging.OpenViews(), 2U);
    older->DestroyWindow();
    EXPECT_EQ(CMessageBalloon::m_pThis, newer);
    EXPECT_EQ(messaging.GetCallback(), static_cast<IMessageCallback*>(newer));
    EXPECT_EQ(messaging.OpenViews(), 1U);
    // The host gives the system back to the message centre's tab while the balloon shows.
    {
        CMsgCenterTab tab;
        tab.Init(nullptr, &messaging, nullptr, nullptr);
        CMessageBalloon::Close();
        EXPECT_EQ(CMessageBalloon::m_pThis, nullptr);
        EXPECT_EQ(messaging.GetCallback(), static_cast<IMessageCallback*>(&tab));
    }
    EXPECT_EQ(messaging.GetCallback(), nullptr);
    EXPECT_EQ(messaging.OpenViews(), 0U);
}

TEST_F(BalloonTest, TheBalloonWaitsWhileTheMainWindowIsDisabledAndThenTimesOut)
{
    CMessageBalloon* balloon = ShowText(L"Wait for me", 20, 0, /*seconds=*/0);
    ASSERT_TRUE(balloon);
    parent.EnableWindow(FALSE);
    balloon->SendMessage(WM_TIMER, 100);
    EXPECT_EQ(CMessageBalloon::m_pThis, balloon);
    parent.EnableWindow(TRUE);
    EXPECT_TRUE(user.WaitUntil([] { return CMessageBalloon::m_pThis == nullptr; }));
}

TEST_F(BalloonTest, AClickWithACommandClosesTheBalloonAndSendsTheCommandToTheMainWindow)
{
    const struct
    {
        EButton button;
        UINT_PTR command;
        bool closes;
    } cases[] = {
        {EButton::Left, kCommand, true},
        {EButton::Right, kCommand, true},
        {EButton::Left, 0, false},
    };
    std::vector<WPARAM> heard;
    parent.onNotification = [&](const SNotification& notification) -> std::optional<LRESULT> {
        if (notification.message == WM_COMMAND && notification.lParam == 0)
            heard.push_back(notification.wParam);
        return std::nullopt;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        heard.clear();
        CMessageBalloon* balloon = ShowText(L"Click me to run a command", 20, c.command);
        ASSERT_TRUE(balloon);
        user.Click(*balloon, balloon->GetTextRect().CenterPoint(), c.button);
        user.Settle();
        EXPECT_EQ(CMessageBalloon::m_pThis == nullptr, c.closes);
        EXPECT_EQ(heard, c.closes ? std::vector<WPARAM>{kCommand} : std::vector<WPARAM>{});
        CMessageBalloon::Close();
        user.Settle();
    }
}

TEST_F(BalloonTest, ACloseWhileTheArchiveRunsFromTheBalloonWaitsForTheArchiveToEnd)
{
    CMessageBalloon* balloon = ShowMessages();
    ASSERT_TRUE(balloon && balloon->GetView());
    ClickArchiveLink(balloon->GetView());
    ASSERT_TRUE(user.IsInNestedLoop());
    const HWND archive = ::GetActiveWindow();
    // The timer, the close button and the host all leave the balloon standing meanwhile.
    balloon->SendMessage(WM_TIMER, 100);
    balloon->SendMessage(WM_COMMAND, IDCLOSE);
    user.Settle();
    CMessageBalloon::Close();
    EXPECT_EQ(CMessageBalloon::m_pThis, balloon);
    ::SendMessage(archive, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(user.WaitUntil([] { return CMessageBalloon::m_pThis == nullptr; }));
    EXPECT_FALSE(user.IsInNestedLoop());
    EXPECT_EQ(messaging.archivesClosed, 1);
    EXPECT_EQ(messaging.OpenViews(), 0U);
}

TEST(UpdateMessagePickTest, TheNewestMessageWhoseWholeIdIsNotTurnedDownIsPicked)
{
    CTestApp app;
    const struct
    {
        const wchar_t* turnedDown;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> messages;
        const wchar_t* picked;
    } cases[] = {
        {L"", {{L"a", L"2014-02-15"}, {L"b", L"2014-03-01"}}, L"B"},
        {L"B", {{L"a", L"2014-02-15"}, {L"b", L"2014-03-01"}}, L"A"},
        {L"ABC|DEF", {{L"def", L"2014-05-01"}, {L"x", L"2014-01-01"}}, L"X"},
        // A turned-down id that merely ends with the message's id is another message.
        {L"XABC", {{L"abc", L"2014-01-01"}}, L"ABC"},
        {L"ABC|XY", {{L"x", L"2014-01-01"}, {L"bc", L"2014-02-01"}}, L"BC"},
        // Ties keep the earlier message; one without a time stamp is never chosen.
        {L"", {{L"first", L"2014-01-01"}, {L"second", L"2014-01-01"}, {L"late", L""}}, L"FIRST"},
        {L"A|B", {{L"a", L"2014-02-15"}, {L"b", L"2014-03-01"}}, L""},
        {L"", {}, L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.turnedDown).ToUtf8() + " -> " + CString(c.picked).ToUtf8());
        app.WriteProfileString(L"UpdateMessages", L"IgnoredMessages", c.turnedDown);
        CSampleMessagingSystem messaging;
        for (const auto& [id, time] : c.messages)
            messaging.Post(SSampleMessage::Update(id, L"Update", time, 190, 90));
        EXPECT_EQ(CUpdateMessageWindow::PickUpdateMessage(&messaging), c.picked);
    }
    EXPECT_EQ(CUpdateMessageWindow::PickUpdateMessage(nullptr), L"");
}

class UpdateMessageWindowTest : public SMessagingFixture, public CControlTest
{
protected:
    ~UpdateMessageWindowTest() override
    {
        for (const HWND window : shown)
            if (CWnd* frame = CWnd::FromHandlePermanent(window))
                frame->DestroyWindow();
        user.Settle();
    }

    CUpdateMessageWindow& ShowNext()
    {
        EXPECT_TRUE(CUpdateMessageWindow::Show(&messaging));
        shown.push_back(CUpdateMessageWindow::m_pThis->GetSafeHwnd());
        return *CUpdateMessageWindow::m_pThis;
    }

    static CWnd& LinkOf(CUpdateMessageWindow& window) { return *window.GetDlgItem(CUpdateMessageWindow::kLinkId); }
    void ClickLink(CUpdateMessageWindow& window) { user.Click(LinkOf(window)); }

    std::vector<HWND> shown;
};

TEST_F(UpdateMessageWindowTest, TheWindowFitsTheMessageInTheMainWindowsCorner)
{
    messaging.Post(SSampleMessage::Update(L"march", L"March", L"2014-03-01", 210, 0));
    CUpdateMessageWindow& window = ShowNext();
    EXPECT_EQ(window.GetMessageId(), L"MARCH");
    // A height of 0 keeps 190; the link takes 30 below the message.
    EXPECT_EQ(window.GetClientRect().Size(), CSize(210, 220));
    const CRect main = parent.GetWindowRect();
    const CRect frame = window.GetWindowRect();
    EXPECT_EQ(CPoint(frame.right, frame.bottom), CPoint(main.right - 10, main.bottom - 10));
    ASSERT_TRUE(window.GetView());
    EXPECT_EQ(CWnd::FromHandle(window.GetView())->GetRectInParent(), CRect(0, 0, 210, 190));
    EXPECT_TRUE(window.IsWindowVisible());
}

TEST_F(UpdateMessageWindowTest, TheLinkTurnsDownTheMessageOfItsOwnWindowForGood)
{
    messaging.Post(SSampleMessage::Update(L"march", L"March", L"2014-03-01", 190, 90));
    CUpdateMessageWindow& older = ShowNext();
    messaging.Post(SSampleMessage::Update(L"april", L"April", L"2014-04-01", 190, 90));
    CUpdateMessageWindow& newer = ShowNext();
    EXPECT_EQ(newer.GetMessageId(), L"APRIL");
    // Both stand in the same corner: the user moves the newer one aside to reach the older one.
    const CRect place = newer.GetWindowRect();
    newer.SetWindowPos(nullptr, place.left - place.Width() - 20, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ClickLink(older);
    user.Settle();
    EXPECT_FALSE(::IsWindow(shown[0]));
    EXPECT_TRUE(::IsWindow(shown[1]));
    EXPECT_EQ(CUpdateMessageWindow::m_pThis, &newer);
    EXPECT_EQ(app.GetProfileString(L"UpdateMessages", L"IgnoredMessages", L""), L"MARCH");
    ClickLink(newer);
    user.Settle();
    EXPECT_EQ(CUpdateMessageWindow::m_pThis, nullptr);
    EXPECT_EQ(app.GetProfileString(L"UpdateMessages", L"IgnoredMessages", L""), L"MARCH|APRIL");
    EXPECT_FALSE(CUpdateMessageWindow::Show(&messaging));
    EXPECT_EQ(messaging.OpenViews(), 0U);
}

TEST_F(UpdateMessageWindowTest, OnlyTheLinksTextIsTheLink)
{
    messaging.Post(SSampleMessage::Update(L"march", L"March", L"2014-03-01", 190, 90));
    CUpdateMessageWindow& window = ShowNext();
    CWnd& link = LinkOf(window);
    const CRect client = window.GetClientRect();
    const CRect strip(client.left, client.bottom - CUpdateMessageWindow::kLinkHeight, client.right, client.bottom);
    CSize text;
    {
        CClientDC dc(&link);
        const auto font = dc.SelectObject(link.GetFont());
        text = dc.GetTextExtent(link.GetWindowText());
    }
    // Centred in the strip below the message, as large as its text; halving the room beside it may leave a pixel.
    const CRect place = link.GetRectInParent();
    EXPECT_EQ(place.Height(), text.cy);
    EXPECT_GE(place.Width(), text.cx);
    EXPECT_LE(place.Width(), text.cx + 1);
    EXPECT_EQ(place.top, strip.top);
    EXPECT_LE(std::abs(place.CenterPoint().x - strip.CenterPoint().x), 1) << place;

    // Beside the text the strip is no link: no hand, no hover colour, and a click turns nothing down.
    const CPoint beside(strip.left + (place.left - strip.left) / 2, place.CenterPoint().y);
    ASSERT_GT(beside.x, strip.left);
    user.MoveTo(window, beside);
    EXPECT_FALSE(static_cast<CHyperlink2&>(link).OverLink());
    user.Click(window, beside);
    EXPECT_TRUE(::IsWindow(shown[0]));
    EXPECT_EQ(app.GetProfileString(L"UpdateMessages", L"IgnoredMessages", L""), L"");
    user.MoveTo(link);
    EXPECT_TRUE(static_cast<CHyperlink2&>(link).OverLink());
}

TEST_F(UpdateMessageWindowTest, ABodyThatNoWindowCanHoldShowsNothing)
{
    const struct
    {
        int width;
        int height;
    } cases[] = {{INT_MAX, 90}, {190, INT_MAX}, {-5, 90}, {190, 4097}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        messaging.Post(SSampleMessage::Update(L"huge", L"Huge", L"2014-03-01", c.width, c.height));
        EXPECT_FALSE(CUpdateMessageWindow::Show(&messaging));
        EXPECT_EQ(CUpdateMessageWindow::m_pThis, nullptr);
    }
}
} // namespace
