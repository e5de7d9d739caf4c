/*
 * Sends mouse, key, wheel and command input to a container and checks which control gets it and
 * what the owner is told. Probe controls write what reaches them into their log, in coordinates of
 * their own line, and TakeMessages gives the notifications the owner heard. Many tests hang an
 * action on a probe's handler or on onMessage that deletes a line, or the whole container, while
 * the container is still in the middle of a step. They then check that the objects outlive the
 * step, go away after it, and leave the mouse working.
 */
#include "tests/containers/ContainerTest.h"
#include "tests/support/UiaClient.h"

namespace
{
class ScrollContainerInputTest : public CContainerTest
{
protected:
    /// The client point of a probe's middle.
    CPoint Middle(int line, int id)
    {
        CRect rect;
        EXPECT_TRUE(container->GetControlRect(line, id, rect));
        return rect.CenterPoint();
    }
};

CHostedControl* MakeRightAligned(CScrollContainer* container, CRect& rect)
{
    return new CProbeControl(container, rect, /*rightAligned=*/true);
}

TEST_F(ScrollContainerInputTest, TheCapturingControlGetsTheMouseInItsOwnLineCoordinates)
{
    CreateContainer();
    AddLines(3);
    container->SetCapture(&Probe(0, 1));
    user.MoveTo(*container, Middle(2, 2));
    EXPECT_EQ(Probe(0, 1).log, "move(80,50) ");
    EXPECT_EQ(Probe(2, 2).log, "");
    container->ReleaseCapture(nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Probe(0, 1).log, "move(80,50) ") << "no CaptureLost for its own release";

    // This time Windows' own ReleaseCapture takes the mouse away without asking the container, so
    // the probe must hear of the loss.
    container->SetCapture(&Probe(1, 1));
    ::ReleaseCapture();
    EXPECT_EQ(Probe(1, 1).log, "lost ");
    EXPECT_EQ(container->GetCaptureControl(), nullptr);
}

TEST_F(ScrollContainerInputTest, ADoubleClickCountsOnlyOnTheControlThatTookTheButtonUp)
{
    CreateContainer();
    AddLines(2);
    user.Click(*container, Middle(0, 1));
    TakeMessages();
    Probe(0, 1).log.clear();
    container->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(Middle(0, 1).x, Middle(0, 1).y));
    EXPECT_EQ(Probe(0, 1).log, "dbl(30,10) ");
    container->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(Middle(1, 2).x, Middle(1, 2).y));
    EXPECT_EQ(Probe(1, 2).log, "down(80,10) ");
}

TEST_F(ScrollContainerInputTest, APointOnALinesFirstRowHitsNothing)
{
    CreateContainer();
    AddLines(2);
    ASSERT_TRUE(container->SetLineHeight(1, 30, false));
    int line = 0, id = 0;
    EXPECT_FALSE(container->IDFromPoint(CPoint(20, 20), line, id));
    EXPECT_EQ(line, -1);
    EXPECT_EQ(container->ControlFromPoint(CPoint(20, 20), false), nullptr);
    EXPECT_FALSE(container->IDFromPoint(CPoint(55, 30), line, id)) << "beside every control";
    EXPECT_EQ(line, 1);
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(container->IDFromPoint(CPoint(20, 30), line, id));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(container->ControlFromPoint(CPoint(20, 30), false), &Probe(1, 1));
}

