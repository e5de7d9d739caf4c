#include "frame/dialogs/StatusControlPopup.h"

#include "frame/FrameIds.h"
#include "tests/frame/DialogTestIds.h"
#include "tests/support/ControlTest.h"

namespace
{
class StatusControlPopupTest : public CControlTest
{
protected:
    /// Starts a job whose popup is due at its first report.
    CStatusControl& StartJob()
    {
        popup.emplace(&parent);
        popup->EnableDelay(false);
        return *popup->GetStatusControl();
    }

    std::optional<CStatusControlPopup> popup;
};

TEST(PopupDelayTest, OnlySlowWorkIsPastIt)
{
    const SPopupDelay delay{.milliseconds = 500, .threshold = 25};
    EXPECT_FALSE(delay.IsOver(499, 0));
    EXPECT_TRUE(delay.IsOver(500, 24));
    EXPECT_FALSE(delay.IsOver(600, 30));
    EXPECT_TRUE(delay.IsOver(600, 29));
}

TEST_F(StatusControlPopupTest, WaitsForTheDelayAndForTheMouseButton)
{
    popup.emplace(&parent);
    popup->SetDelay(3600, 100);
    CStatusControl& status = *popup->GetStatusControl();
    EXPECT_EQ(status.SetProgress(1), 0);
    EXPECT_EQ(popup->m_hWnd, nullptr);

    popup->EnableDelay(false);
    user.MoveTo(parent);
    user.Press();
    status.SetProgress(2);
    EXPECT_EQ(popup->m_hWnd, nullptr);
    EXPECT_TRUE(parent.IsWindowEnabled());
    user.Release();

    popup->EnableDelay(true);
    popup->SetDelay(0.05, 100);
    EXPECT_TRUE(user.WaitUntil([&] { return status.SetProgress(3) == 0 && popup->IsWindowVisible(); }));
}

TEST_F(StatusControlPopupTest, ShowsTheWorkOverItsDisabledParentAndPutsEverythingBack)
{
    parent.AddControl(WC_EDIT, 1001, CRect(10, 10, 90, 30), WS_TABSTOP);
    parent.AddControl(WC_EDIT, 1002, CRect(10, 40, 90, 60), WS_TABSTOP).SetFocus();
    CStatusControl& status = StartJob();
    popup->SetTitle(IDS_TEST_TITLE);
    status.SetStatusText(L"Merging");
    for (const auto& [percentage, text] : {std::pair(0, L"0%"), {80, L"80%"}, {10, L"10%"}})
    {
        EXPECT_EQ(status.SetProgress(percentage), 0);
        EXPECT_EQ(popup->GetDlgItemText(IDC_PROGRESS_PERCENTAGE), text);
        EXPECT_EQ(popup->SendDlgItemMessage(IDC_PROGRESS_BAR, PBM_GETPOS), percentage);
        EXPECT_EQ(host.Taskbar().ShownPercentage(), percentage);
    }
    EXPECT_EQ(popup->GetWindowText(), L"Flatten");
    EXPECT_EQ(popup->GetDlgItemText(IDC_PROGRESS_STATUS), L"Merging");
    EXPECT_EQ(popup->GetWindowRect().CenterPoint(), parent.GetWindowRect().CenterPoint());

    // A second window would take the popup from the first, which nothing would then end.
    EXPECT_FALSE(popup->Create());
    // An inner job's popup leaves the parent to the outer one.
    CStatusControlPopup(&parent).Create();
    EXPECT_FALSE(parent.IsWindowEnabled());

    popup.reset();
    user.Settle();
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), 1002);
    EXPECT_FALSE(host.Taskbar().ShownPercentage());
}

TEST_F(StatusControlPopupTest, CancelEscapeAndClosingStopTheWork)
{
    const std::function<void()> ways[] = {[&] { user.Click(*popup->GetDlgItem(IDCANCEL)); },
                                          [&] { user.Type(L"{Esc}"); }, [&] { popup->SendMessage(WM_CLOSE); }};
    for (const auto& stop : ways)
    {
        SCOPED_TRACE(&stop - ways);
        CStatusControl& status = StartJob();
        status.SetProgress(10);
        EXPECT_EQ(status.CheckAbort(), 0);
        stop();
        EXPECT_EQ(status.CheckAbort(), 1);
        EXPECT_FALSE(popup->GetDlgItem(IDCANCEL)->IsWindowEnabled());
    }
}

TEST_F(StatusControlPopupTest, WithoutCancelItIsShorterAndCannotBeClosed)
{
    host.WithdrawServices();
    StartJob().SetProgress(10);
    const int fullHeight = popup->GetWindowRect().Height();

    CStatusControl& status = StartJob();
    popup->HideCancel();
    popup->OverrideStatusText(L"First");
    popup->OverrideStatusText(L"Second");
    status.SetProgress(10);
    status.SetStatusText(L"From the work");
    user.Type(L"{Enter}{Esc}");
    popup->SendMessage(WM_CLOSE);
    EXPECT_EQ(status.SetProgress(20), 0);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->GetDlgItemText(IDC_PROGRESS_STATUS), L"First");
    EXPECT_FALSE(popup->GetDlgItem(IDCANCEL)->IsWindowVisible());
    EXPECT_FALSE(popup->GetStyle() & WS_SYSMENU);
    EXPECT_LT(popup->GetWindowRect().Height(), fullHeight);
}

