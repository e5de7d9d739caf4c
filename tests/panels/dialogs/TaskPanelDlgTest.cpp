/*
 * Checks a modeless panel that scrolls content taller than itself and lives inside an editor's
 * window. The fixture gives the content a height of 400 and the panel 300, so positions run from 0
 * to 100. Scroll messages, the wheel and resizing all act on that one position, which the panel,
 * its bar and its child controls must agree on. The remaining tests cover what the panel leaves to
 * its surroundings: keys for the main frame, Enter and Escape, and the background.
 */
#include "panels/dialogs/TaskPanelDlg.h"

#include "framework/DeviceContext.h"
#include "framework/FrameWnd.h"
#include "framework/WinApp.h"
#include "tests/panels/dialogs/AppDialogTestIds.h"
#include "tests/support/ControlTest.h"
#include "xui/VisualManager.h"

namespace
{
constexpr int kContentHeight = 400;
constexpr int kClientHeight = 300;

class TaskPanelDlgTest : public CControlTest
{
protected:
    TaskPanelDlgTest()
    {
        panel.Create(IDD_TEST_TASK_PANEL, &parent);
        panel.EnableScrollbars(true);
        panel.SetSize(CSize(200, kContentHeight));
        Resize(kClientHeight);
        panel.ShowWindow(SW_SHOW);
        user.Settle();
    }

    // The tests use this window height as the client height too, so they count on a panel without
    // a border.
    void Resize(int height) { panel.SetWindowPos(nullptr, 10, 10, 200, height, SWP_NOZORDER | SWP_NOACTIVATE); }
    void Scroll(UINT code, int thumb = 0)
    {
        // This is the message as a scroll bar control sends it: the code in the low word, the
        // thumb position in the high word and the bar's handle in lParam.
        panel.SendMessage(WM_VSCROLL, MAKEWPARAM(code, thumb), reinterpret_cast<LPARAM>(panel.GetScrollBar().m_hWnd));
    }
    int TopOf(int id) const { return panel.GetDlgItem(id)->GetRectInParent().top; }
    SCROLLINFO Info() const
    {
        SCROLLINFO info = MakeScrollInfo(SIF_ALL);
        panel.GetScrollBar().GetScrollInfo(&info);
        return info;
    }

    CTaskPanelDlg panel;
};

TEST_F(TaskPanelDlgTest, TheBarScrollsTheContentWithinItsRange)
{
    ASSERT_TRUE(panel.m_hWnd);
    const SCROLLINFO info = Info();
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, kContentHeight);
    EXPECT_EQ(info.nPage, static_cast<UINT>(kClientHeight));
    EXPECT_TRUE(panel.GetScrollBar().IsWindowVisible());
    EXPECT_EQ(panel.GetScrollBar().GetRectInParent(),
              CRect(200 - CTaskPanelDlg::kScrollBarWidth, 0, 200, kClientHeight));
    // Taken at position 0, this is the base from which each later place of the control is worked
    // out.
    const int top = TopOf(IDC_TEST_PANEL_TOP);

    // Each step starts where the last one ended. From 90 the thumb goes to 95, a line of 10 down
    // would reach 105 and stops at 100, and a page up from 40 stops at 0. SB_ENDSCROLL must move
    // nothing.
    const struct
    {
        UINT code;
        int thumb;
        int position;
    } steps[] = {
        {SB_PAGEDOWN, 0, 100}, // clamped to the content's end
        {SB_LINEUP, 0, 90},    {SB_THUMBPOSITION, 95, 95}, {SB_LINEDOWN, 0, 100}, {SB_TOP, 0, 0},
        {SB_BOTTOM, 0, 100},   {SB_THUMBTRACK, 40, 40},    {SB_PAGEUP, 0, 0},     {SB_ENDSCROLL, 0, 0},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.code);
        Scroll(step.code, step.thumb);
        EXPECT_EQ(panel.GetScrollPosition(), step.position);
        EXPECT_EQ(panel.GetScrollBar().GetScrollPos(), step.position);
        EXPECT_EQ(TopOf(IDC_TEST_PANEL_TOP), top - step.position) << "the content follows";
    }
}

