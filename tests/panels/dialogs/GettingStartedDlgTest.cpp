/*
 * Opens a modal dialog of HTML pages and checks its first page, its links and the box that stops
 * it from showing again. The fixture puts its own window in place as the application's main
 * window, so help links end up in a list that the tests can read. Box states go through real
 * registry values under the current user, which the fixture deletes afterwards. Each opening
 * builds a new dialog, so whatever survives from one to the next has come from the registry.
 */
#include "panels/dialogs/GettingStartedDlg.h"

#include "framework/RegKey.h"
#include "panels/dialogs/AppDialogIds.h"
#include "tests/support/ControlTest.h"
#include "xui/Metrics.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace
{
/// Stands in for the editor's main window, and keeps the help topics that it is sent.
class CTopicWindow : public CWnd
{
public:
    std::vector<CString> topics;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Other messages, those of the window's creation and end among them, need the base class.
        if (message != WM_SHOW_HELP_TOPIC)
            return CWnd::WindowProc(message, wParam, lParam);
        // The sender allocates the text with new[] and gives it away with the message, so the
        // receiver must free it. The array form of unique_ptr calls the matching delete[].
        const std::unique_ptr<wchar_t[]> buffer(reinterpret_cast<wchar_t*>(lParam));
        // The last slot of the buffer must be zero, so that even the longest topic ends inside it
        // when it is read as a string below.
        EXPECT_EQ(buffer[CGettingStartedDlg::kHelpTopicLength - 1], L'\0');
        topics.emplace_back(buffer.get());
        return 0;
    }
};