TEST_F(StatusControlPopupTest, AReportHandlesTwentyMessagesAndLeavesAQuitForTheHost)
{
    CStatusControl& status = StartJob();
    status.SetProgress(10);
    user.Settle();
    int handled = 0;
    parent.onNotification = [&](const SNotification&) { return ++handled; };
    for (int count = 0; count < 30; ++count)
        parent.PostMessage(WM_APP);
    ::PostQuitMessage(7);

    status.SetProgress(10);
    EXPECT_EQ(handled, 20);
    status.SetProgress(10);
    EXPECT_EQ(handled, 30);
    user.Settle();
    EXPECT_EQ(user.TakeQuit(), 7);
}

TEST_F(StatusControlPopupTest, WindowsArePaintedWhileTheQueueIsNeverEmpty)
{
    CWnd& field = parent.AddControl(WC_EDIT, 1001, CRect(10, 10, 90, 30));
    CStatusControl& status = StartJob();
    status.SetProgress(1);
    user.Settle();
    // Each of these messages posts the next, so a message always waits, as when the host keeps one coming.
    bool flooding = true;
    parent.onNotification = [&](const SNotification& n) -> std::optional<LRESULT> {
        if (n.message == WM_APP && flooding)
            parent.PostMessage(WM_APP);
        return {};
    };
    parent.PostMessage(WM_APP);
    CWnd& cancel = *popup->GetDlgItem(IDCANCEL);
    for (CWnd* window : {&cancel, &field, static_cast<CWnd*>(&parent)})
        window->Invalidate();

    for (int percentage = 2; percentage <= 4; ++percentage)
        status.SetProgress(percentage);
    EXPECT_FALSE(::GetUpdateRect(cancel.m_hWnd, nullptr, FALSE)) << "the popup's Cancel";
    EXPECT_FALSE(::GetUpdateRect(field.m_hWnd, nullptr, FALSE)) << "the owner's field";
    EXPECT_FALSE(::GetUpdateRect(parent.m_hWnd, nullptr, FALSE)) << "the owner";
    flooding = false;
    user.Settle();
}

TEST_F(StatusControlPopupTest, TheWorkGoesOnWhenTheUserHasDraggedThePopup)
{
    constexpr CSize kDrag(30, 20);
    // The work goes on in the drag and after it, however it ends; Escape puts the popup back.
    const struct
    {
        const char* name;
        bool canCancel;
        std::function<void()> endDrag;
        CSize moved;
    } cases[] = {
        {"release", true, [&] { user.Release(); }, kDrag},
        {"right button", true, [&] { user.Press(EButton::Right), user.Release(EButton::Right), user.Release(); },
         kDrag},
        {"middle button", false, [&] { user.Press(EButton::Middle), user.Release(EButton::Middle), user.Release(); },
         kDrag},
        {"right button released last", false,
         [&] { user.Press(EButton::Right), user.Release(), user.Release(EButton::Right); }, kDrag},
        {"escape", true, [&] { user.Type(L"{Esc}"), user.Release(); }, CSize()},
        {"capture taken", true, [&] { ::ReleaseCapture(), user.Release(); }, kDrag},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStatusControl& status = StartJob();
        if (!c.canCancel)
            popup->HideCancel();
        int reports = 0;
        bool stop = false;
        bool stopped = false;
        user.Start([&] {
            for (; !stop && !status.SetProgress(reports % 100); ++reports)
                ::Sleep(1);
            stopped = true;
        });
        ASSERT_TRUE(popup->IsWindowVisible());
        const CRect start = popup->GetWindowRect();
        CPoint client;
        popup->ClientToScreen(&client);
        // The frame above the client area is mostly caption.
        const CPoint caption(start.CenterPoint().x, (start.top + client.y) / 2);
        ASSERT_EQ(popup->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y)), HTCAPTION);

        user.MoveToScreen(caption);
        user.Press();
        user.MoveToScreen(caption + kDrag);
        const auto workGoesOn = [&] {
            const int reportsSoFar = reports;
            return user.WaitUntil([&] { return reports > reportsSoFar + 10; });
        };
        EXPECT_TRUE(workGoesOn()) << "in the drag";
        c.endDrag();
        EXPECT_TRUE(workGoesOn()) << "after the drag";
        EXPECT_EQ(popup->GetWindowRect(), start + c.moved);
        EXPECT_FALSE(status.IsAbortRequested());

        stop = true;
        ASSERT_TRUE(user.WaitUntil([&] { return stopped; }));
        popup.reset();
    }
}

TEST_F(StatusControlPopupTest, WorkThatOnlyChecksForAnAbortStillHearsOfIt)
{
    CStatusControl& status = StartJob();
    status.SetProgress(10);
    popup->PostMessage(WM_CLOSE);
    const ULONGLONG deadline = ::GetTickCount64() + 10'000;
    while (!status.CheckAbort() && ::GetTickCount64() < deadline)
        ::Sleep(10);
    EXPECT_TRUE(status.IsAbortRequested());
}
} // namespace
