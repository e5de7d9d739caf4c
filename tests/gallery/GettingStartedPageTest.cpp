// What a person tries first on the page of the getting-started dialog.
#include "framework/RegKey.h"
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "panels/dialogs/AppDialogIds.h"
#include "panels/dialogs/GettingStartedDlg.h"
#include "tests/gallery/GalleryPageTest.h"

#include <algorithm>

namespace
{
// Follows the getting-started dialog from the page's button through a help link in its HTML view
// to the box that keeps it from showing again, and reads the outcome from the gallery's log. The
// destructor deletes a value under the current user's run-once key, so that a ticked box does not
// carry over into later runs.
class GettingStartedPageTest : public CGalleryPageTest
{
protected:
    GettingStartedPageTest() : CGalleryPageTest(L"getting-started") {}
    ~GettingStartedPageTest() override
    {
        CRegKey::Open(HKEY_CURRENT_USER, CGettingStartedDlg::RunOnceKeyPath(), KEY_SET_VALUE)
            .DeleteValue(L"FacetrawlRunOnce");
    }
};

TEST_F(GettingStartedPageTest, AHelpLinkReachesTheEditorAndTheTickedBoxIsRemembered)
{
    TakeLog();
    user.Click(Item(IDC_STARTED_OPEN));
    CWnd* dialog = user.ShownActiveWindow();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetDlgItem(IDC_GETTING_STARTED_CLOSE), nullptr);
    auto& view = *dynamic_cast<CHtmlPageView*>(dialog->GetDlgItem(CDHtmlDialog::kBrowserId));
    // The link is recognised by its target, so the test does not depend on its place or wording in
    // the page.
    const auto help = std::ranges::find_if(
        view.GetLinks(), [](const CHtmlPageView::SArea& link) { return link.link.Find(L"topic=") >= 0; });
    ASSERT_NE(help, view.GetLinks().end());
    user.Click(view, help->rect.CenterPoint());
    user.Click(*dialog->GetDlgItem(IDC_GETTING_STARTED_DO_NOT_SHOW));
    user.Click(*dialog->GetDlgItem(IDC_GETTING_STARTED_CLOSE));
    // Read once after closing, so the order counts too: the link's line comes before the box's.
    const std::vector<CString> log = TakeLog();
    EXPECT_EQ(log, (std::vector<CString>{L"The editor shows the help topic ID_FACETRAWL",
                                         L"Facetrawl.html is not shown again"}));
}
} // namespace
