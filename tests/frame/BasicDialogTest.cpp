/*
 * Types into and writes to the fields of a small dialog, and checks which edits reach EditChange
 * and how numbers are read, limited and written. CListeningDialog records what it hears and
 * answers a change of the first field by writing the second, so a write that was reported back
 * would show up in the record.
 */
#include "frame/dialogs/BasicDialog.h"

#include "tests/frame/DialogTestIds.h"
#include "tests/support/ControlTest.h"

namespace
{
class CListeningDialog : public CBasicDialog
{
public:
    explicit CListeningDialog(CWnd& parent) : CBasicDialog(IDD_TEST_FIXED)
    {
        Create(IDD_TEST_FIXED, &parent);
        ShowWindow(SW_SHOW);
    }

    /// Keeps the second field at the decimal value of the first.
    int EditChange(int id, int lostFocus) override
    {
        // The log is compared whole, so an extra, missing or reordered report fails the test.
        heard += std::to_string(id) + (lostFocus ? " left; " : " typed; ");
        if (id == IDC_TEST_FIRST)
            SetInteger(IDC_TEST_SECOND, GetInteger(id, L"%x"));
        return TRUE;
    }

    std::string heard;
};

using BasicDialogTest = CControlTest;

TEST_F(BasicDialogTest, HearsTheUserButNotItsOwnWriting)
{
    CListeningDialog dialog(parent);
    dialog.SetText(IDC_TEST_FIRST, L"replaced by typing");
    dialog.FocusControl(IDC_TEST_FIRST);
    // The typed text replaces the old one. The field reads 0x1 and then 0x1a, which is 26 in
    // decimal; that makes two typed reports, and Tab adds the one for leaving.
    user.Type(L"1a{Tab}");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TEST_SECOND), L"26");
    EXPECT_EQ(dialog.heard, "101 typed; 101 typed; 101 left; ");
}

TEST_F(BasicDialogTest, IntegersAreReadAndLimitedInTheirFormat)
{
    CListeningDialog dialog(parent);
    const struct
    {
        const wchar_t *text, *format;
        int value;
        const wchar_t* limited;
    } cases[] = {
        {L"1A", L"%04X", 26, L"1A"}, {L"1ff", L"%04X", 511, L"0064"}, {L"zz", L"%x", 0, L"zz"},
        {L"010", L"%d", 10, L"010"}, {L"150", nullptr, 150, L"100"},  {L"-7", nullptr, -7, L"0"},
        {L"", nullptr, 0, L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.text));
        dialog.SetText(IDC_TEST_FIRST, c.text);
        EXPECT_EQ(dialog.GetInteger(IDC_TEST_FIRST, c.format), c.value);
        // The result says whether the text was changed. 1ff is 511, above 100, so it becomes 100
        // in the field's format, 0064; 1A is 26 and stays as typed, not padded to 001A.
        EXPECT_EQ(dialog.LimitInteger(IDC_TEST_FIRST, 0, 100, c.format), CString(c.text) != c.limited);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_TEST_FIRST), c.limited);
    }
}

TEST_F(BasicDialogTest, WritingLeavesAFieldAloneThatAlreadySaysIt)
{
    CListeningDialog dialog(parent);
    // An empty field already reads as 0, so writing 0 leaves it empty.
    dialog.SetInteger(IDC_TEST_FIRST, 0);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TEST_FIRST), L"");

    dialog.SetDouble(IDC_TEST_FIRST, 0.5);
    EXPECT_EQ(dialog.GetDlgItemText(IDC_TEST_FIRST), L"0.500");
    dialog.SendDlgItemMessage(IDC_TEST_FIRST, EM_SETSEL, 2, 3);
    // Replacing the text would lose the selection from 2 to 3, so its survival shows that nothing
    // was written.
    dialog.SetDouble(IDC_TEST_FIRST, dialog.GetDouble(IDC_TEST_FIRST));
    EXPECT_EQ(dialog.SendDlgItemMessage(IDC_TEST_FIRST, EM_GETSEL), MAKELRESULT(2, 3));
}
} // namespace
