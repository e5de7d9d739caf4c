// What a person tries first on the page of the message centre.
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/palettes/MessageCentreIds.h"
#include "panels/msgcenter/MessageBalloon.h"
#include "panels/msgcenter/MsgCenter.h"
#include "panels/msgcenter/UpdateMessageWindow.h"
#include "panels/panel/CommandPanel.h"
#include "tests/gallery/GalleryPageTest.h"

#include <algorithm>

namespace
{
class MessageCentrePageTest : public CGalleryPageTest
{
protected:
    MessageCentrePageTest() : CGalleryPageTest(L"message-centre") { FindPanel(); }

    /// The page made again, as after a restart of the editor.
    void Reopen()
    {
        const auto& pages = GetPages();
        const auto found =
            std::ranges::find_if(pages, [](const SPageInfo& page) { return CString(page.name) == L"message-centre"; });
        EXPECT_TRUE(gallery.ShowPage(static_cast<size_t>(found - pages.begin())));
        FindPanel();
    }

    void FindPanel()
    {
        user.Settle();
        CWnd* pane = &Item(IDC_MESSAGE_CENTRE_PANE);
        panel = dynamic_cast<CCommandPanel*>(pane->GetDlgItem(IDC_MESSAGE_CENTRE_PANEL));
        ASSERT_NE(panel, nullptr);
        tab = static_cast<CMsgCenterTab*>(panel->GetTabList().back());
    }

    void Press(UINT button) { user.Click(Item(button)); }

    /// Clicks an element of the panel's tab stack, whose rectangle is window-relative.
    void ClickInTabStack(CPageElement& element)
    {
        const CPoint centre = element.GetRect().CenterPoint();
        const CRect window = panel->GetWindowRect();
        user.MoveToScreen(CPoint(window.left + centre.x, window.top + centre.y));
        user.Press();
        user.Release();
        user.Settle();
    }

    int CentreHeight() const { return panel->GetMessageCenter()->GetWindowRect().Height(); }

    CCommandPanel* panel = nullptr;
    CMsgCenterTab* tab = nullptr;
};

TEST_F(MessageCentrePageTest, TheCentreTogglesShowsImportantMessagesAndStaysClosedAfterARestart)
{
    EXPECT_EQ(CentreHeight(), 207);
    ClickInTabStack(tab->GetToggleButton());
    EXPECT_EQ(CentreHeight(), 10);
    TakeLog();
    Press(IDC_MESSAGE_CENTRE_IMPORTANT);
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"A message of priority 8 posted; the tab shows the icon"});
    EXPECT_TRUE(tab->HasIcon());
    Press(IDC_MESSAGE_CENTRE_POST);
    EXPECT_FALSE(tab->HasIcon());
    // The archive names the product.
    ClickInTabStack(tab->GetArchiveButton());
    ASSERT_TRUE(user.IsInNestedLoop());
    EXPECT_EQ(CWnd::FromHandle(::GetActiveWindow())->GetWindowText(), L"Sample Editor message archive");
    user.Type(L"{Esc}");
    EXPECT_FALSE(user.IsInNestedLoop());

    Reopen();
    EXPECT_FALSE(panel->IsMsgCenterOpen());
    EXPECT_EQ(CentreHeight(), 10);
}

TEST_F(MessageCentrePageTest, AClickOnTheBalloonRunsTheEditorsCommand)
{
    TakeLog();
    Press(IDC_MESSAGE_CENTRE_COMMAND_BALLOON);
    CMessageBalloon* balloon = CMessageBalloon::m_pThis;
    ASSERT_NE(balloon, nullptr);
    user.Click(*balloon, balloon->GetTextRect().CenterPoint());
    EXPECT_TRUE(user.WaitUntil([] { return CMessageBalloon::m_pThis == nullptr; }));
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"The editor runs the command that a page's control sent it"});
}

TEST_F(MessageCentrePageTest, TheUpdateWindowsLinkTurnsDownItsMessageAndTheNextOneShows)
{
    TakeLog();
    for (const wchar_t* shown : {L"UPDATE-2014-03", L"UPDATE-2014-02"})
    {
        SCOPED_TRACE(CString(shown).ToUtf8());
        Press(IDC_MESSAGE_CENTRE_UPDATE);
        EXPECT_EQ(TakeLog(), std::vector<CString>{CString(L"The update window shows ") + shown});
        ASSERT_NE(CUpdateMessageWindow::m_pThis, nullptr);
        user.Click(*CUpdateMessageWindow::m_pThis->GetDlgItem(101));
        user.Settle();
        EXPECT_EQ(CUpdateMessageWindow::m_pThis, nullptr);
    }
    Press(IDC_MESSAGE_CENTRE_UPDATE);
    EXPECT_EQ(TakeLog(), std::vector<CString>{L"No update message is left to show"});
}
} // namespace