class GettingStartedDlgTest : public CControlTest
{
protected:
    GettingStartedDlgTest()
    {
        main.CreateEx(0, nullptr, L"Editor", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        // Without this the help topics would go to the fixture's parent window, which keeps no
        // list of them.
        AfxGetApp()->m_pMainWnd = &main;
    }
    ~GettingStartedDlgTest() override
    {
        // The old main window goes back first, so the application does not point to a destroyed
        // window.
        AfxGetApp()->m_pMainWnd = &parent;
        main.DestroyWindow();
        // A value left behind would tick the box in a later test.
        for (const wchar_t* value : {L"FacetrawlRunOnce", L"GlidecutRunOnce", L""})
            Key().DeleteValue(value);
    }

    static CRegKey Key() { return CRegKey::Create(HKEY_CURRENT_USER, CGettingStartedDlg::RunOnceKeyPath()); }

    /// Opens the dialog on a page and waits for the user.
    void Open(const wchar_t* page = nullptr)
    {
        dialog = std::make_unique<CGettingStartedDlg>(&parent);
        // Without a name the dialog picks its own first page, which the tests expect to be
        // Facetrawl.html.
        if (page)
            dialog->SetInitialPageName(page);
        user.Start([this] { answer = dialog->DoModal(); });
        user.Settle();
    }
    bool IsTicked() const { return dialog->SendDlgItemMessage(IDC_GETTING_STARTED_DO_NOT_SHOW, BM_GETCHECK) != 0; }
    void TickAndClose()
    {
        user.Click(*dialog->GetDlgItem(IDC_GETTING_STARTED_DO_NOT_SHOW));
        user.Click(*dialog->GetDlgItem(IDC_GETTING_STARTED_CLOSE));
    }

    /// The topic that the main window was sent last, if any.
    std::optional<CString> TakeHelpTopic()
    {
        user.Settle();
        // No topic and an empty topic are different answers, hence the optional. The topic is
        // copied before the list is cleared, and clearing it means that the next call sees only
        // what was sent since.
        if (main.topics.empty())
            return std::nullopt;
        const CString topic = main.topics.back();
        main.topics.clear();
        return topic;
    }

    CTopicWindow main;
    std::unique_ptr<CGettingStartedDlg> dialog;
    INT_PTR answer = 0;
};

TEST_F(GettingStartedDlgTest, PagesHaveTheirRunOnceValuesMatchedExactly)
{
    // The names follow no pattern that code could derive: Locorium shares the value of Facetrawl,
    // and Quickmoods loses its "s". Case matters too, so "facetrawl.html" finds nothing.
    const struct
    {
        const wchar_t* page;
        const wchar_t* value;
    } cases[] = {
        {L"Brightstack.html", L"BrightstackRunOnce"},
        {L"Locorium.html", L"FacetrawlRunOnce"},
        {L"Facetrawl.html", L"FacetrawlRunOnce"},
        {L"Quickmoods.html", L"QuickmoodRunOnce"},
        {L"facetrawl.html", L""},
        {L"", L""},
        {L"Missing.html", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CGettingStartedBase::GetRegistryName(c.page), c.value) << CString(c.page).ToUtf8();
}

TEST_F(GettingStartedDlgTest, TheFirstPageComesFromTheContentFolderAndAButtonSwitchesPages)
{
    CGettingStartedDlg unopened(&parent);
    const CString folder = unopened.GetNavigationContentPath();
    ASSERT_EQ(folder.Right(1), L"\\");
    // The folder already ends in one backslash, so this path ends in three, which must be cut back
    // to one.
    unopened.SetNavigationContentPath(folder + L"\\\\");
    EXPECT_EQ(unopened.GetNavigationContentPath(), folder) << "one backslash is left";

    Open();
    ASSERT_TRUE(dialog->m_hWnd);
    EXPECT_EQ(dialog->GetCurrentUrl(), folder + L"Facetrawl.html");
    EXPECT_EQ(dialog->GetView().GetDocument().title, L"Facetrawl");
    user.Click(*dialog->GetDlgItem(IDC_GETTING_STARTED_GLIDECUT));
    EXPECT_EQ(dialog->GetView().GetDocument().title, L"Glidecut");
    const CRect client = dialog->GetClientRect();
    EXPECT_GE(client.Width(), XUIScale(900));
    EXPECT_GE(client.Height(), XUIScale(680));
    user.Type(L"{Esc}");
    EXPECT_EQ(answer, IDCANCEL);
}

TEST_F(GettingStartedDlgTest, HelpLinksGoToTheMainWindowAndThePageStays)
{
    Open();
    ASSERT_TRUE(dialog->m_hWnd);
    const CString page = dialog->GetCurrentUrl();
    CHtmlPageView& view = dialog->GetView();
    // False means that the view did not follow the link: the dialog took it as a help request, and
    // the page stays.
    EXPECT_FALSE(view.Navigate(L"help:show?topic=0x20080"));
    EXPECT_EQ(TakeHelpTopic(), CString(L"0x20080"));
    EXPECT_EQ(dialog->GetCurrentUrl(), page);
    // The link names ID_GLIDECUT first, yet 0x10008 is sent. The order of the dialog's table
    // decides, not the order within the link.
    EXPECT_FALSE(view.Navigate(L"help:show?topic=ID_GLIDECUT&topic=0x10008"));
    EXPECT_EQ(TakeHelpTopic(), CString(L"0x10008")) << "the earlier row of the table wins";

    // A click on the page's own help link, as a user makes it.
    const auto help = std::ranges::find_if(
        view.GetLinks(), [](const CHtmlPageView::SArea& link) { return link.link.Find(L"topic=") >= 0; });
    ASSERT_NE(help, view.GetLinks().end());
    // The link's rectangle is in page coordinates, so the scroll position is taken off to find it
    // in the view. A centre at 700 with the page scrolled by 300 is clicked at 400.
    user.Click(view, help->rect.CenterPoint() - CSize(0, view.GetScrollPosition()));
    EXPECT_EQ(TakeHelpTopic(), CString(L"ID_FACETRAWL"));
    EXPECT_EQ(dialog->GetCurrentUrl(), page);

    EXPECT_TRUE(view.Navigate(L"Locorium.html")) << "other links are followed";
    EXPECT_EQ(TakeHelpTopic(), std::nullopt);
    EXPECT_EQ(view.GetDocument().title, L"Locorium");
    user.Type(L"{Esc}");
}

TEST_F(GettingStartedDlgTest, TheBoxIsStoredForTheFirstPageAndSharedWithItsImport)
{
    Open();
    ASSERT_TRUE(dialog->m_hWnd);
    EXPECT_FALSE(IsTicked());
    // Closing with the box ticked writes 1 under the value of the page that the dialog opened on.
    TickAndClose();
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(Key().ReadNumber(L"FacetrawlRunOnce"), 1u);

    Open(L"Locorium.html");
    EXPECT_TRUE(IsTicked()) << "the import of places shares the value";
    // The tick is removed and the dialog is left by Escape. The 0 read afterwards shows that
    // cancelling stores the box too.
    user.Click(*dialog->GetDlgItem(IDC_GETTING_STARTED_DO_NOT_SHOW));
    user.Type(L"{Esc}");
    EXPECT_EQ(Key().ReadNumber(L"FacetrawlRunOnce"), 0u);
}

TEST_F(GettingStartedDlgTest, APageOutsideTheTableLeavesTheKeysOwnValueAlone)
{
    // The 1 is planted so that either mistake shows: reading it would tick the box, and writing
    // the unticked state would turn it into 0.
    ASSERT_TRUE(Key().WriteNumber(L"", 1));
    Open(L"Missing.html");
    ASSERT_TRUE(dialog->m_hWnd);
    EXPECT_FALSE(IsTicked()) << "the key's default value is not read";
    user.Click(*dialog->GetDlgItem(IDC_GETTING_STARTED_CLOSE));
    EXPECT_EQ(Key().ReadNumber(L""), 1u) << "nor written";
}
} // namespace
