// What a person tries first on the page of the task panel and the first-time prompt.
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "panels/dialogs/AppDialogIds.h"
#include "panels/dialogs/TaskPanelDlg.h"
#include "tests/gallery/GalleryPageTest.h"

#include <algorithm>

namespace
{
// Drives the page with simulated mouse and keys, then checks what a person would see: scroll
// position, button place and the lines in the page's log. The constructor looks the panel up for
// every test, and a null result shows up in the test's first assertion. TakeLog empties the log as
// it returns it, so both tests call it just before the steps they measure and compare only what
// those steps added.
class TaskPanelPageTest : public CGalleryPageTest
{
protected:
    TaskPanelPageTest() : CGalleryPageTest(L"task-panel") { panel = Find<CTaskPanelDlg>(IDC_TASK_PANEL_PANEL); }

    CTaskPanelDlg* panel = nullptr;
};

TEST_F(TaskPanelPageTest, ThePanelScrollsStaysOpenOnEnterAndEscapeAndLosesItsBarWhenGivenRoom)
{
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsWindowVisible());
    ASSERT_TRUE(panel->GetScrollBar().IsWindowVisible()) << "the content is taller than its room";
    CWnd& apply = *panel->GetDlgItem(IDC_FIX_APPLY);
    // Read before any scrolling: the button has to move up by exactly the scroll position, and
    // come back here once the bar is gone.
    const int top = apply.GetRectInParent().top;
    user.Click(*panel->GetDlgItem(IDC_FIX_BRIGHTNESS));
    // Ctrl+A selects the old number, so 12 replaces it; the log line after Apply shows that the
    // value arrived.
    user.Type(L"{Ctrl+A}12{Enter}{Esc}");
    EXPECT_TRUE(panel->IsWindowVisible());

    // The buttons stand below the room: two notches reach them.
    user.MoveTo(*panel, CPoint(20, 20));
    user.Wheel(-WHEEL_DELTA);
    EXPECT_GT(panel->GetScrollPosition(), 0);
    user.Wheel(-WHEEL_DELTA);
    EXPECT_EQ(apply.GetRectInParent().top, top - panel->GetScrollPosition());
    TakeLog();
    user.Click(apply);
    const std::vector<CString> log = TakeLog();
    EXPECT_EQ(log, std::vector<CString>{L"Applied 0 quick fixes, brightness 12"});

    user.Click(Item(IDC_TASK_PANEL_TALL));
    user.Settle();
    EXPECT_FALSE(panel->GetScrollBar().IsWindowVisible());
    EXPECT_EQ(panel->GetScrollPosition(), 0);
    EXPECT_EQ(apply.GetRectInParent().top, top);
}

TEST_F(TaskPanelPageTest, ThePromptTellsItsChoiceOnOkAndKeepsItOnCancel)
{
    ASSERT_NE(panel, nullptr);
    CWnd& button = Item(IDC_TASK_PANEL_PROMPT);
    // A failed ASSERT returns from this lambda alone, so the test still goes on to the next
    // answer.
    const auto answer = [&](int radio, const wchar_t* keys) {
        user.Click(button);
        CWnd* prompt = user.ShownActiveWindow();
        ASSERT_NE(prompt, nullptr);
        ASSERT_NE(prompt->GetDlgItem(radio), nullptr);
        user.Click(*prompt->GetDlgItem(radio));
        EXPECT_EQ(prompt->SendDlgItemMessage(radio, BM_GETCHECK), BST_CHECKED);
        user.Type(keys);
        user.Settle();
    };
    TakeLog();
    answer(IDC_AUTO_PRESERVE_ALWAYS, L"{Enter}");
    answer(IDC_AUTO_PRESERVE_ASK, L"{Esc}");
    std::vector<CString> log = TakeLog();
    EXPECT_EQ(log, (std::vector<CString>{L"Originals are kept from now on", L"Cancelled: the choice stays as it was"}));
}
} // namespace