TEST_F(TaskPanelDlgTest, TheWheelScrollsAndAWindowTallerThanTheContentHidesTheBar)
{
    ASSERT_TRUE(panel.m_hWnd);
    const int top = TopOf(IDC_TEST_PANEL_TOP);
    user.MoveTo(panel, CPoint(100, 100));
    // One notch asks for 120 but only 100 is left. The notch back asks for -20 and ends at 0.
    user.Wheel(-WHEEL_DELTA);
    EXPECT_EQ(panel.GetScrollPosition(), 100) << "a notch is 120 pixels, bounded by the content";
    EXPECT_EQ(TopOf(IDC_TEST_PANEL_TOP), top - 100);
    user.Wheel(WHEEL_DELTA);
    EXPECT_EQ(panel.GetScrollPosition(), 0);

    // The panel is scrolled to its end first, so that there is an offset to undo. At a height of
    // 450 all 400 of the content fits, and a kept offset would leave the controls shifted with no
    // bar to bring them back.
    Scroll(SB_BOTTOM);
    Resize(kContentHeight + 50);
    user.Settle();
    EXPECT_EQ(panel.GetScrollPosition(), 0);
    EXPECT_EQ(TopOf(IDC_TEST_PANEL_TOP), top) << "back at the top";
    EXPECT_FALSE(panel.GetScrollBar().IsWindowVisible());

    Resize(kClientHeight);
    user.Settle();
    EXPECT_TRUE(panel.GetScrollBar().IsWindowVisible());
    // The content is still 100 taller than the panel, so it is the switch alone that hides the bar
    // here.
    panel.EnableScrollbars(false);
    EXPECT_FALSE(panel.GetScrollBar().IsWindowVisible());
}

/// An editor's main frame whose accelerator is the Q key.
class CAcceleratorFrame : public CMDIFrameWndEx
{
public:
    // WM_KEYDOWN carries the key's code, which is the capital letter even for a typed "q". TRUE
    // means that the message is used up, so no character follows from it and the focused field
    // does not see it.
    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message != WM_KEYDOWN || message->wParam != 'Q')
            return FALSE;
        ++accelerators;
        return TRUE;
    }
    int accelerators = 0;
};

TEST_F(TaskPanelDlgTest, TheEditorsMainFrameTranslatesKeysFirst)
{
    ASSERT_TRUE(panel.m_hWnd);
    // A frame deletes itself with its window.
    auto* frame = new CAcceleratorFrame;
    ASSERT_TRUE(frame->CreateEx(0, nullptr, L"Editor", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // The panel looks for the frame through the application, so it stands in as the main window
    // just while the keys are typed.
    AfxGetApp()->m_pMainWnd = frame;
    panel.GotoDlgCtrl(panel.GetDlgItem(IDC_TEST_PANEL_EDIT));
    user.Type(L"qw");
    AfxGetApp()->m_pMainWnd = &parent;
    // The count must be copied before DestroyWindow, which deletes the frame and the counter with
    // it.
    const int accelerators = frame->accelerators;
    frame->DestroyWindow();
    EXPECT_EQ(accelerators, 1);
    EXPECT_EQ(panel.GetDlgItemText(IDC_TEST_PANEL_EDIT), L"w") << "the frame took its key, the field the other";
}

TEST_F(TaskPanelDlgTest, EnterAndEscapeLeaveThePanelOpen)
{
    ASSERT_TRUE(panel.m_hWnd);
    panel.GotoDlgCtrl(panel.GetDlgItem(IDC_TEST_PANEL_EDIT));
    // In an ordinary dialog these keys lead to OK and Cancel, whose default handling calls
    // EndDialog. That hides a modeless window without destroying it, so visibility is checked as
    // well as the handle.
    user.Type(L"{Enter}{Esc}");
    EXPECT_TRUE(::IsWindow(panel.m_hWnd));
    EXPECT_TRUE(panel.IsWindowVisible());
    // A cancel command that arrives without a key press must be swallowed as well.
    EXPECT_EQ(panel.SendMessage(WM_COMMAND, IDCANCEL), 0);
    EXPECT_TRUE(panel.IsWindowVisible());
}

TEST_F(TaskPanelDlgTest, TheSkinIsToldThatThePanelPaintsItsOwnBackground)
{
    ASSERT_TRUE(panel.m_hWnd);
    EXPECT_EQ(panel.SendMessage(::RegisterWindowMessageW(L"MSG_DISABLE_SKIN_DLG_BACKGROUND")), 1);
    // The labels take the panel's brush; the field keeps its own.
    CClientDC dc(&panel);
    // Asks for a background brush as a control does before it paints: the device context in
    // wParam, the control's handle in lParam and the brush as the result.
    const auto brushFor = [&](int id, UINT message) {
        return panel.SendMessage(message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                 reinterpret_cast<LPARAM>(panel.GetDlgItem(id)->m_hWnd));
    };
    const auto skin = reinterpret_cast<LRESULT>(CXUIVisualManager::GetInstance()->GetDialogBrush());
    EXPECT_EQ(brushFor(IDC_TEST_PANEL_TOP, WM_CTLCOLORSTATIC), skin);
    EXPECT_NE(brushFor(IDC_TEST_PANEL_EDIT, WM_CTLCOLOREDIT), skin);
}
} // namespace
