/*
 * Tests a dial whose angle follows the mouse, clockwise from the top, and which reports to its
 * parent by WM_COMMAND. Show creates the dial, the simulated user or sent messages drag its
 * needle, and handlers on the parent record the angle or interfere while a notification is being
 * delivered. TakeNotifications empties the log that it returns, so a check covers what has come
 * since the one before.
 */
#include "colour/angles/RotationCtrl.h"

#include "tests/support/ControlTest.h"

namespace
{
constexpr int kId = 10;

class RotationCtrlTest : public CControlTest
{
protected:
    CRotationCtrl& Show(CSize size)
    {
        parent.AddPlaceholder(kId, CRect(CPoint(100, 60), size));
        EXPECT_TRUE(rotation.Create(kId, &parent));
        user.Settle();
        return rotation;
    }

    CRotationCtrl rotation;
};

TEST_F(RotationCtrlTest, AFullTurnReadsClockwiseAndEachMoveIsHeard)
{
    CRotationCtrl& shown = Show({100, 100});
    std::vector<int> heard;
    // The angle is read while the notification is being delivered, so the list also shows that the
    // dial stores a new angle before it reports it.
    parent.onNotification = [&](const SNotification& notification) -> std::optional<LRESULT> {
        if (notification.message == WM_COMMAND && notification.SenderId() == kId)
            heard.push_back(shown.GetAngle());
        return std::nullopt;
    };
    user.MoveTo(shown, CPoint(50, 5));
    user.Press();
    EXPECT_EQ(shown.GetAngle(), 0);
    EXPECT_EQ(heard, std::vector<int>{}) << "a press alone is not heard";
    for (const CPoint at : {CPoint(95, 50), CPoint(50, 95), CPoint(5, 50), CPoint(50, 5)})
        user.MoveTo(shown, at);
    user.Release();
    // Four moves and the release are heard. The circle closes at 0 and not at 360, and the second
    // 0 is the release at the same point.
    EXPECT_EQ(heard, (std::vector<int>{90, 180, 270, 0, 0}));
    EXPECT_EQ(parent.TakeNotifications(kId), "WM_COMMAND(1) WM_COMMAND(1) WM_COMMAND(1) WM_COMMAND(1) WM_COMMAND(1)");

    shown.SetDragNotify(false);
    user.Drag(shown, {95, 50}, {50, 95});
    EXPECT_EQ(parent.TakeNotifications(kId), "WM_COMMAND(1)") << "only the release";
    EXPECT_EQ(shown.GetAngle(), 180);

    // The centre gives no direction. The dial answers 90 there and does not keep the 180 from
    // before.
    user.Click(shown, CPoint(50, 50));
    EXPECT_EQ(shown.GetAngle(), 90) << "the exact centre";
    EXPECT_TRUE(shown.HasFocus());
}

TEST_F(RotationCtrlTest, ADragEndsWhenTheCaptureGoesOrTheParentDestroysTheControl)
{
    CRotationCtrl& shown = Show({100, 100});
    parent.onNotification = [&](const SNotification& notification) -> std::optional<LRESULT> {
        // Takes the capture from the dial inside its own notification, at the move that reads 90.
        if (notification.message == WM_COMMAND && notification.SenderId() == kId && shown.GetAngle() == 90)
            parent.SetCapture();
        return std::nullopt;
    };
    user.MoveTo(shown, CPoint(50, 5));
    user.Press();
    user.MoveTo(shown, CPoint(95, 50));
    // This point would read 180, but the drag is already over, so the angle stays at 90.
    user.MoveTo(shown, CPoint(50, 95));
    user.Release();
    ::ReleaseCapture();
    EXPECT_EQ(parent.TakeNotifications(kId), "WM_COMMAND(1)") << "the move that gave the capture away, and no release";
    EXPECT_EQ(shown.GetAngle(), 90);

    parent.onNotification = [&](const SNotification& notification) -> std::optional<LRESULT> {
        if (notification.message == WM_COMMAND && notification.SenderId() == kId)
            shown.DestroyWindow();
        return std::nullopt;
    };
    // The press is not reported, so the window goes at the move to 90 degrees, while the dial is
    // still handling that move. The C++ object lives on, which is why GetSafeHwnd can be asked
    // afterwards.
    user.MoveTo(shown, CPoint(50, 5));
    user.Press();
    user.MoveTo(shown, CPoint(95, 50));
    user.Release();
    EXPECT_EQ(shown.GetSafeHwnd(), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(RotationCtrlTest, KeysReachTheDialogDuringADragAndSentMouseMessagesDragToo)
{
    CRotationCtrl& shown = Show({100, 100});
    std::vector<int> dialogCommands;
    parent.onNotification = [&](const SNotification& notification) -> std::optional<LRESULT> {
        if (notification.message == WM_COMMAND &&
            (LOWORD(notification.wParam) == IDOK || LOWORD(notification.wParam) == IDCANCEL))
            dialogCommands.push_back(LOWORD(notification.wParam));
        return std::nullopt;
    };
    user.MoveTo(shown, CPoint(50, 5));
    user.Press();
    user.MoveTo(shown, CPoint(95, 50));
    user.Type(L"{Esc}{Enter}");
    user.MoveTo(shown, CPoint(50, 95));
    user.Release();
    EXPECT_EQ(shown.GetAngle(), 180);
    EXPECT_EQ(::GetCapture(), nullptr);
    // A drag that kept the keys from the dialog would also hold a sent press until a real release.
    ASSERT_EQ(dialogCommands, (std::vector<int>{IDCANCEL, IDOK}));
    // Empties the log, so that the count at the end covers the sent messages alone.
    parent.TakeNotifications();

    // SendMessage returns after the window has handled the message, so the angle can be checked at
    // once.
    shown.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 5));
    EXPECT_EQ(shown.GetAngle(), 0);
    EXPECT_TRUE(shown.HasCapture());
    shown.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 50));
    EXPECT_EQ(shown.GetAngle(), 270);
    // The release carries a point of its own, and that point sets the final angle: 180 and not the
    // 270 of the last move.
    shown.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, 95));
    EXPECT_EQ(shown.GetAngle(), 180);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(parent.TakeNotifications(kId), "WM_COMMAND(1) WM_COMMAND(1)");
}