TEST_F(ScrollContainerInputTest, AControlWhoseLineGoesAwayInAnyHandlerIsDeletedAfterIt)
{
    CreateContainer();
    // In each case arm puts the deletion into one handler of the probe, and act makes the
    // container call that handler.
    const struct
    {
        const char* name;
        std::function<void(CProbeControl&, std::function<void()>)> arm;
        std::function<void()> act;
    } cases[] = {
        {"button up", [](CProbeControl& p, auto action) { p.onLButtonUp = action; },
         [&] { user.Click(*container, Middle(1, 1)); }},
        {"button down", [](CProbeControl& p, auto action) { p.onLButtonDown = action; },
         [&] { user.Click(*container, Middle(1, 1)); }},
        {"key", [](CProbeControl& p, auto action) { p.onKeyDown = action; },
         [&] {
             container->SetFocus(container->GetControl(1, 1));
             user.Type(L"{Down}");
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        container->DeleteAll();
        AddLines(3);
        int deletedInside = 0;
        bool deleted = false;
        CProbeControl& probe = Probe(1, 1);
        probe.onDestroy = [&](CProbeControl*) { deleted = true; };
        // The flag is read right after DeleteLine: a count of 1 would mean that the probe was
        // destroyed while its own handler was still running.
        c.arm(probe, [&] {
            ASSERT_TRUE(container->DeleteLine(1));
            deletedInside += deleted;
            // A control in no line says nothing more.
            container->ChangeNotify(&probe, 7, 0);
        });
        c.act();
        EXPECT_EQ(deletedInside, 0);
        EXPECT_TRUE(deleted);
        EXPECT_EQ(container->GetLineCount(), 2);
        EXPECT_EQ(TakeMessages().find("change(-1"), std::string::npos);
        user.Click(*container, Middle(1, 2));
        EXPECT_EQ(Probe(1, 2).log.find("down"), Probe(1, 2).log.find("down(")) << "the mouse still works";
    }
}

TEST_F(ScrollContainerInputTest, AControlThatAStepWillUseOutlivesTheDeletionOfItsLineUntilTheStepEnds)
{
    CreateContainer();
    const auto isClick = [](const SNotification& n, int code) {
        return n.message == WM_CONTAINER_CLICK && n.lParam == code;
    };
    // Each case names the step's control, lets the owner delete its line on the way, and takes the step.
    const struct
    {
        const char* name;
        // Picks the notification on which the owner deletes the line; null where act arranges the
        // deletion itself.
        std::function<bool(const SNotification&)> deletesOn;
        std::function<void(CHostedControl*, const std::function<void()>& deleteLine)> act;
    } cases[] = {
        {"a click after another control lost the focus",
         [&](const SNotification& n) { return isClick(n, ContainerClick::kFocusLost); },
         [&](CHostedControl*, auto&) { user.Click(*container, Middle(1, 1)); }},
        {"a click that gives the container the window focus",
         [&](const SNotification& n) {
             return isClick(n, ContainerClick::kFocusGained) && ::GetFocus() == container->GetSafeHwnd() &&
                    reinterpret_cast<const SContainerNotify*>(n.wParam)->nLine == 1;
         },
         [&](CHostedControl*, auto&) {
             ::SetFocus(nullptr);
             user.Click(*container, Middle(1, 1));
         }},
        {"the focus given after another control lost it",
         [&](const SNotification& n) { return isClick(n, ContainerClick::kFocusLost); },
         [&](CHostedControl* control, auto&) {
             container->SetFocus(control);
             EXPECT_EQ(container->GetFocusControl(), nullptr);
         }},
        {"the commands given after the previous receiver was released", nullptr,
         [&](CHostedControl* control, const std::function<void()>& deleteLine) {
             // Registering another receiver sends the previous one a final command, and here its
             // handler deletes the line of the control being registered. Neither of the two may
             // get the command that follows.
             container->CaptureCommandMessage(&Probe(0, 1));
             Probe(0, 1).onCommand = deleteLine;
             container->CaptureCommandMessage(control);
             Probe(0, 1).onCommand = nullptr;
             container->SendMessage(WM_COMMAND, ContainerCommand::kFirst);
             EXPECT_EQ(Probe(0, 1).log.find("command(31000)"), std::string::npos);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        container->DeleteAll();
        AddLines(3);
        user.Click(*container, Middle(0, 1));
        TakeMessages();
        CProbeControl* target = &Probe(1, 1);
        bool deleted = false;
        int deletedInside = 0;
        target->onDestroy = [&](CProbeControl*) { deleted = true; };
        const auto deleteLine = [&] {
            // The check for 3 lines lets the deletion happen once, however often the trigger
            // comes.
            if (container->GetLineCount() == 3 && container->DeleteLine(1))
                deletedInside += deleted;
        };
        onMessage = [&](const SNotification& n) {
            if (c.deletesOn && c.deletesOn(n))
                deleteLine();
        };
        c.act(target, deleteLine);
        onMessage = nullptr;
        EXPECT_TRUE(deleted);
        EXPECT_EQ(deletedInside, 0);
        EXPECT_EQ(container->GetLineCount(), 2);
        // The target no longer exists here; only its address is compared.
        EXPECT_NE(container->GetFocusControl(), target);
        user.Click(*container, Middle(1, 2));
        EXPECT_NE(Probe(1, 2).log.find("down("), std::string::npos) << "the mouse still works";
    }
}

TEST_F(ScrollContainerInputTest, TheOwnerMayDestroyTheContainerWhileAControlHandlesTheButtonUp)
{
    CreateContainer();
    AddLines(2);
    bool deleted = false;
    Probe(0, 1).onDestroy = [&](CProbeControl*) { deleted = true; };
    Probe(0, 1).onLButtonUp = [&] { container.reset(); };
    // The click is aimed through the parent, since the container is destroyed before the click
    // returns.
    user.Click(parent, CPoint(40, 20));
    EXPECT_TRUE(deleted);
    EXPECT_EQ(container, nullptr);
    EXPECT_EQ(CProbeControl::live, 0);
}

TEST_F(ScrollContainerInputTest, TheOwnerMayDestroyTheContainerInItsAnswerToAScrollABarASelectionOrTheFocus)
{
    const struct
    {
        const char* name;
        UINT destroysOn;
        std::function<void()> act;
    } cases[] = {
        {"a wheel of two notches", WM_CONTAINER_VSCROLL,
         [&] {
             // WM_MOUSEWHEEL carries screen coordinates. Two notches arrive in one message, yet
             // just one scroll may be told, because the owner destroys the container on hearing
             // it.
             CPoint point(20, 20);
             container->ClientToScreen(&point);
             container->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)),
                                    MAKELPARAM(point.x, point.y));
         }},
        {"a bar that shows", WM_CONTAINER_SCROLLBARS,
         [&] { container->SetScrollBarOption(SB_HORZ, kScrollBarAlways, /*update=*/true); }},
        {"clearing two selected lines", WM_CONTAINER_CHANGE,
         [&] {
             // The lines are selected without notification, so the container survives until
             // ClearSelection; the first change told then destroys it with another selected line
             // still to clear.
             ASSERT_TRUE(container->SelectNode(0, true, false));
             ASSERT_TRUE(container->SelectNode(1, true, false));
             container->ClearSelection(/*notify=*/true);
         }},
        {"making a line current after clearing another", WM_CONTAINER_CHANGE,
         [&] {
             ASSERT_TRUE(container->SelectNode(0, true, false));
             container->SetCurrentNode(2, /*notify=*/true);
         }},
        {"selecting a line that a screen reader watches", WM_CONTAINER_CHANGE,
         [&] {
             // Fetching the element first gives the container an accessibility client, so that the
             // selection is made while one is attached.
             CUiaClient client;
             ASSERT_NE(client.ElementOf(*container), nullptr);
             container->SelectNode(1, true, /*notify=*/true);
         }},
        {"giving a control the focus", WM_CONTAINER_CLICK, [&] { container->SetFocus(container->GetControl(1, 1)); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        container = std::make_unique<CScrollContainer>();
        CreateContainer();
        AddLines(10);
        container->UpdateScrollBars();
        int answers = 0;
        onMessage = [&](const SNotification& n) {
            // The pointer is already null while reset deletes the object, so messages sent during
            // the destruction are not counted as further answers.
            if (n.message == c.destroysOn && container)
            {
                ++answers;
                container.reset();
            }
        };
        c.act();
        onMessage = nullptr;
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(container, nullptr);
        EXPECT_EQ(CProbeControl::live, 0);
    }
}

TEST_F(ScrollContainerInputTest, ARightAlignedControlIsHitTippedAndRepaintedWhereItIsDrawn)
{
    CreateContainer();
    container->DefineControl(MakeRightAligned, kControlCustom2);
    // Its left edge, 10, is the distance of its right edge from the client area's right edge.
    ASSERT_TRUE(container->AddControl(1, 9, CRect(10, 2, 40, 18), kControlCustom2, 1, true));
    ASSERT_EQ(container->AddLine(1, 1), 0);
    CHostedControl* control = container->GetControl(0, 9);
    const int width = container->GetClientRect().Width();
    EXPECT_EQ(container->GetDrawnControlRect(control), CRect(width - 40, 2, width - 10, 18));
    EXPECT_EQ(container->ControlFromPoint(CPoint(width - 20, 10), false), control);
    EXPECT_EQ(container->ControlFromPoint(CPoint(20, 10), false), nullptr);
    int line = -1, id = -1;
    EXPECT_TRUE(container->IDFromPoint(CPoint(width - 20, 10), line, id));
    EXPECT_EQ(id, 9);
    // The point is 20 pixels into the drawn control, whose stored left edge is 10, so the probe
    // hears x as 30.
    user.MoveTo(*container, CPoint(width - 20, 10));
    // It hears the point as if it stood at its own rectangle.
    EXPECT_EQ(Probe(0, 9).log, "move(30,10) ");

    // Its tip and its repaints are at the drawn place too.
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = container->GetSafeHwnd();
    tool.uId = 100; // line 0, position 0
    ASSERT_TRUE(::SendMessageW(container->GetToolTipCtrl().GetSafeHwnd(), TTM_GETTOOLINFOW, 0,
                               reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(CRect(tool.rect), CRect(width - 40, 2, width - 10, 18));
    // Pending painting is finished and the whole window declared valid first, so the update region
    // holds only what SetControlRect adds. Setting the rectangle the control already has is enough
    // to ask for a repaint.
    container->UpdateWindow();
    ::ValidateRect(container->GetSafeHwnd(), nullptr);
    control->SetControlRect(control->GetControlRect());
    CRect update;
    ASSERT_TRUE(::GetUpdateRect(container->GetSafeHwnd(), &update, FALSE));
    EXPECT_EQ(update, CRect(width - 40, 2, width - 10, 18));
}

TEST_F(ScrollContainerInputTest, KeysGoToTheFocusedControlUntilItScrollsOutOfView)
{
    CreateContainer();
    AddLines(10);
    user.Click(*container, Middle(0, 1));
    EXPECT_EQ(container->GetFocusControl(), &Probe(0, 1));
    user.Type(L"{Down}");
    EXPECT_EQ(Probe(0, 1).log.substr(Probe(0, 1).log.find("key")), "key(40) ");
    EXPECT_EQ(container->GetVPosition(), 0);
    ASSERT_TRUE(container->ScrollTo(3, SB_VERT));
    TakeMessages();
    user.Type(L"{Down}");
    EXPECT_EQ(container->GetFocusControl(), nullptr);
    EXPECT_EQ(container->GetVPosition(), 80);
    EXPECT_EQ(TakeMessages(), "click(0,1,7) vscroll(3,4)");
}

TEST_F(ScrollContainerInputTest, AControlThatWantsNoKeysLosesTheFocus)
{
    CreateContainer();
    AddLines(1);
    // DLGC_STATIC asks for no keys, so the container answers WM_GETDLGCODE for itself and still
    // wants the arrows.
    Probe(0, 1).dlgCode = DLGC_STATIC;
    user.Click(*container, Middle(0, 1));
    EXPECT_EQ(container->SendMessage(WM_GETDLGCODE), DLGC_WANTARROWS);
    EXPECT_EQ(container->GetFocusControl(), nullptr);
    EXPECT_NE(TakeMessages().find("click(0,1,7)"), std::string::npos);
}

TEST_F(ScrollContainerInputTest, AClickOnEmptySpaceTakesTheFocusFromTheControl)
{
    CreateContainer();
    AddLines(2);
    user.Click(*container, Middle(0, 1));
    TakeMessages();
    user.Click(*container, CPoint(150, 30));
    EXPECT_EQ(container->GetFocusControl(), nullptr);
    EXPECT_TRUE(container->HasFocus());
    EXPECT_EQ(TakeMessages(), "click(0,1,7)");
}

TEST_F(ScrollContainerInputTest, TheWheelGoesToTheFocusedControlFirst)
{
    CreateContainer();
    AddLines(10);
    container->UpdateScrollBars();
    user.Click(*container, Middle(0, 1));
    Probe(0, 1).takesWheel = true;
    user.Wheel(-WHEEL_DELTA);
    EXPECT_EQ(container->GetVPosition(), 0);
    EXPECT_NE(Probe(0, 1).log.find("wheel(-120)"), std::string::npos);
    // A wheel message the probe refuses goes on to the container, which scrolls by 20 pixels, the
    // height of one line.
    Probe(0, 1).takesWheel = false;
    user.Wheel(-WHEEL_DELTA);
    EXPECT_EQ(container->GetVPosition(), 20);
}

TEST_F(ScrollContainerInputTest, MenuCommandsReachTheRegisteredControlOnly)
{
    CreateContainer();
    AddLines(2);
    container->CaptureCommandMessage(&Probe(0, 1));
    // The commands run from 31000 to 31032. kFirst + 3 arrives as 31003, kLast + 1 is outside and
    // is dropped, and registering the second probe sends the first one 30999, one below the range.
    container->SendMessage(WM_COMMAND, ContainerCommand::kFirst + 3);
    container->SendMessage(WM_COMMAND, ContainerCommand::kLast + 1);
    container->CaptureCommandMessage(&Probe(1, 2));
    container->SendMessage(WM_COMMAND, ContainerCommand::kLast);
    EXPECT_EQ(Probe(0, 1).log, "command(31003) command(30999) ");
    EXPECT_EQ(Probe(1, 2).log, "command(31032) ");
    // An explicit release tells the receiver nothing, unlike a change of receiver.
    container->ReleaseCommandMessage();
    container->SendMessage(WM_COMMAND, ContainerCommand::kFirst);
    EXPECT_EQ(Probe(1, 2).log, "command(31032) ");
}

TEST_F(ScrollContainerInputTest, LeavingAControlTellsIt)
{
    CreateContainer();
    AddLines(1);
    user.MoveTo(*container, Middle(0, 1));
    user.MoveTo(*container, Middle(0, 2));
    EXPECT_EQ(Probe(0, 1).log, "move(30,10) leave ");
    user.MoveTo(parent, CPoint(400, 300));
    // The news that the mouse has left the window may arrive after the move itself, so the test
    // waits for it instead of reading the log at once.
    ASSERT_TRUE(user.WaitUntil([&] { return Probe(0, 2).log.find("leave") != std::string::npos; }));
}
} // namespace
