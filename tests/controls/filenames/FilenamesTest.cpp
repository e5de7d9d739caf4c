#include "controls/filenames/Filenames.h"

#include "tests/support/ControlTest.h"

namespace
{
using FilenamesTest = CControlTest;

TEST_F(FilenamesTest, TheCheckerSaysWhatIsWrong)
{
    const CString blank = L"The name cannot be blank.";
    const CString invalid = L"The name cannot contain any of these characters:\n\\ / : * ? \" < > | ";
    const CString tooLong = L"The file's path would be too long. Choose a shorter name or another folder.";
    const struct
    {
        const wchar_t* name;
        int pathLength;
        std::vector<CString> messages;
    } cases[] = {
        {L"a b", 260, {}},     {L" 画.", 0, {}},       {L" \t", 300, {blank}},
        {L"a|", 0, {invalid}}, {L"a", 261, {tooLong}}, {L"a:b", 300, {invalid, tooLong}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        const CString path(L'p', c.pathLength);
        EXPECT_EQ(CFilenameChecker::NameIsValid(c.name, c.pathLength ? path.GetString() : nullptr), c.messages.empty());
        EXPECT_EQ(std::exchange(app.messageBoxes, {}), c.messages);
    }
    EXPECT_EQ(app.messageBoxTypes.back(), UINT{MB_ICONERROR});

    EXPECT_TRUE(CheckNewFilename(L" ", /*showMessage=*/true));
    EXPECT_FALSE(CheckNewFilename(L"", /*showMessage=*/false));
    EXPECT_TRUE(app.messageBoxes.empty());
}

TEST_F(FilenamesTest, TheDialogKeepsARefusedNameUntilItIsMended)
{
    CString name = L"Sky";
    std::optional<bool> confirmed;
    const auto ask = [&] { confirmed = GetNewFilename(name, &parent, L"Name the brush:", L"Rename"); };
    user.Start(ask);
    const CWnd* dialog = CWnd::FromHandle(::GetActiveWindow());
    EXPECT_EQ(dialog->GetWindowText(), L"Rename");
    EXPECT_EQ(dialog->GetDlgItemText(12024), L"Name the brush:");
    EXPECT_EQ(dialog->GetDlgItemText(12023), L"Sky");

    user.Type(L"{Delete}{Enter}a:b{Enter}");
    ASSERT_FALSE(confirmed);
    EXPECT_EQ(app.messageBoxes,
              (std::vector<CString>{L"Please type a name.",
                                    L"A name cannot contain any of these characters:\n\\ / : * ? \" < > |"}));
    EXPECT_EQ(dialog->GetDlgItemText(12023), L"a:b");
    user.Type(L"ab{Enter}");
    EXPECT_EQ(confirmed, true);
    EXPECT_EQ(name, L"ab");

    user.Start(ask);
    user.Type(L"other{Esc}");
    EXPECT_EQ(confirmed, false);
    EXPECT_EQ(name, L"ab");
}
} // namespace
