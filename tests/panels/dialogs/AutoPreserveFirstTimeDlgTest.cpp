/*
 * Plays a user against a modal prompt and compares its check marks, its result and the choice it
 * holds. The choice is set before the dialog opens and read back after it closes, so the same
 * object can be opened several times in one test. OK takes over the checked button, and Cancel
 * leaves the preset.
 */
#include "panels/dialogs/AutoPreserveFirstTimeDlg.h"

#include "panels/dialogs/AppDialogIds.h"
#include "tests/support/ControlTest.h"

namespace
{
class AutoPreserveFirstTimeDlgTest : public CControlTest
{
protected:
    /// Opens the prompt with a choice preset, and waits for the user.
    void Open(int choice)
    {
        dialog.m_nChoice = choice;
        // DoModal returns only once input ends the dialog, so the answer is meaningful after that
        // input and not straight after Open.
        user.Start([this] { answer = dialog.DoModal(); });
        user.Settle();
    }
    bool IsChecked(int id) const { return dialog.SendDlgItemMessage(id, BM_GETCHECK) == BST_CHECKED; }

    CAutoPreserveFirstTimeDlg dialog{&parent};
    INT_PTR answer = 0;
};

TEST_F(AutoPreserveFirstTimeDlgTest, ThePresetChoiceIsCheckedAndOkTakesTheChecked)
{
    Open(0);
    ASSERT_TRUE(dialog.m_hWnd);
    EXPECT_TRUE(IsChecked(IDC_AUTO_PRESERVE_ASK));
    EXPECT_FALSE(IsChecked(IDC_AUTO_PRESERVE_ALWAYS));
    user.Type(L"{Enter}");
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog.m_nChoice, 0);

    Open(0);
    user.Click(*dialog.GetDlgItem(IDC_AUTO_PRESERVE_ALWAYS));
    user.Click(*dialog.GetDlgItem(IDOK));
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(dialog.m_nChoice, 1);

    Open(1);
    EXPECT_TRUE(IsChecked(IDC_AUTO_PRESERVE_ALWAYS));
}

TEST_F(AutoPreserveFirstTimeDlgTest, CancelKeepsTheChoiceAsItWas)
{
    Open(0);
    ASSERT_TRUE(dialog.m_hWnd);
    // The other button is checked first, so a dialog that stored the choice on the click would end
    // with 1 here.
    user.Click(*dialog.GetDlgItem(IDC_AUTO_PRESERVE_ALWAYS));
    user.Type(L"{Esc}");
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(dialog.m_nChoice, 0);
}
} // namespace
