// What a person tries on the command panel's page: a command, another tab, and the editor's events.
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/palettes/CommandPanelIds.h"
#include "panels/elements/Page.h"
#include "panels/elements/PageButton.h"
#include "panels/panel/CommandPanel.h"
#include "tests/gallery/GalleryPageTest.h"

#include <algorithm>

namespace
{
// Presses buttons inside the command panel and on the gallery page around it, then checks which
// panel page is current and what the tab remembers. The panel is looked up once, in the
// constructor, and each test asserts that it was found before using it.
class CommandPanelPageTest : public CGalleryPageTest
{
protected:
    CommandPanelPageTest() : CGalleryPageTest(L"command-panel") { panel = Find<CCommandPanel>(IDC_COMMAND_PANEL); }

    // Without a current page this gives "none", so a comparison fails with a readable text instead
    // of following a null pointer.
    CString CurrentPage() const { return panel->GetCurrentPage() ? panel->GetCurrentPage()->GetPageId() : L"none"; }

    /// Clicks the first tab's button that opens its longer page.
    void PressMoreCommands()
    {
        CPageButton* more = panel->FindPageByID(L"adjust")->FindPageButtonByCommand(CComBSTR(L"adjust-more"));
        ASSERT_NE(more, nullptr);
        // The button is an element drawn by the panel, not a window, so the click goes to the
        // panel at the button's place.
        user.Click(*panel, more->GetRect().CenterPoint());
        user.Settle();
        ASSERT_EQ(CurrentPage(), L"adjust-more");
    }

    void ClickPageButton(UINT id)
    {
        user.Click(Item(id));
        user.Settle();
    }

    CCommandPanel* panel = nullptr;
};

TEST_F(CommandPanelPageTest, TheEditorsEventsBringBackTheTabsPageAndMakeItForgetItsCommand)
{
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(CurrentPage(), L"adjust");
    PressMoreCommands();
    TakeLog();
    ClickPageButton(IDC_COMMAND_PANEL_EVENT_PAGE);
    EXPECT_EQ(CurrentPage(), L"adjust");
    EXPECT_EQ(panel->GetActiveTab()->GetLastCommand(), nullptr);
    const std::vector<CString> log = TakeLog();
    // The line is searched for in the whole log, as the event may leave other lines around it.
    EXPECT_NE(std::ranges::find(log, CString(L"The editor raised event 76")), log.end());

    // Forgotten, the command no longer comes back with its tab.
    PressMoreCommands();
    ClickPageButton(IDC_COMMAND_PANEL_EVENT_FORGET);
    // Unlike the first event, this one leaves the longer page open and clears only the tab's last
    // command.
    EXPECT_EQ(CurrentPage(), L"adjust-more");
    EXPECT_EQ(panel->GetActiveTab()->GetLastCommand(), nullptr);
    // Going to another tab and back shows the effect: with no command remembered, the first tab
    // opens on its own page.
    panel->SetActiveTab(1);
    panel->SetActiveTab(0);
    EXPECT_EQ(CurrentPage(), L"adjust");
}
TEST_F(CommandPanelPageTest, TheNoteInASectionTakesTypingAndHidesWithItsSectionAndItsPage)
{
    ASSERT_NE(panel, nullptr);
    PressMoreCommands();
    CWnd* note = panel->GetDlgItem(IDC_COMMAND_PANEL_EMBEDDED);
    ASSERT_NE(note, nullptr);
    CPage* page = panel->GetCurrentPage();
    CPageButton* header = page->FindPageButton(CComBSTR(L"Note"));
    ASSERT_NE(header, nullptr);
    const auto pressHeader = [&] {
        // The rectangle is read at each press, so the click still hits the header if folding has
        // changed the layout.
        user.Click(*panel, header->GetRect().CenterPoint());
        user.Settle();
    };
    EXPECT_FALSE(note->IsWindowVisible());
    pressHeader();
    ASSERT_TRUE(note->IsWindowVisible());
    user.Click(*note);
    user.Type(L"{Ctrl+A}Sky at dusk");
    user.Settle();
    EXPECT_EQ(note->GetWindowText(), L"Sky at dusk");
    pressHeader();
    EXPECT_FALSE(note->IsWindowVisible());
    // The section is opened again so that the change of tab alone accounts for the note being
    // hidden.
    pressHeader();
    ASSERT_TRUE(note->IsWindowVisible());
    panel->SetActiveTab(1);
    user.Settle();
    EXPECT_FALSE(note->IsWindowVisible());
}
} // namespace