TEST_F(RotationCtrlTest, TheHostMaySetAWholeTurnButNoMore)
{
    CRotationCtrl& shown = Show({100, 60});
    const struct
    {
        int given, kept;
    } cases[] = {{360, 360}, {361, 360}, {-1, 0}, {45, 45}};
    // Values are limited to the range 0 to 360. A given 360 is kept as 360, although a drag to the
    // top reads 0.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.given);
        shown.SetAngle(c.given);
        EXPECT_EQ(shown.GetAngle(), c.kept);
    }
    EXPECT_EQ(parent.TakeNotifications(kId), "");

    shown.SetAngle(360);
    const COLORREF needle = ::GetSysColor(COLOR_BTNTEXT);
    // The centre is (50, 30), so y = 10 is 20 pixels up and on the needle, and y = 4 is 26 up and
    // beyond its end.
    EXPECT_EQ(PixelAt(shown, {50, 10}), needle) << "straight up, 23 pixels";
    EXPECT_EQ(PixelAt(shown, {50, 4}), ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelAt(shown, {10, 30}), ::GetSysColor(COLOR_BTNFACE)) << "the face is the middle square, 20 to 80";
    EXPECT_EQ(PixelAt(shown, {20, 30}), ::GetSysColor(COLOR_BTNHIGHLIGHT)) << "the rim's left end";
    EXPECT_EQ(PixelAt(shown, {50, 30}), RGB(0, 0, 0)) << "the hub";
}
} // namespace
