// What a person tries first on the page of the batch progress dialog.
#include "gallery/GalleryIds.h"
#include "gallery/GalleryWindow.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "panels/dialogs/AppDialogIds.h"
#include "panels/dialogs/BatchProgressDlg.h"
#include "tests/gallery/GalleryPageTest.h"

#include <algorithm>

namespace
{
// Runs the batch dialog as a user would, and finds it anew at each step instead of keeping a
// pointer to a window that closes during the test.
class BatchPageTest : public CGalleryPageTest
{
protected:
    BatchPageTest() : CGalleryPageTest(L"batch") {}

    static CBatchProgressDlg* ShownBatch()
    {
        // Without a popup, GetLastActivePopup returns the main window itself; the cast turns that
        // into null, which the test reads as no dialog shown.
        return dynamic_cast<CBatchProgressDlg*>(CWnd::FromHandlePermanent(::GetLastActivePopup(*AfxGetMainWnd())));
    }
};

TEST_F(BatchPageTest, EscapeAbortsTheBatchWhichWaitsForOkAndTheEditorWorksAgain)
{
    TakeLog();
    user.Click(Item(IDC_BATCH_RUN));
    ASSERT_TRUE(user.WaitUntil([] { return ShownBatch() != nullptr; }));
    EXPECT_FALSE(AfxGetMainWnd()->IsWindowEnabled()) << "the editor waits while the batch runs";
    EXPECT_FALSE(ShownBatch()->GetDlgItem(IDC_BATCH_LOG)->IsWindowVisible()) << "the log starts folded away";
    user.Type(L"{Esc}");
    // Escape ends the work but not the dialog: OK becoming enabled is the sign that the batch has
    // stopped.
    ASSERT_TRUE(user.WaitUntil([] { return ShownBatch()->GetDlgItem(IDC_BATCH_OK)->IsWindowEnabled(); }))
        << "an aborted batch waits, so that its log can be saved";
    EXPECT_TRUE(ShownBatch()->GetDlgItem(IDC_BATCH_SAVE_LOG)->IsWindowEnabled());
    user.Click(*ShownBatch()->GetDlgItem(IDC_BATCH_OK));
    // Each poll empties the log, so the line must be recognised in the same poll that takes it.
    ASSERT_TRUE(user.WaitUntil([&] {
        const std::vector<CString> log = TakeLog();
        return std::ranges::find(log, CString(L"The batch was aborted")) != log.end();
    }));
    EXPECT_TRUE(AfxGetMainWnd()->IsWindowEnabled());
    EXPECT_EQ(ShownBatch(), nullptr);
}
} // namespace
